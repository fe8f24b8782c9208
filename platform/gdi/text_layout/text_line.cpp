/*
 * Holds one immutable ShapedLine, which the constructor lays out from the DC's font and the
 * queries below forward to. They use m_line unchecked, so the constructor gives it an empty line
 * when no face is found.
 */
#include "platform/gdi/text_layout/text_line.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/text_layout.h"
#include "platform/gdi/text_run.h"

namespace gdi {

TextLine::TextLine(HDC dc, std::string_view text, UINT format) {
    const DeviceContext* context = ResolveDc(dc);
    FontObject* font = context ? SelectedFont(*context) : nullptr;
    FontFace* face = font ? FaceOf(*font) : nullptr;
    m_line = face ? LayOutRun(*face, text, LineLayoutFor(*face, format & DT_RTLREADING))
                  : std::make_shared<const text_layout::ShapedLine>();
}

TextLine::~TextLine() = default;
// Copies share the same line. Declaring them leaves no implicit move, so m_line is never emptied.
TextLine::TextLine(const TextLine&) = default;
TextLine& TextLine::operator=(const TextLine&) = default;

int TextLine::Width() const { return m_line->Width(); }

int TextLine::CaretX(std::size_t offset) const { return m_line->CaretX(offset); }

std::size_t TextLine::OffsetAt(int x) const { return m_line->OffsetAt(x); }

std::size_t TextLine::VisualStop(std::size_t offset, Side side) const {
    // The header only forward-declares ShapedLine, so TextLine has its own Side, translated here.
    return m_line->VisualStop(
        offset, side == Side::Left ? text_layout::ShapedLine::Side::Left : text_layout::ShapedLine::Side::Right);
}

std::vector<std::pair<int, int>> TextLine::Spans(std::size_t start, std::size_t end) const {
    return m_line->Spans(start, end);
}

}  // namespace gdi
