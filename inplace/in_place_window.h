// The show-at-rectangle and hide steps that both in-place controls share.
#pragma once

#include "platform/framework/framework.h"

namespace inplace {

// Whether the control itself is shown, whatever its parent is: an edit begun
// while the list is hidden is shown, and comes up with the list.
bool IsShown(const CWnd& control);

// Moves, sizes, shows and raises `control` to `rc` without redrawing, unless
// it is already shown or `rc` is empty. Answers whether it was shown.
bool ShowAt(CWnd& control, const CRect& rc);

// Hides a shown `control` (keeping its place) and gives the focus to
// `hwndNotify`; a hidden control is left alone and the focus stays put.
void Hide(CWnd& control, HWND hwndNotify);

// The cursor position of the message being handled, for kill-focus reports.
POINT CurrentMessagePoint();

}  // namespace inplace
