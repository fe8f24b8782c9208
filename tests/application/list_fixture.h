// The fixture of the list control's tests: a fresh headless platform, a
// top-level parent window and a list box child of it to which a CSlatline
// (with recording hooks) is attached, as the demo's data exchange attaches
// it; helpers to fill the list, read its rows and reach its rows on screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "inplace/in_place_button.h"
#include "inplace/in_place_edit.h"
#include "listctrl/slatline.h"
#include "platform/framework/framework.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "tests/support/user_input.h"

// Reaches the control's protected state for assertions.
class SlatlineTestApi {
public:
    explicit SlatlineTestApi(CSlatline& list) : m_list(list) {}
    int Current() const { return m_list.m_nCurrent; }
    void SetCurrent(int row) { m_list.m_nCurrent = row; }
    int EditItem() const { return m_list.EditedRow(); }
    int Last() const { return m_list.m_nLast; }
    DWORD EditStyle() const { return m_list.m_dwEditStyle; }
    CInPlaceEdit* Edit() const { return m_list.m_pEdit; }
    CInPlaceButton* BrowseButton() const { return m_list.m_pBrowseButton; }
    CRect EditRect() const { return m_list.m_rcEdit; }
    CRect ButtonRect() const { return m_list.m_rcButton; }
    void DrawInsert(int row) { m_list.DrawInsert(row); }
    void EndEditing(BOOL cancel) { m_list.EndEditing(cancel); }
    void DrawItem(DRAWITEMSTRUCT* item) { m_list.DrawItem(item); }

private:
    CSlatline& m_list;
};

// A CSlatline whose hooks answer what the test says and record their calls.
class RecordingSlatline : public CSlatline {
public:
    struct EndCall {
        int item;
        BOOL escape;
    };
    BOOL beginAnswer = TRUE;
    BOOL endAnswer = TRUE;
    std::vector<int> beginCalls;
    std::vector<EndCall> endCalls;
    std::vector<int> browseCalls;
    std::function<void(int)> onBrowse;
    std::function<void(int, BOOL)> onEnd;

protected:
    BOOL OnBeginEditing(int nItem) override {
        beginCalls.push_back(nItem);
        return beginAnswer;
    }
    BOOL OnEndEditing(int nItem, BOOL bEscape) override {
        endCalls.push_back({nItem, bEscape});
        if (onEnd) onEnd(nItem, bEscape);
        return endAnswer;
    }
    void OnBrowseButton(int nItem) override {
        browseCalls.push_back(nItem);
        if (onBrowse) onBrowse(nItem);
    }
};

class ListTest : public ::testing::Test, public testing_support::UserInput {
protected:
    // The list box as the demo's template makes it, before the control adds
    // its own styles.
    static constexpr DWORD kTemplateListStyle = 0x50A10151;
    static constexpr RECT kListRect = {20, 20, 320, 220};

    ListTest();
    ~ListTest() override;

    void AddRows(std::initializer_list<const char*> rows);
    void AddRow(const char* text, DWORD_PTR itemData = 0);
    std::vector<std::string> Rows();
    DWORD_PTR ItemData(int row);
    int Selected();
    CRect RowRect(int row);
    POINT RowScreenPoint(int row, int dx = 20);
    POINT ListScreenPoint(POINT client);
    // The presented pixel at a client point of the list, as the screen shows it.
    std::uint32_t ListPixel(int x, int y);
    // Every presented pixel of the list's client area, row by row.
    std::vector<std::uint32_t> ListPixels();
    int ClientWidth();
    // A colour as the screen presents it (0xRRGGBB).
    static constexpr std::uint32_t ScreenColour(COLORREF colour) {
        return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
    }
    HWND EditWindow() { return m_api.Edit()->GetSafeHwnd(); }
    HWND ButtonWindow() { return m_api.BrowseButton()->GetSafeHwnd(); }
    static POINT CentreOf(HWND hwnd);
    host::HeadlessHost& Host() override { return m_host; }
    void RunUntilIdle() override { m_platform.RunUntilIdle(); }

    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
    CWnd m_parent;
    RecordingSlatline m_list;
    SlatlineTestApi m_api{m_list};
};
