// The demo dialog: data exchange, the three folder rows and the minimised icon.
#include "app/slatline_demo_dlg.h"

#include "platform/shell/system_folders.h"
#include "res/resource.h"

CSlatlineDemoDlg::CSlatlineDemoDlg(CWnd* pParent) : CDialog(IDD_DEMO_DIALOG, pParent) {
    m_hIcon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_MAINFRAME), RT_GROUP_ICON),
                          MAKEINTRESOURCE(IDR_MAINFRAME));
}

void CSlatlineDemoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_DIRLIST, m_wndList); }

BOOL CSlatlineDemoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, static_cast<LPARAM>(m_hIcon.Value()));
    SendMessage(WM_SETICON, ICON_SMALL, static_cast<LPARAM>(m_hIcon.Value()));

    char buffer[MAX_PATH];
    // A query that fails or does not fit the buffer leaves an empty row, never
    // an unterminated or stale text.
    const auto appendRow = [&](UINT length) {
        if (length == 0 || length >= MAX_PATH) buffer[0] = '\0';
        m_wndList.SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(buffer));
    };
    appendRow(GetWindowsDirectoryA(buffer, MAX_PATH));
    appendRow(GetSystemDirectoryA(buffer, MAX_PATH));
    appendRow(GetTempPathA(MAX_PATH, buffer));
    m_wndToolbar.SubclassDlgItem(IDC_DIRCAPTION, this);
    m_wndToolbar.m_pList = &m_wndList;
    return TRUE;  // The focus goes to the first tab stop, the OK button.
}

void CSlatlineDemoDlg::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, static_cast<WPARAM>(dc.GetSafeHdc().Value()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect client;
    GetClientRect(&client);
    // Signed arithmetic truncating toward zero: a width of 30 gives 0, not -1.
    const int x = (client.Width() - cxIcon + 1) / 2;
    const int y = (client.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CSlatlineDemoDlg::OnQueryDragIcon() { return m_hIcon; }

void CSlatlineDemoDlg::OnAddItem() { m_wndList.AddNewItem(); }

const framework::MessageEntry CSlatlineDemoDlg::kMessageEntries[] = {
    OnMessage<WM_PAINT>(&CSlatlineDemoDlg::OnPaint),
    OnMessage<WM_QUERYDRAGICON>(&CSlatlineDemoDlg::OnQueryDragIcon),
    OnCommandId<IDC_ADDITEM>(&CSlatlineDemoDlg::OnAddItem),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CSlatlineDemoDlg, CDialog)
