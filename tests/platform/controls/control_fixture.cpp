// The button and static tests' fixture.
#include "tests/platform/controls/control_fixture.h"

#include <algorithm>

#include "platform/controls/api/builtin_classes.h"

namespace control_test {

// The parent only listens: the handler logs the two messages and returns no answer of its own.
ControlTest::ControlTest() {
    RegisterBuiltInControls();
    m_parent = CreateTopLevel({100, 100, 500, 400}, [this](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_COMMAND) m_log.push_back({m, w, l, std::nullopt});
        // The structure behind lParam lasts only as long as the message, so its contents are
        // copied.
        if (m == WM_DRAWITEM) m_log.push_back({m, w, l, *reinterpret_cast<const DRAWITEMSTRUCT*>(l)});
        return std::nullopt;
    });
    RunUntilIdle();
}

// Creation takes a size where the tests give edges: {20, 20, 120, 50} becomes 100 by 30.
HWND ControlTest::MakeControl(LPCSTR className, LPCSTR text, DWORD style, RECT rect, int id) {
    HWND control =
        CreateWindowExA(0, className, text, style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        m_parent, HMENU::FromValue(static_cast<std::uint32_t>(id)), HINSTANCE(), nullptr);
    SendMessageA(control, WM_SETFONT, HandleToDword(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    RunUntilIdle();
    // Forgets what creation, font and first paint sent, so a test sees only what it causes itself.
    m_log.clear();
    return control;
}

std::vector<ParentMessage> ControlTest::Commands() const {
    std::vector<ParentMessage> out;
    std::copy_if(m_log.begin(), m_log.end(), std::back_inserter(out),
                 [](const ParentMessage& m) { return m.message == WM_COMMAND; });
    return out;
}

std::vector<DRAWITEMSTRUCT> ControlTest::Draws() const {
    std::vector<DRAWITEMSTRUCT> out;
    for (const ParentMessage& m : m_log)
        if (m.draw) out.push_back(*m.draw);
    return out;
}

COLORREF ControlTest::Pixel(HWND hwnd, int x, int y) const {
    // The screen value has red in bits 16 to 23, while a COLORREF keeps red in its lowest byte:
    // 0x102030 becomes 0x302010.
    const std::uint32_t rgb = ScreenPixel(hwnd, {x, y});
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

RECT ControlTest::BoxOf(HWND hwnd, COLORREF colour, int inset) const {
    RECT client;
    GetClientRect(hwnd, &client);
    // Starts inside out, so that the first match sets all four edges. One pixel at (4, 10) gives
    // {4, 10, 5, 11}, with right and bottom exclusive.
    RECT box{client.right, client.bottom, 0, 0};
    for (int y = inset; y < client.bottom - inset; ++y) {
        for (int x = inset; x < client.right - inset; ++x) {
            if (Pixel(hwnd, x, y) != colour) continue;
            box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
        }
    }
    // Without a match right is still 0, and the inside-out box must not get out: Shows() relies on
    // an empty one.
    return box.right > box.left ? box : RECT{};
}

}  // namespace control_test
