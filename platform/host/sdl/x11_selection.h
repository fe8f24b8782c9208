// The SDL host under X: reading the clipboard (the CLIPBOARD selection) of
// another program, of any size. SDL reads a selection in one piece, and a
// program that hands a large selection over in parts (the INCR protocol of
// the X conventions, used above a few thousand bytes by many) gives SDL
// nothing. This reader speaks the protocol itself, on its own connection;
// it also asks which forms the owner offers, which costs no transfer.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <memory>
#include <optional>
#include <string>

namespace host::sdl {

// True when a handed-over X event tells that this program no longer owns
// the clipboard: another program took it.
bool LostClipboard(const SDL_SysWMmsg& message);

class X11SelectionReader {
public:
    // A reader on its own connection to the display DISPLAY names; null
    // when that cannot be opened.
    static std::unique_ptr<X11SelectionReader> Open();
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // The clipboard's text as UTF-8: empty when nobody owns it or the owner
    // offers no text; nothing when the owner did not answer in time (each
    // step may take up to a second). An owner of Latin-1 text only (the
    // STRING form) is read in that form and its text converted.
    std::optional<std::string> ReadClipboard();
    // Whether the clipboard's owner offers text in a form ReadClipboard
    // reads, from the list of its forms (TARGETS); false when nobody owns it
    // or the owner does not answer in time.
    bool OffersText();

private:
    struct Connection;
    explicit X11SelectionReader(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_x;
};

}  // namespace host::sdl
