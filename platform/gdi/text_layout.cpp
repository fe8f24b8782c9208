// DrawTextA's layout: prefixes first (an ampersand hides itself and marks the
// next character; "&&" shows one), then hard line breaks, word wrap at spaces
// within the width, and last the end ellipsis on lines that do not fit.
#include "platform/gdi/text_layout.h"

#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_run.h"

namespace gdi {

namespace {

inline constexpr int kTabCharacters = 8;
inline constexpr std::string_view kEllipsis = "...";

DrawnLine StripPrefixes(std::string_view text, UINT format) {
    DrawnLine line;
    if (format & DT_NOPREFIX) {
        line.text = text;
        return line;
    }
    line.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            line.text += text[i];
            continue;
        }
        if (++i >= text.size()) break;  // A lone trailing ampersand shows nothing.
        if (text[i] != '&' && !(format & DT_HIDEPREFIX)) line.marks.push_back(line.text.size());
        line.text += text[i];
    }
    return line;
}

DrawnLine Slice(const DrawnLine& whole, std::size_t begin, std::size_t end) {
    DrawnLine line;
    line.text = whole.text.substr(begin, end - begin);
    for (std::size_t mark : whole.marks) {
        if (mark >= begin && mark < end) line.marks.push_back(mark - begin);
    }
    return line;
}

// Splits [begin, end) of a paragraph at spaces so that each line fits `width`
// where it can; a word wider than the width keeps a line of its own.
void WrapParagraph(FontFace& face, const DrawnLine& whole, std::size_t begin, std::size_t end, int width,
                   RunLayout layout, std::vector<DrawnLine>& lines) {
    const std::string_view text = whole.text;
    while (true) {
        std::size_t lineEnd = begin;
        std::size_t scan = begin;
        while (scan < end) {
            std::size_t wordEnd = text.find(' ', scan);
            wordEnd = wordEnd == std::string_view::npos || wordEnd > end ? end : wordEnd;
            const bool fits = RunWidth(face, text.substr(begin, wordEnd - begin), layout) <= width;
            if (!fits && lineEnd > begin) break;
            lineEnd = wordEnd;
            scan = wordEnd < end ? wordEnd + 1 : end;
            if (!fits) break;
        }
        lines.push_back(Slice(whole, begin, lineEnd));
        begin = lineEnd;
        while (begin < end && text[begin] == ' ') ++begin;
        if (begin >= end) return;
    }
}

// Measured in two walks over the line, so a caption of any length costs time
// in proportion to its length.
void AddEllipsis(FontFace& face, DrawnLine& line, int width, RunLayout layout) {
    if (RunWidth(face, line.text, layout) <= width) return;
    const std::size_t keep = FittingPrefix(face, line.text, width - RunWidth(face, kEllipsis, layout), layout);
    line.text = line.text.substr(0, keep) + std::string(kEllipsis);
    std::erase_if(line.marks, [keep](std::size_t mark) { return mark >= keep; });
}

}  // namespace

RunLayout LineLayoutFor(FontFace& face, UINT format) {
    RunLayout layout;
    if (format & DT_EXPANDTABS) layout.tabWidth = kTabCharacters * face.Metrics().averageWidth;
    if (format & DT_RTLREADING) layout.order = text_layout::ReadingOrder::RightToLeft;
    return layout;
}

std::vector<DrawnLine> LayOutText(FontFace& face, const LayoutRequest& request) {
    DrawnLine whole = StripPrefixes(request.text, request.format);
    const RunLayout layout = LineLayoutFor(face, request.format);
    std::vector<DrawnLine> lines;
    if (request.format & DT_SINGLELINE) {
        lines.push_back(std::move(whole));
    } else {
        std::size_t begin = 0;
        while (begin <= whole.text.size()) {
            std::size_t end = whole.text.find('\n', begin);
            if (end == std::string::npos) end = whole.text.size();
            const std::size_t stop = end > begin && whole.text[end - 1] == '\r' ? end - 1 : end;
            if ((request.format & DT_WORDBREAK) && stop > begin) {
                WrapParagraph(face, whole, begin, stop, request.width, layout, lines);
            } else {
                lines.push_back(Slice(whole, begin, stop));
            }
            begin = end + 1;
        }
        // A final line break ends the last line; it starts no empty one.
        if (lines.size() > 1 && whole.text.ends_with('\n')) lines.pop_back();
    }
    for (DrawnLine& line : lines) {
        if (request.format & DT_END_ELLIPSIS) AddEllipsis(face, line, request.width, layout);
        line.width = RunWidth(face, line.text, layout);
    }
    return lines;
}

}  // namespace gdi
