/*
 * Turns placed clusters into caret stops once, at construction, and answers caret, hit-test and
 * selection questions from the stops and the boxes. PlaceStops orders the clusters by screen
 * position, gives each gap between them a byte offset, then indexes the stops by offset. CaretX
 * and VisualStop go from offset to stop, OffsetAt from x to stop. ClusterAt searches the clusters
 * by bisection, so they must arrive in the order of their bytes.
 */
#include "platform/gdi/text_layout/shaped_line.h"

#include <algorithm>
#include <cstdlib>

namespace gdi::text_layout {

// Even without clusters PlaceStops makes one stop, at x 0 and offset 0, so OffsetAt can index
// m_stops unchecked.
ShapedLine::ShapedLine() { PlaceStops(); }

ShapedLine::ShapedLine(std::vector<PlacedGlyph> glyphs, std::vector<ClusterBox> clusters, int width, bool rightToLeft,
                       std::size_t size)
    : m_glyphs(std::move(glyphs)),
      m_clusters(std::move(clusters)),
      m_width(width),
      m_rightToLeft(rightToLeft),
      m_size(size) {
    PlaceStops();
}

void ShapedLine::PlaceStops() {
    std::vector<const ClusterBox*> visual;
    visual.reserve(m_clusters.size());
    for (const ClusterBox& box : m_clusters) visual.push_back(&box);
    // By where they stand, then in the text's order (the boxes lie in one
    // array); left-to-right text is in order already.
    const auto onScreen = [](const ClusterBox* a, const ClusterBox* b) {
        // The sum of the edges is twice the middle, so it orders the same way without rounding.
        const int middleA = a->left + a->right, middleB = b->left + b->right;
        return middleA != middleB ? middleA < middleB : a < b;
    };
    if (!std::is_sorted(visual.begin(), visual.end(), onScreen)) std::sort(visual.begin(), visual.end(), onScreen);
    const bool rtl = m_rightToLeft;
    m_stops.reserve(visual.size() + 1);
    for (std::size_t i = 0; i <= visual.size(); ++i) {
        const ClusterBox* before = i > 0 ? visual[i - 1] : nullptr;
        const ClusterBox* after = i < visual.size() ? visual[i] : nullptr;
        // The paragraph's direction first: the cluster that reads on from here.
        std::size_t offset = 0;
        // For "ab", two Hebrew letters of two bytes each, then "c", read left to right, the stops
        // from the left are 0, 1, 2, 4, 6, 7. The third lies between "b" and the second Hebrew
        // letter and takes the end of "b"; the fourth lies between the Hebrew letters and takes
        // the start of the one on its left.
        if (!rtl && after && !after->rightToLeft) {
            offset = after->start;
        } else if (!rtl && before && !before->rightToLeft) {
            offset = before->end;
        } else if (before && before->rightToLeft) {
            offset = before->start;
        } else if (after && after->rightToLeft) {
            offset = after->end;
        } else if (after) {
            offset = after->start;
        } else if (before) {
            offset = before->end;
        }
        const int x = after ? after->left : before ? before->right : 0;
        m_stops.push_back({x, offset});
    }
    m_stopByOffset.reserve(m_stops.size());
    for (std::size_t i = 0; i < m_stops.size(); ++i) m_stopByOffset.emplace_back(m_stops[i].offset, i);
    // By offset, then left to right.
    if (!std::is_sorted(m_stopByOffset.begin(), m_stopByOffset.end())) {
        std::sort(m_stopByOffset.begin(), m_stopByOffset.end());
    }
}

std::size_t ShapedLine::StopOf(std::size_t offset) const {
    // Two stops can share an offset where directions meet; the index sorts the left one first, and
    // lower_bound finds that one.
    const auto found = std::lower_bound(m_stopByOffset.begin(), m_stopByOffset.end(), offset,
                                        [](const auto& entry, std::size_t at) { return entry.first < at; });
    return found != m_stopByOffset.end() && found->first == offset ? found->second : m_stops.size();
}

std::size_t ShapedLine::ClusterAt(std::size_t offset) const {
    // Finds the first cluster ending past the offset, so a boundary belongs to the cluster after
    // it: with bytes [0, 1) and [1, 4), offset 1 gives index 1 and offset 4 gives the count.
    const auto after = std::upper_bound(m_clusters.begin(), m_clusters.end(), offset,
                                        [](std::size_t at, const ClusterBox& box) { return at < box.end; });
    return static_cast<std::size_t>(after - m_clusters.begin());
}

int ShapedLine::CaretX(std::size_t offset) const {
    if (const std::size_t stop = StopOf(offset); stop < m_stops.size()) return m_stops[stop].x;
    // Inside a cluster: at its leading edge.
    const std::size_t index = ClusterAt(offset);
    // The text's end may have no stop, as in a right-to-left line that ends in Latin letters; the
    // caret then goes to the edge where the paragraph's reading ends.
    if (index >= m_clusters.size()) return m_rightToLeft ? 0 : m_width;
    const ClusterBox& box = m_clusters[index];
    return box.rightToLeft ? box.right : box.left;
}

std::size_t ShapedLine::OffsetAt(int x) const {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < m_stops.size(); ++i) {
        // A tie keeps the stop on the left: with stops at 0 and 10, x = 5 gives the one at 0.
        if (std::abs(m_stops[i].x - x) < std::abs(m_stops[nearest].x - x)) nearest = i;
        if (m_stops[i].x > x) break;
    }
    return m_stops[nearest].offset;
}

std::size_t ShapedLine::VisualStop(std::size_t offset, Side side) const {
    const std::size_t stop = StopOf(offset);
    if (stop >= m_stops.size()) return offset;
    if (side == Side::Left) return stop > 0 ? m_stops[stop - 1].offset : offset;
    return stop + 1 < m_stops.size() ? m_stops[stop + 1].offset : offset;
}

std::size_t ShapedLine::FittingPrefix(int width) const {
    int used = 0;
    for (const ClusterBox& box : m_clusters) {
        // Widths add up in text order, not screen order, since the answer is a prefix of the
        // bytes.
        used += box.right - box.left;
        if (used > width) return box.start;
    }
    return m_size;
}

std::vector<std::pair<int, int>> ShapedLine::Spans(std::size_t start, std::size_t end) const {
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = ClusterAt(start); i < m_clusters.size() && m_clusters[i].start < end; ++i) {
        // A cluster only partly inside the range counts whole; one without width adds no span.
        if (m_clusters[i].right > m_clusters[i].left) spans.emplace_back(m_clusters[i].left, m_clusters[i].right);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

}  // namespace gdi::text_layout
