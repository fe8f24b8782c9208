// The clipboard between the SDL host and another X program, of any size:
// a megabyte handed over in parts (INCR) arrives whole, and a megabyte the
// program copies is read whole by the other program. Latin-1 text arrives
// as UTF-8, whether text is offered is asked without a transfer, and what
// the program offers is valid UTF-8. Runs where DISPLAY names an X server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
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
// offering its text in the one form `form` (and the list of its forms). With
// a `part` it hands the text over in parts of that many bytes, as the X
// conventions ask of large selections; with 0, in one piece.
class ClipboardOwner {
public:
    ClipboardOwner(std::string text, std::size_t part, const char* form = "UTF8_STRING")
        : m_text(std::move(text)), m_part(part) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_form = XInternAtom(m_display, form, False);
        m_targets = XInternAtom(m_display, "TARGETS", False);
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
    // How often the text itself was asked for.
    int TextRequests() const { return m_textRequests; }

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
        if (request.target == m_targets) {
            const Atom forms[] = {m_targets, m_form};
            XChangeProperty(m_display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(forms), 2);
            reply.property = request.property;
        } else if (request.target == m_form && m_part == 0) {
            ++m_textRequests;
            XChangeProperty(m_display, request.requestor, request.property, m_form, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(m_text.data()), static_cast<int>(m_text.size()));
            reply.property = request.property;
        } else if (request.target == m_form) {
            ++m_textRequests;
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
        XChangeProperty(m_display, m_requestor, m_property, m_form, 8, PropModeReplace,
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
    Atom m_clipboard = 0, m_form = 0, m_targets = 0, m_incr = 0;
    Window m_requestor = 0;
    Atom m_property = 0;
    std::size_t m_sent = 0;
    std::atomic<int> m_partsSent = 0;
    std::atomic<int> m_textRequests = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// What another program reads of the clipboard as UTF-8 text, while the host
// answers it; nothing when the host did not answer.
std::optional<std::string> ReadAsAnotherProgram(host::Host& host) {
    std::atomic<bool> done = false;
    std::optional<std::string> read;
    std::thread other([&] {
        if (auto reader = host::sdl::X11SelectionReader::Open()) read = reader->ReadClipboard();
        done = true;
    });
    // The host answers the other program while it waits for events.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) host.Wait(host.NowMs() + 10);
    other.join();
    return read;
}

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
    const std::optional<std::string> read = ReadAsAnotherProgram(*m_host);
    ASSERT_TRUE(read.has_value()) << "the program did not answer";
    EXPECT_EQ(read->size(), text.size());
    EXPECT_TRUE(*read == text) << "the text arrived changed";
}

// An older program offers Latin-1 (STRING) only: its "é" pastes as UTF-8.
TEST_F(SdlClipboardOnDisplay, Latin1TextOfAnotherProgramArrivesAsUtf8) {
    ClipboardOwner other("caf\xE9 \xFF", 0, "STRING");
    ASSERT_TRUE(other.Owns());
    EXPECT_EQ(m_host->ClipboardText(), "caf\xC3\xA9 \xC3\xBF");
}

// Paste is enabled from the owner's list of forms: the text is not fetched.
TEST_F(SdlClipboardOnDisplay, WhetherTextIsOfferedIsAskedWithoutFetchingIt) {
    struct Case {
        const char* form;
        bool text;
    };
    for (const Case c : {Case{"UTF8_STRING", true}, Case{"STRING", true}, Case{"image/png", false}}) {
        ClipboardOwner other(Megabyte('c'), 4000, c.form);
        ASSERT_TRUE(other.Owns()) << c.form;
        EXPECT_EQ(m_host->HasClipboardText(), c.text) << c.form;
        EXPECT_EQ(other.TextRequests(), 0) << c.form;
    }
    m_host->SetClipboardText("own");
    EXPECT_TRUE(m_host->HasClipboardText()) << "the program's own text";
}

// A row may hold bytes that are not UTF-8; other programs take the clipboard
// as UTF-8, so each such byte reaches them as U+FFFD.
TEST_F(SdlClipboardOnDisplay, TextThatIsNotUtf8ReachesOtherProgramsAsValidUtf8) {
    ASSERT_TRUE(m_host->SetClipboardText("a\xE9z \xC3\xA9"));
    const std::optional<std::string> read = ReadAsAnotherProgram(*m_host);
    ASSERT_TRUE(read.has_value()) << "the program did not answer";
    EXPECT_EQ(*read, "a\xEF\xBF\xBDz \xC3\xA9");
}

}  // namespace
