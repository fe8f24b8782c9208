// CDialog: the modal run from a template, initialisation and data exchange
// in order, OK and Cancel, the owner while the dialog runs, the pre-translate
// walk inside the dialog's loop, and the application's main-window pointer.
#include <string>
#include <vector>

#include "platform/user/resources.h"
#include "tests/platform/framework/framework_test.h"

namespace {

// The next id up must stay without a template: MissingTemplateFailsWithoutAWindow relies on it.
constexpr UINT kDialogId = 4100;
constexpr int kEditId = 100;
constexpr int kListId = 1000;

// OK comes first among the tab stops, so a test that needs the focus in the edit has to set it
// there itself.
constexpr DialogItemTemplate kControls[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 80, 50, 14, IDOK, WC_BUTTON, "OK"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 70, 80, 50, 14, IDCANCEL, WC_BUTTON, "Cancel"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 100, 12, kEditId, WC_EDIT, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 10, 30, 100, 40, kListId, WC_LISTBOX, ""},
};

constexpr DialogTemplate kDialog{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .x = 10,
    .y = 10,
    .cx = 140,
    .cy = 100,
    .caption = "Framework dialog",
    .items = kControls,
    .itemCount = static_cast<int>(std::size(kControls)),
};

// Registers the template during static initialisation, before any test runs, so that CDialog can
// find it by its id.
const user::ResourceRegistrar kRegisterDialog(kDialogId, kDialog);

using Events = std::vector<std::string>;

// Records the moment the list control is attached to its object. pEvents must be set before that,
// as the hook uses it unchecked.
class CEventList : public CListBox {
public:
    Events* pEvents = nullptr;
    void PreSubclassWindow() override { pEvents->push_back("list PreSubclassWindow"); }
};

// Catches Enter before the dialog manager would take it as the default button.
class CEnterEdit : public CEdit {
public:
    int caught = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // All other messages take the base class's way, so they can still go on to the dialog.
        if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) return CEdit::PreTranslateMessage(pMsg);
        ++caught;
        return TRUE;
    }
};

// Logs its virtual calls in `events`, each before the base class runs, so tests can compare the
// order of initialisation, exchange and closing.
class CTestDialog : public CDialog {
public:
    // The list holds a pointer into this very object, so the dialog has to stay where it was
    // built.
    explicit CTestDialog(CWnd* pParent = nullptr) : CDialog(kDialogId, pParent) { m_list.pEvents = &events; }

    Events events;
    CEventList m_list;
    CEnterEdit m_edit;
    int keyDownsSeen = 0;
    BOOL bRefuseOK = FALSE;

    void DoDataExchange(CDataExchange* pDX) override {
        events.push_back(pDX->m_bSaveAndValidate ? "DoDataExchange save" : "DoDataExchange load");
        // Runs on loading and saving alike, but attaches the control once: the expected events
        // hold a single "list PreSubclassWindow".
        DDX_Control(pDX, kListId, m_list);
        DDX_Control(pDX, kEditId, m_edit);
        // Fails on saving only, so initialisation still attaches the controls and the dialog can
        // open.
        if (pDX->m_bSaveAndValidate && bRefuseOK) pDX->Fail();
    }
    BOOL OnInitDialog() override {
        events.push_back("OnInitDialog");
        // The base class runs the loading exchange, which attaches the controls; before this call
        // m_list has no window.
        CDialog::OnInitDialog();
        events.push_back(m_list.m_hWnd ? "list attached" : "list missing");
        return TRUE;
    }
    void OnOK() override {
        events.push_back("OnOK");
        // The base class runs the saving exchange and ends the dialog only if that succeeds.
        CDialog::OnOK();
    }
    void OnCancel() override {
        events.push_back("OnCancel");
        CDialog::OnCancel();
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Counts just the key presses that the focused control did not consume first.
        if (pMsg->message == WM_KEYDOWN) ++keyDownsSeen;
        return CDialog::PreTranslateMessage(pMsg);
    }
};

class DialogTest : public framework_test::FrameworkTest {
protected:
    // Clicks a control of the running dialog when the loop is next idle.
    void ClickLater(CDialog& dialog, int id) {
        // Must be queued before DoModal, which does not return until the dialog ends. The control
        // is looked up inside the step because the dialog has no window yet when the step is
        // added, and the dialog is held by reference, so it must outlive the step.
        Host().AddStep([this, &dialog, id] {
            HWND control = ::GetDlgItem(dialog.m_hWnd, id);
            ASSERT_TRUE(control);
            RECT rect;
            ::GetClientRect(control, &rect);
            Host().Click(ScreenPoint(control, {rect.right / 2, rect.bottom / 2}));
        });
    }
    void KeyLater(UINT key) {
        Host().AddStep([this, key] { Host().Key(key); });
    }
};

TEST_F(DialogTest, InitialisationExchangesDataAndAttachesControlsBeforeOKEnds) {
    CTestDialog dialog;
    ClickLater(dialog, IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.events, (Events{"OnInitDialog", "DoDataExchange load", "list PreSubclassWindow", "list attached",
                                     "OnOK", "DoDataExchange save"}));
    // Ending the dialog releases the handles of both the dialog and the attached list.
    EXPECT_FALSE(dialog.m_hWnd);
    EXPECT_FALSE(dialog.m_list.m_hWnd);
}

TEST_F(DialogTest, CancelButtonAndEscapeEndWithIdCancel) {
    CTestDialog byButton;
    ClickLater(byButton, IDCANCEL);
    EXPECT_EQ(byButton.DoModal(), IDCANCEL);
    EXPECT_EQ(byButton.events.back(), "OnCancel");

    CTestDialog byKey;
    KeyLater(VK_ESCAPE);
    EXPECT_EQ(byKey.DoModal(), IDCANCEL);
    EXPECT_EQ(byKey.events.back(), "OnCancel");
}

TEST_F(DialogTest, FailedExchangeKeepsTheDialogOpen) {
    CTestDialog dialog;
    dialog.bRefuseOK = TRUE;
    ClickLater(dialog, IDOK);
    // Steps run in the order added, so this looks after OK was refused.
    Host().AddStep([&dialog] { EXPECT_TRUE(dialog.IsWindowVisible()); });
    // Cancel saves nothing and so can't be refused; without it the modal loop would have no end.
    ClickLater(dialog, IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, OwnerIsDisabledOnlyWhileTheDialogRuns) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, HWND(), HMENU()));
    CWnd bystander;
    // Neither dialog's owner: it shows that a dialog without an owner leaves the other windows
    // enabled.
    ASSERT_TRUE(bystander.CreateEx(0, nullptr, "Other", WS_POPUP | WS_VISIBLE, 500, 300, 100, 100, HWND(), HMENU()));

    CTestDialog owned(&owner);
    Host().AddStep([&] {
        // Checked from inside the loop, since the owner is enabled again by the time DoModal
        // returns.
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(::GetParent(owned.m_hWnd), owner.m_hWnd);
    });
    ClickLater(owned, IDOK);
    EXPECT_EQ(owned.DoModal(), IDOK);
    EXPECT_TRUE(owner.IsWindowEnabled());

    CTestDialog unowned;
    Host().AddStep([&] { EXPECT_TRUE(owner.IsWindowEnabled() && bystander.IsWindowEnabled()); });
    ClickLater(unowned, IDOK);
    EXPECT_EQ(unowned.DoModal(), IDOK);
}

TEST_F(DialogTest, ModalLoopPreTranslatesFromTheFocusedControlUpToTheDialog) {
    CTestDialog dialog;
    // The walk starts at the focused control, so Enter passes the edit only once the focus is
    // there.
    Host().AddStep([&] { dialog.m_edit.SetFocus(); });
    KeyLater(VK_RETURN);  // Consumed by the edit: no default button, and the dialog never sees it.
    Host().AddStep([&] {
        EXPECT_EQ(dialog.m_edit.caught, 1);
        EXPECT_EQ(dialog.keyDownsSeen, 0);
        EXPECT_TRUE(dialog.IsWindowVisible());
    });
    KeyLater('A');  // Not consumed by the edit: the walk goes on to the dialog.
    Host().AddStep([&] { EXPECT_EQ(dialog.keyDownsSeen, 1); });
    ClickLater(dialog, IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Enter never pressed the default button; the dialog ended through Cancel alone.
    EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "OnOK"), 0);
}

TEST_F(DialogTest, MissingTemplateFailsWithoutAWindow) {
    CDialog dialog(kDialogId + 1);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.m_hWnd);
    // No top-level window is left behind by the failed start.
    EXPECT_EQ(::GetTopWindow(HWND()), HWND());
}

class CTestApp : public CWinApp {};

TEST_F(DialogTest, MainWindowPointerIsClearedWhenItsWindowGoes) {
    CTestApp app;
    ASSERT_EQ(AfxGetApp(), &app);
    CTestDialog dialog;
    // Set while the dialog has no window yet. The pointer holds during the run and is cleared when
    // that window is destroyed.
    app.m_pMainWnd = &dialog;
    Host().AddStep([&] { EXPECT_EQ(AfxGetMainWnd(), &dialog); });
    ClickLater(dialog, IDOK);
    dialog.DoModal();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(DialogTest, ApplicationHasADefaultNameAndTheHelpCommand) {
    CTestApp app;
    ASSERT_NE(app.m_pszAppName, nullptr);
    EXPECT_STREQ(app.m_pszAppName, "test_framework");
    EXPECT_TRUE(app.Enable3dControls());
    EXPECT_TRUE(app.OnCmdMsg(ID_HELP, 0));
    EXPECT_FALSE(app.OnCmdMsg(ID_HELP + 1, 0));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(kDialogId), RT_DIALOG), AfxGetInstanceHandle());
}

// Has handlers for both commands, so a command missing from `commands` was held back on the way
// and not merely unhandled.
class CHelpApp : public CWinApp {
public:
    std::vector<UINT> commands;

protected:
    void OnHelpCommand() { commands.push_back(ID_HELP); }
    void OnControlCommand() { commands.push_back(1003); }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CHelpApp::kMessageEntries[] = {
    OnCommandId<ID_HELP>(&CHelpApp::OnHelpCommand),
    OnCommandId<1003>(&CHelpApp::OnControlCommand),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CHelpApp, CWinApp)

TEST_F(DialogTest, CommandsTheDialogLeavesGoOnToTheApplication) {
    CHelpApp app;
    CTestDialog dialog;
    // SendMessage returns after the command is handled, so both are done before EndDialog closes
    // the dialog.
    Host().AddStep([&] {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1003, 0), 0);  // A control id: not an application command.
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(app.commands, std::vector<UINT>{ID_HELP});
}

}  // namespace
