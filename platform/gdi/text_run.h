// One line of text on a canvas: measuring it and drawing its glyphs, shared
// by the text-out calls and DrawTextA. Both go through the line's layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/gdi/canvas.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_layout/shaped_line.h"

namespace gdi {

FontFace* FaceOf(FontObject& font);
// The DC's selected font (the system font when the selection went stale).
FontObject* SelectedFont(const DeviceContext& dc);

// How a run is laid out: tabs to multiples of `tabWidth` from the run's
// start when it is positive, or per-character advances from `dx`; the
// paragraph's direction from its text or right to left.
struct RunLayout {
    int tabWidth = 0;
    const int* dx = nullptr;
    text_layout::ReadingOrder order = text_layout::ReadingOrder::FirstStrong;
};

// The laid-out line, from the engine's cache.
std::shared_ptr<const text_layout::ShapedLine> LayOutRun(FontFace& face, std::string_view text, RunLayout layout = {});

int RunWidth(FontFace& face, std::string_view text, RunLayout layout = {});
// The length of the longest start of `text`, cut between clusters, that is
// at most `width` wide: the whole text when it fits.
std::size_t FittingPrefix(FontFace& face, std::string_view text, int width, RunLayout layout = {});

// Draws `text` with its cell's top left at `origin` (target coordinates),
// clipped to `clip`; the logical font's underline and strike-out included.
void DrawRun(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
             std::uint32_t pixel, RunLayout layout = {});

// The underline of the cluster that starts at byte `offset` of the run
// (the mnemonic mark).
void UnderlineCharacter(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
                        std::size_t offset, std::uint32_t pixel, RunLayout layout = {});

}  // namespace gdi
