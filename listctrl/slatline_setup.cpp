// CSlatline's set-up: construction, the window's styles on both roads (its
// own window or an existing list box), the in-place children and the
// edit-style word.
#include "listctrl/slatline.h"

#include "inplace/in_place_button.h"
#include "inplace/in_place_edit.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL |
// LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
// LBS_OWNERDRAWFIXED | LBS_NOTIFY.
constexpr DWORD kListStyles = 0x50201D51;
static_assert(kListStyles ==
              (WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL | LBS_WANTKEYBOARDINPUT |
               LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY));

// A control parent, so that Tab reaches the in-place edit's "..." button.
constexpr DWORD kListExStyles = WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT;

constexpr UINT kEditId = 1;
// The in-place edit's window style for an edit-style word. The in-place
// controls are tab stops, which Tab finds only while they are shown.
constexpr DWORD EditWindowStyle(DWORD editStyle) { return editStyle | WS_CHILD | WS_BORDER | WS_TABSTOP; }
constexpr UINT kBrowseButtonId = 2;

}  // namespace

CSlatline::CSlatline()
    : m_dwEditStyle(SLS_BROWSEBUTTON),
      m_pEdit(nullptr),
      m_rcEdit{},
      m_pBrowseButton(nullptr),
      m_rcButton{},
      m_nCurrent(-1),
      m_bAllowEditing(TRUE),
      m_bAllowMoving(TRUE) {}

CSlatline::~CSlatline() {
    delete m_pEdit;
    delete m_pBrowseButton;
}

BOOL CSlatline::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= kListStyles;
    cs.dwExStyle |= kListExStyles;
    return CWnd::PreCreateWindow(cs);
}

void CSlatline::PreSubclassWindow() {
    ModifyStyle(0, kListStyles, SWP_SHOWWINDOW);
    ModifyStyleEx(0, kListExStyles, SWP_SHOWWINDOW);
    CDragListBox::PreSubclassWindow();
    CreateInPlaceControls();
}

int CSlatline::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CreateInPlaceControls();
    return 0;
}

void CSlatline::CreateInPlaceControls() {
    if (m_pEdit) return;
    const CRect empty(0, 0, 0, 0);
    m_pEdit = new CInPlaceEdit;
    m_pEdit->Create(EditWindowStyle(m_dwEditStyle), empty, this, kEditId);
    const WPARAM font = static_cast<WPARAM>(SendMessage(WM_GETFONT, 0, 0));
    m_pEdit->SendMessage(WM_SETFONT, font, TRUE);
    m_pBrowseButton = new CInPlaceButton;
    m_pBrowseButton->Create("...", WS_CHILD | WS_TABSTOP, empty, this, kBrowseButtonId);
}

void CSlatline::SetEditStyle(DWORD dwStyle) {
    if (dwStyle == m_dwEditStyle) return;
    // From the end hook the edit is ending already, and ends once.
    if (m_session.IsOpen() && m_session.Now() != EditSession::State::Ending) EndEditingByHook();
    m_dwEditStyle = dwStyle;
    if (!GetSafeHwnd() || !m_pEdit) return;  // The children come with the window, made with the new word.
    if (m_session.Now() != EditSession::State::Idle) {
        // An in-place control's handler (or the ending edit) still uses the
        // pair: it is kept, and the edit takes the new word.
        m_pEdit->Restyle(EditWindowStyle(m_dwEditStyle));
        return;
    }
    delete m_pEdit;
    m_pEdit = nullptr;
    delete m_pBrowseButton;
    m_pBrowseButton = nullptr;
    CreateInPlaceControls();
}
