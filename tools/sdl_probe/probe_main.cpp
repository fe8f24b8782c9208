// sdl_probe: one window through the SDL host, for the end-to-end self-test
// and for measuring the host. It marks presses and releases of the left
// button, shows a block per typed character, lights a lamp while active,
// shows a popup on F2 (F3 hides it) and ends on Escape or a close. It reports its time to the first frame and
// its memory on stderr.
//   sdl_probe [--exit-after MS]
//   sdl_probe --png FILE [--mark X Y]... [--release X Y]... [--typed TEXT] [--active]
//           [--popup]
//     writes the picture the live probe would show after those inputs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/engine.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/virtual_keys.h"
#include "tools/sdl_probe/probe_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Works in one of two modes chosen by the options. With a PNG file named, it draws the scene built
// from the command line and exits; otherwise it opens a window and loops over host events. In the
// live mode each input changes a scene held by the probe, and the window's picture is then drawn
// anew from that scene by the same drawing code, which is what makes the two modes comparable. The
// popup is a separate surface in the live mode and is painted into the picture in the other.
inline constexpr unsigned kShowPopupKey = VK_F2;
inline constexpr unsigned kHidePopupKey = VK_F1 + 2;  // F3.

// The scene is used for the PNG only; the live probe starts from an empty scene of its own.
struct Options {
    std::optional<std::string> png;
    std::optional<std::uint64_t> exitAfterMs;
    probe::Scene scene;
};

// Nothing is returned for an unknown option or one with too few values, and main then prints the
// usage. Marks and releases add up when repeated, while for the options with a single value the
// last one wins.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Arguments still following this one. For "--mark 5" it is 1, less than the 2 needed, so
        // no branch matches and parsing fails.
        const std::size_t left = args.size() - i - 1;
        if (args[i] == "--png" && left >= 1) {
            options.png = args[++i];
        } else if (args[i] == "--exit-after" && left >= 1) {
            options.exitAfterMs = std::strtoull(args[++i].c_str(), nullptr, 10);
        } else if (args[i] == "--mark" && left >= 2) {
            options.scene.marks.push_back({std::atoi(args[i + 1].c_str()), std::atoi(args[i + 2].c_str())});
            // Steps over the two values; the loop's own increment then moves past the option.
            i += 2;
        } else if (args[i] == "--release" && left >= 2) {
            options.scene.releases.push_back({std::atoi(args[i + 1].c_str()), std::atoi(args[i + 2].c_str())});
            i += 2;
        } else if (args[i] == "--typed" && left >= 1) {
            options.scene.typed = args[++i];
        } else if (args[i] == "--active") {
            options.scene.active = true;
        } else if (args[i] == "--popup") {
            options.scene.popup = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The right and bottom edges lie outside the rectangle, so no 1 is added: the window from 120 to
// 440 is 320 wide.
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

int WriteReference(const Options& options) {
    gdi::Surface surface(Width(probe::kWindowBounds), Height(probe::kWindowBounds));
    // The composite includes the popup if asked for, as one picture has to stand for both live
    // surfaces.
    probe::DrawComposite(surface, options.scene);
    if (gdi::WritePng(surface, options.png->c_str())) return 0;
    std::fprintf(stderr, "sdl_probe: cannot write %s\n", options.png->c_str());
    return 1;
}

// The kernel's lines for resident memory now and at its peak, each led by a blank so they can
// follow other text. Where the file cannot be opened the loop does not run and the result is
// empty.
std::string MemoryLine() {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string found;
    while (std::getline(status, line)) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("VmRSS:", 0) == 0 || line.rfind("VmHWM:", 0) == 0) found += " " + line;
    }
    return found;
}

// Owns the host, the scene and a pixel buffer for each surface. Start has to come before Run,
// because the window's id is 0 until then.
class LiveProbe {
public:
    explicit LiveProbe(std::unique_ptr<host::Host> host)
        : m_host(std::move(host)),
          m_pixels(Width(probe::kWindowBounds), Height(probe::kWindowBounds)),
          m_popupPixels(Width(probe::kPopupArea), Height(probe::kPopupArea)) {}

    void Start() {
        m_window = m_host->CreateSurface({host::SurfaceKind::Window, probe::kWindowBounds, "sdl_probe"});
        m_host->ShowSurface(m_window, true);
        Redraw();
    }

    // Runs until Escape, a close or the deadline; the exit status.
    int Run(std::optional<std::uint64_t> exitAfterMs) {
        for (;;) {
            host::WaitResult result = m_host->Wait(exitAfterMs);
            // Any result other than an event ends the run with status 0.
            if (!std::holds_alternative<host::Event>(result)) return 0;
            if (std::optional<int> status = Handle(std::get<host::Event>(result))) return *status;
        }
    }

private:
    // A value is the exit status and ends the loop; nothing means carry on.
    std::optional<int> Handle(const host::Event& event) {
        if (const auto* button = std::get_if<host::MouseButtonEvent>(&event)) {
            if (button->button == host::MouseButton::Left) {
                // Events carry screen coordinates but the scene holds window-relative ones. A
                // press at screen 130,100 becomes 10,10 with the window at 120,90.
                const POINT at{button->screen.x - probe::kWindowBounds.left,
                               button->screen.y - probe::kWindowBounds.top};
                (button->down ? m_scene.marks : m_scene.releases).push_back(at);
                Redraw();
            }
        } else if (const auto* text = std::get_if<host::TextEvent>(&event)) {
            // Blocks come from text events, not key events, so a key that yields no text adds
            // none.
            m_scene.typed += text->utf8;
            Redraw();
        } else if (const auto* key = std::get_if<host::KeyEvent>(&event)) {
            if (key->down && key->virtualKey == VK_ESCAPE) return 0;
            if (key->down && key->virtualKey == kShowPopupKey) ShowPopup(true);
            if (key->down && key->virtualKey == kHidePopupKey) ShowPopup(false);
        } else if (const auto* activate = std::get_if<host::ActivateEvent>(&event)) {
            // Activation of another surface leaves the lamp as it is.
            if (activate->surface == m_window) m_scene.active = activate->active;
            Redraw();
        } else if (std::holds_alternative<host::CloseEvent>(event)) {
            return 0;
        } else if (const auto* expose = std::get_if<host::ExposeEvent>(&event)) {
            // An exposed window is drawn again from the scene; the popup's picture never changes,
            // so its finished pixels are simply presented again.
            if (expose->surface == m_window) Redraw();
            if (expose->surface == m_popup) PresentPopup();
        }
        return std::nullopt;
    }

    void Redraw() {
        probe::DrawWindow(m_pixels, m_scene);
        m_host->Present(m_window, m_pixels, RECT{0, 0, m_pixels.Width(), m_pixels.Height()});
    }

    // The popup surface is made on the first call and then kept, even if that call is to hide it.
    // Later calls only switch its visibility.
    void ShowPopup(bool visible) {
        if (m_popup == 0) {
            RECT screen = probe::kPopupArea;
            // The area is relative to the window but the surface wants screen coordinates: 200,140
            // to 300,170 becomes 320,230 to 420,260.
            OffsetRect(&screen, probe::kWindowBounds.left, probe::kWindowBounds.top);
            m_popup = m_host->CreateSurface({host::SurfaceKind::Popup, screen, "tip"});
            probe::DrawPopup(m_popupPixels);
        }
        m_host->ShowSurface(m_popup, visible);
        if (visible) PresentPopup();
    }

    void PresentPopup() {
        m_host->Present(m_popup, m_popupPixels, RECT{0, 0, m_popupPixels.Width(), m_popupPixels.Height()});
    }

    std::unique_ptr<host::Host> m_host;
    probe::Scene m_scene;
    gdi::Surface m_pixels;
    gdi::Surface m_popupPixels;
    host::SurfaceId m_window = 0;
    host::SurfaceId m_popup = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, so the reported time includes option parsing and the creation of
    // the host.
    const Clock::time_point started = Clock::now();
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: sdl_probe [--exit-after MS] | --png FILE [--mark X Y]... [--release X Y]... "
                     "[--typed TEXT] [--active] [--popup]\n");
        return 2;
    }
    // Comes before the host is created, so writing the reference needs no display.
    if (options->png) return WriteReference(*options);
    std::string whyNot;
    std::unique_ptr<host::Host> sdlHost = host::sdl::CreateSdlHost(&whyNot);
    if (!sdlHost) {
        std::fprintf(stderr, "sdl_probe: %s\n", whyNot.c_str());
        return 1;
    }
    LiveProbe live(std::move(sdlHost));
    live.Start();
    // Start has presented the first picture by now, so the span ends there; the event loop is not
    // part of it.
    const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    std::fprintf(stderr, "sdl_probe: first frame after %lld ms;%s\n", static_cast<long long>(firstFrame.count()),
                 MemoryLine().c_str());
    return live.Run(options->exitAfterMs);
}
