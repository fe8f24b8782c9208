// The SDL host's pointer shapes.
#include "platform/host/sdl/sdl_cursors.h"

namespace host::sdl {

namespace {

// The display has no upward arrow; the arrow stands in for it.
SDL_SystemCursor SystemCursorFor(Cursor cursor) {
    switch (cursor) {
        case Cursor::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case Cursor::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case Cursor::Cross:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case Cursor::SizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case Cursor::SizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case Cursor::SizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case Cursor::SizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case Cursor::SizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case Cursor::No:
            return SDL_SYSTEM_CURSOR_NO;
        case Cursor::Hand:
            return SDL_SYSTEM_CURSOR_HAND;
        case Cursor::AppStarting:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        // Arrow and UpArrow end up here. Hidden does not, since For returns before asking.
        default:
            return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

SdlCursors::~SdlCursors() {
    for (SDL_Cursor* cursor : m_made) {
        // Slots of shapes that were not asked for are still null.
        if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
}

SDL_Cursor* SdlCursors::For(Cursor cursor) {
    // Hidden must be caught before the lookup: its value is 13 and the array has 13 slots, 0 to
    // 12, so it would index one past the end.
    if (cursor == Cursor::Hidden) return nullptr;
    // A reference to the slot, so the new cursor is kept for later calls. If SDL fails to make
    // one, the slot stays null and the next call tries again.
    SDL_Cursor*& made = m_made[static_cast<std::size_t>(cursor)];
    if (made == nullptr) made = SDL_CreateSystemCursor(SystemCursorFor(cursor));
    return made;
}

void SdlCursors::Show(Cursor cursor) {
    if (cursor == Cursor::Hidden) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // Without a cursor the previous shape stays, but the pointer is still shown again after
    // Hidden.
    if (SDL_Cursor* made = For(cursor)) SDL_SetCursor(made);
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace host::sdl
