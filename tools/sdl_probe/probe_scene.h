// The probe's picture: a pattern with marks where the left button went down
// and up,
// a block per typed character, an activation lamp and an optional popup.
// The live probe draws it through the SDL host; its --png mode draws the
// same picture to a file, the reference the end-to-end self-test compares with.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gdi/surface.h"

namespace probe {

inline constexpr RECT kWindowBounds{120, 90, 440, 290};  // Screen.
inline constexpr RECT kPopupArea{200, 140, 300, 170};    // Relative to the window.

struct Scene {
    std::vector<POINT> marks;     // Window-relative points where the left button went down,
    std::vector<POINT> releases;  // and where it came up.
    std::string typed;            // UTF-8 text typed, one block per character.
    bool active = false;
    bool popup = false;
};

void DrawWindow(gdi::Surface& surface, const Scene& scene);
void DrawPopup(gdi::Surface& surface);
// The window with the popup over it, as the screen shows them.
void DrawComposite(gdi::Surface& surface, const Scene& scene);

}  // namespace probe
