// The list control's test fixture.
#include "tests/application/list_fixture.h"

// The parent comes first because the list box is created as its child. Running until idle at the
// end lets the first messages and paints finish before a test adds rows or takes pictures.
ListTest::ListTest() {
    m_parent.CreateEx(0, nullptr, "List test", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40, 400, 300, HWND(),
                      HMENU());
    // Tests that send drag list messages to the parent pass this same control id, 1000, as the
    // WPARAM.
    const HWND listBox = CreateWindowExA(0, WC_LISTBOX, "", kTemplateListStyle, kListRect.left, kListRect.top,
                                         kListRect.right - kListRect.left, kListRect.bottom - kListRect.top,
                                         m_parent.GetSafeHwnd(), HMENU::FromValue(1000), HINSTANCE(), nullptr);
    // Attaches the control to a list box that already exists, so its handlers see nothing of the
    // window's creation.
    m_list.SubclassWindow(listBox);
    RunUntilIdle();
}

ListTest::~ListTest() = default;

void ListTest::AddRows(std::initializer_list<const char*> rows) {
    for (const char* row : rows) AddRow(row);
}

void ListTest::AddRow(const char* text, DWORD_PTR itemData) {
    const LRESULT index = m_list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // Uses the index LB_ADDSTRING returned, which stays right even where a list sorts its rows. An
    // itemData of 0 means that none is set.
    if (itemData) m_list.SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(itemData));
}

std::vector<std::string> ListTest::Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CString text;
        m_list.GetText(i, text);
        rows.push_back(text.Str());
    }
    return rows;
}

DWORD_PTR ListTest::ItemData(int row) { return static_cast<DWORD_PTR>(m_list.SendMessage(LB_GETITEMDATA, row, 0)); }

// Gives -1, the value of LB_ERR, when no row is selected.
int ListTest::Selected() { return static_cast<int>(m_list.SendMessage(LB_GETCURSEL, 0, 0)); }

CRect ListTest::RowRect(int row) {
    CRect rect;
    // The message writes a plain RECT, so the CRect is passed as its base.
    m_list.SendMessage(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
    return rect;
}

POINT ListTest::RowScreenPoint(int row, int dx) {
    const CRect rect = RowRect(row);
    // Aims at the row's middle height: a row from 16 to 32 is hit at 24.
    return ListScreenPoint({rect.left + dx, (rect.top + rect.bottom) / 2});
}

POINT ListTest::ListScreenPoint(POINT client) {
    ClientToScreen(m_list.GetSafeHwnd(), &client);
    return client;
}

std::uint32_t ListTest::ListPixel(int x, int y) { return m_host.ScreenPixel(ListScreenPoint({x, y})); }

std::vector<std::uint32_t> ListTest::ListPixels() {
    // Pending paints must reach the screen first, or the picture would show an older state.
    RunUntilIdle();
    CRect client;
    m_list.GetClientRect(&client);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(ListPixel(x, y));
    return pixels;
}

int ListTest::ClientWidth() {
    CRect client;
    m_list.GetClientRect(&client);
    return client.Width();
}

POINT ListTest::CentreOf(HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
