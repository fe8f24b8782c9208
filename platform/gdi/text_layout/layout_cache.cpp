/*
 * Looks a line up by face, order, tab width and text, and shapes it only on a miss. The list owns
 * the shaped lines and the index owns the keys, each pointing into the other, so both must change
 * together.
 */
#include "platform/gdi/text_layout/layout_cache.h"

#include <functional>

namespace gdi::text_layout {

std::size_t LayoutCache::KeyHash::operator()(const KeyView& key) const {
    std::size_t hash = std::hash<std::string_view>()(key.text);
    hash ^= std::hash<const void*>()(key.face) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash ^ (static_cast<std::size_t>(key.tabWidth) << 1) ^ static_cast<std::size_t>(key.order);
}

std::shared_ptr<const ShapedLine> LayoutCache::Line(FontFace& face, std::string_view text, const LineOptions& options) {
    // The key holds no dx, so a line with its own advances must neither be looked up nor stored.
    if (options.dx || text.size() > kLongestKept) {
        ++m_shaped;
        return std::make_shared<const ShapedLine>(ShapeLine(face, text, options));
    }
    const KeyView view{&face, options.order, options.tabWidth, text};
    if (auto found = m_index.find(view); found != m_index.end()) {
        m_recent.splice(m_recent.begin(), m_recent, found->second);
        return found->second->line;
    }
    ++m_shaped;
    auto line = std::make_shared<const ShapedLine>(ShapeLine(face, text, options));
    m_held += text.size() + 1;
    m_recent.push_front({nullptr, line});
    const auto added =
        m_index.emplace(Key{&face, options.order, options.tabWidth, std::string(text)}, m_recent.begin());
    // The key exists only once emplaced; unordered_map keeps its address through rehashing.
    m_recent.front().key = &added.first->first;
    while (m_held > m_budget && m_recent.size() > 1) {
        // The size is read before the erase destroys the key.
        m_held -= m_recent.back().key->text.size() + 1;
        m_index.erase(*m_recent.back().key);
        m_recent.pop_back();
    }
    return line;
}

}  // namespace gdi::text_layout
