// Line breaking, wrapping and x positions of the edit's text.
#include "platform/controls/edit_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/edit_text.h"

namespace controls {

EditLayout::EditLayout(std::string_view text, Flow flow, int width, const MeasureText& measure)
    : m_text(text), m_measure(measure) {
    if (flow == Flow::SingleLine) {
        m_lines.push_back({0, text.size(), text.size()});
        return;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) {
            AddHardLine(start, text.size(), text.size(), flow, width);
            return;
        }
        const std::size_t end = feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
        AddHardLine(start, end, feed + 1, flow, width);
        start = feed + 1;
    }
}

void EditLayout::AddHardLine(std::size_t start, std::size_t end, std::size_t next, Flow flow, int width) {
    while (flow == Flow::WrappedLines && start < end) {
        const std::size_t wrap = WrapPoint(start, end, width);
        if (wrap >= end) break;
        m_lines.push_back({start, wrap, wrap});
        start = wrap;
    }
    m_lines.push_back({start, end, next});
}

// Where a line that starts at `start` breaks: after the last space that
// fits, else after the last character that fits (at least one), else `end`.
std::size_t EditLayout::WrapPoint(std::size_t start, std::size_t end, int width) const {
    if (Measure(start, end) <= width) return end;
    std::size_t fits = edit_text::NextStop(m_text, start);
    std::size_t afterSpace = start;
    for (std::size_t stop = start; stop < end;) {
        const std::size_t next = edit_text::NextStop(m_text, stop);
        if (m_text[stop] == ' ') afterSpace = next;  // A space may hang past the edge.
        if (Measure(start, next) > width) break;
        fits = next;
        stop = next;
    }
    if (afterSpace == start) return fits;
    while (afterSpace < end && m_text[afterSpace] == ' ') ++afterSpace;
    return afterSpace;
}

std::size_t EditLayout::LineOf(std::size_t offset) const {
    std::size_t line = 0;
    while (line + 1 < m_lines.size() && m_lines[line + 1].start <= offset) ++line;
    return line;
}

int EditLayout::XOf(std::size_t offset) const {
    const EditLine& line = m_lines[LineOf(offset)];
    return Measure(line.start, std::clamp(offset, line.start, line.end));
}

std::size_t EditLayout::OffsetAt(std::size_t lineIndex, int x) const {
    const EditLine& line = m_lines[std::min(lineIndex, m_lines.size() - 1)];
    std::size_t best = line.start;
    int bestDistance = std::abs(x);
    for (std::size_t stop = line.start; stop < line.end;) {
        stop = edit_text::NextStop(m_text, stop);
        const int width = Measure(line.start, stop);
        if (std::abs(x - width) < bestDistance) best = stop, bestDistance = std::abs(x - width);
        if (width > x) break;  // Every later stop lies farther away.
    }
    return best;
}

int EditLayout::Width() const {
    int widest = 0;
    for (const EditLine& line : m_lines) widest = std::max(widest, Measure(line.start, line.end));
    return widest;
}

}  // namespace controls
