// Lines laid out before, kept by face, text and options so that a repaint of
// unchanged text shapes nothing again. The least recently used lines go
// first once the cache holds more characters than its budget; lines with
// their own per-character advances and very long lines are laid out each time.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/text_layout/shaped_line.h"

namespace gdi::text_layout {

class LayoutCache {
public:
    explicit LayoutCache(std::size_t budget = kDefaultBudget) : m_budget(budget) {}

    std::shared_ptr<const ShapedLine> Line(FontFace& face, std::string_view text, const LineOptions& options = {});
    // Lines laid out so far (found in the cache or not).
    std::size_t ShapedCount() const { return m_shaped; }

    static constexpr std::size_t kDefaultBudget = 1 << 20;  // Bytes of text.
    static constexpr std::size_t kLongestKept = 64 * 1024;

private:
    struct Key {
        const FontFace* face;
        ReadingOrder order;
        int tabWidth;
        std::string text;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const ShapedLine> line;
    };

    std::size_t m_budget;
    std::size_t m_held = 0;
    std::size_t m_shaped = 0;
    std::list<Entry> m_recent;  // Most recent first.
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};

}  // namespace gdi::text_layout
