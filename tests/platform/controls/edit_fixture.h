// An edit in a top-level window on the headless host, the notifications it
// sends its parent, and helpers that read its text, selection and pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/edit_test_api.h"
#include "tests/support/platform_test.h"

namespace edit_test {

inline constexpr int kEditId = 7;

struct Notification {
    WORD code = 0;
    WORD id = 0;
    HWND from;
};

// 0x00RRGGBB as the screen holds it, from a system colour.
inline std::uint32_t ScreenColour(int sysColour) {
    const COLORREF c = GetSysColor(sysColour);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class EditTest : public testing_support::PlatformTest {
protected:
    EditTest() {
        controls::RegisterEditControl();
        m_parent = CreateTopLevel(
            {100, 100, 500, 300}, [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (message == WM_COMMAND) {
                    m_notifications.push_back(
                        {HIWORD(wParam), LOWORD(wParam), HWND::FromValue(static_cast<std::uint32_t>(lParam))});
                }
                return std::nullopt;
            });
    }

    // The windows go while the log they write to is still there.
    ~EditTest() override { DestroyWindow(m_parent); }

    // An edit at `rect` of the parent's client area, with WS_CHILD | WS_VISIBLE added.
    HWND MakeEdit(DWORD style, LPCSTR text = "", RECT rect = {10, 10, 210, 30}) {
        m_edit = CreateWindowExA(0, WC_EDIT, text, style | WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, m_parent, HMENU::FromValue(kEditId),
                                 GetModuleHandleA(nullptr), nullptr);
        RunUntilIdle();
        m_notifications.clear();
        return m_edit;
    }
    // The edit with the focus, its caret shown.
    HWND MakeFocusedEdit(DWORD style, LPCSTR text = "", RECT rect = {10, 10, 210, 30}) {
        MakeEdit(style, text, rect);
        SetFocus(m_edit);
        RunUntilIdle();
        m_notifications.clear();
        return m_edit;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(m_edit, message, wParam, lParam);
    }
    std::string Text() const {
        std::string text(static_cast<std::size_t>(GetWindowTextLengthA(m_edit)) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(m_edit, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD start = 0, end = 0;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    std::vector<WORD> Codes() const {
        std::vector<WORD> codes;
        for (const Notification& n : m_notifications) codes.push_back(n.code);
        return codes;
    }

    // The screen point of the caret's middle when it stands at `offset`.
    POINT PointAtOffset(std::size_t offset) {
        const auto saved = Selection();
        Send(EM_SETSEL, offset, static_cast<LPARAM>(offset));
        const controls::EditTestApi api(m_edit);
        POINT point = api.CaretPoint();
        point.y += api.LineHeight() / 2;
        Send(EM_SETSEL, saved.first, static_cast<LPARAM>(saved.second));
        return ScreenPoint(m_edit, point);
    }

    // Pixels of the edit's client area that are not `background`.
    struct Ink {
        int left = -1, right = -1, top = -1, bottom = -1;  // Bounds, -1 when there is none.
        int count = 0;
    };
    Ink InkOf(std::uint32_t background) const {
        RECT client;
        GetClientRect(m_edit, &client);
        Ink ink;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (ScreenPixel(m_edit, {x, y}) == background) continue;
                if (ink.count++ == 0) ink.left = ink.right = x, ink.top = ink.bottom = y;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    }
    int CountOf(std::uint32_t colour) const {
        RECT client;
        GetClientRect(m_edit, &client);
        int count = 0;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) count += ScreenPixel(m_edit, {x, y}) == colour ? 1 : 0;
        }
        return count;
    }

    HWND m_parent;
    HWND m_edit;
    std::vector<Notification> m_notifications;
};

}  // namespace edit_test
