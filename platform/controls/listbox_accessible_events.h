// The changes a list box announces to assistive technology; each costs a
// test of a flag while nobody listens.
#pragma once

#include "platform/user/user.h"

namespace controls::listbox {

void AnnounceRowAdded(HWND hwnd, int row);
void AnnounceRowRemoved(HWND hwnd, int row);
// The selection changed; with caretMoved, the caret row of a focused list
// also takes the focus.
void AnnounceSelection(HWND hwnd, bool caretMoved);

}  // namespace controls::listbox
