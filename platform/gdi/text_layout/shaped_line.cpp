#include "platform/gdi/text_layout/shaped_line.h"

#include <algorithm>

namespace gdi::text_layout {

ShapedLine::ShapedLine(std::vector<PlacedGlyph> glyphs, std::vector<ClusterBox> clusters, int width, bool rightToLeft,
                       std::size_t size)
    : m_glyphs(std::move(glyphs)),
      m_clusters(std::move(clusters)),
      m_width(width),
      m_rightToLeft(rightToLeft),
      m_size(size) {}

std::size_t ShapedLine::ClusterAt(std::size_t offset) const {
    const auto after = std::upper_bound(m_clusters.begin(), m_clusters.end(), offset,
                                        [](std::size_t at, const ClusterBox& box) { return at < box.end; });
    return static_cast<std::size_t>(after - m_clusters.begin());
}

int ShapedLine::CaretX(std::size_t offset) const {
    if (m_clusters.empty()) return 0;
    const std::size_t index = ClusterAt(offset);
    if (index < m_clusters.size()) {
        const ClusterBox& box = m_clusters[index];
        return box.rightToLeft ? box.right : box.left;
    }
    const ClusterBox& last = m_clusters.back();
    return last.rightToLeft ? last.left : last.right;
}

std::size_t ShapedLine::OffsetAt(int x) const {
    if (m_clusters.empty()) return 0;
    const ClusterBox* nearest = &m_clusters.front();
    int distance = 0;
    for (const ClusterBox& box : m_clusters) {
        const int away = x < box.left ? box.left - x : x >= box.right ? x - box.right + 1 : 0;
        if (box.right <= box.left && away == 0) continue;  // Clusters that take no room are not hit.
        if (&box == &m_clusters.front() || away < distance) nearest = &box, distance = away;
        if (away == 0) break;
    }
    const bool leftHalf = 2 * x < nearest->left + nearest->right;
    return leftHalf != nearest->rightToLeft ? nearest->start : nearest->end;
}

std::size_t ShapedLine::FittingPrefix(int width) const {
    int used = 0;
    for (const ClusterBox& box : m_clusters) {
        used += box.right - box.left;
        if (used > width) return box.start;
    }
    return m_size;
}

std::vector<std::pair<int, int>> ShapedLine::Spans(std::size_t start, std::size_t end) const {
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = ClusterAt(start); i < m_clusters.size() && m_clusters[i].start < end; ++i) {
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
