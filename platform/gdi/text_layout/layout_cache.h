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
    };
    // A look-up needs no copy of the text.
    struct KeyView {
        const FontFace* face;
        ReadingOrder order;
        int tabWidth;
        std::string_view text;
    };
    static KeyView ViewOf(const Key& key) { return {key.face, key.order, key.tabWidth, key.text}; }
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(ViewOf(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static bool Same(const KeyView& a, const KeyView& b) {
            return a.face == b.face && a.order == b.order && a.tabWidth == b.tabWidth && a.text == b.text;
        }
        bool operator()(const KeyView& a, const Key& b) const { return Same(a, ViewOf(b)); }
        bool operator()(const Key& a, const KeyView& b) const { return Same(ViewOf(a), b); }
        bool operator()(const Key& a, const Key& b) const { return Same(ViewOf(a), ViewOf(b)); }
    };
    struct Entry {
        const Key* key;  // The index's own.
        std::shared_ptr<const ShapedLine> line;
    };

    std::size_t m_budget;
    std::size_t m_held = 0;
    std::size_t m_shaped = 0;
    std::list<Entry> m_recent;  // Most recent first.
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash, KeyEqual> m_index;
};

}  // namespace gdi::text_layout
