// The clipboard between the SDL host and another X program, of any size:
// a megabyte handed over in parts (INCR) arrives whole, and a megabyte the
// program copies is read whole by the other program. Runs where DISPLAY
// names an X server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/x11_selection.h"
#include "tests/platform/host/sdl/on_display.h"

// Last: its macros would rewrite names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace {

// A megabyte of text that shows where a part went missing or repeats.
std::string Megabyte(char salt) {
    std::string text;
    for (int line = 0; text.size() < (1u << 20); ++line) text += salt + std::to_string(line) + " \xC3\xA9\n";
    text.resize(1u << 20);
    return text;
}

// Another program owning the clipboard, on its own thread and connection,
// handing its text over in parts of `part` bytes, as the X conventions ask
// of large selections.
class ClipboardOwner {
public:
    ClipboardOwner(std::string text, std::size_t part) : m_text(std::move(text)), m_part(part) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        m_incr = XInternAtom(m_display, "INCR", False);
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        XSync(m_display, False);
        m_thread = std::thread([this] { Serve(); });
    }
    ~ClipboardOwner() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_display) XCloseDisplay(m_display);
    }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    bool Owns() const { return m_display && XGetSelectionOwner(m_display, m_clipboard) == m_window; }
    int PartsSent() const { return m_partsSent; }

private:
    void Serve() {
        while (!m_stop) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == SelectionRequest) Answer(event.xselectionrequest);
                if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete &&
                    event.xproperty.window == m_requestor && event.xproperty.atom == m_property)
                    SendNextPart();
            }
            pollfd descriptor{ConnectionNumber(m_display), POLLIN, 0};
            poll(&descriptor, 1, 10);
        }
    }
    void Answer(const XSelectionRequestEvent& request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        if (request.target == m_utf8) {
            // Announce the size, then wait for the requestor to delete it.
            long size = static_cast<long>(m_text.size());
            XSelectInput(m_display, request.requestor, PropertyChangeMask);
            XChangeProperty(m_display, request.requestor, request.property, m_incr, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&size), 1);
            m_requestor = request.requestor;
            m_property = request.property;
            m_sent = 0;
            reply.property = request.property;
        }
        XSendEvent(m_display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(m_display);
    }
    void SendNextPart() {
        const std::size_t length = std::min(m_part, m_text.size() - m_sent);
        XChangeProperty(m_display, m_requestor, m_property, m_utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(m_text.data() + m_sent), static_cast<int>(length));
        XFlush(m_display);
        m_sent += length;
        ++m_partsSent;
        if (length == 0) m_requestor = 0;  // The empty part ends the transfer.
    }

    std::string m_text;
    std::size_t m_part;
    Display* m_display = nullptr;
    Window m_window = 0;
    Atom m_clipboard = 0, m_utf8 = 0, m_incr = 0;
    Window m_requestor = 0;
    Atom m_property = 0;
    std::size_t m_sent = 0;
    std::atomic<int> m_partsSent = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

using SdlClipboardOnDisplay = OnDisplayTest;

TEST_F(SdlClipboardOnDisplay, AMegabyteHandedOverInPartsArrivesWhole) {
    const std::string text = Megabyte('a');
    ClipboardOwner other(text, 4000);
    ASSERT_TRUE(other.Owns());
    const std::string pasted = m_host->ClipboardText();
    EXPECT_EQ(pasted.size(), text.size());
    EXPECT_TRUE(pasted == text) << "the text arrived changed";
    EXPECT_GT(other.PartsSent(), 200);
}

TEST_F(SdlClipboardOnDisplay, AMegabyteCopiedIsReadWholeByAnotherProgram) {
    const std::string text = Megabyte('b');
    m_host->SetClipboardText(text);
    EXPECT_EQ(m_host->ClipboardText(), text) << "the program reads its own copy";
    std::atomic<bool> done = false;
    std::optional<std::string> read;
    std::thread other([&] {
        if (auto reader = host::sdl::X11SelectionReader::Open()) read = reader->ReadClipboard();
        done = true;
    });
    // The host answers the other program while it waits for events.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) m_host->Wait(m_host->NowMs() + 10);
    other.join();
    ASSERT_TRUE(read.has_value()) << "the program did not answer";
    EXPECT_EQ(read->size(), text.size());
    EXPECT_TRUE(*read == text) << "the text arrived changed";
}

}  // namespace
