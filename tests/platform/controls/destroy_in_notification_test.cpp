// Every built-in control destroyed from inside each notification it sends,
// by its parent or by the window that loses the focus to it: the control
// goes, the code that sent the notification goes on with its object kept
// alive (the sanitizer run sees no freed memory read), and the parent hears
// nothing more from it.

#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/controls.h"
#include "tests/support/platform_test.h"

namespace {

// Every control in these tests gets this id, and Fire() and WM_MEASUREITEM find it by that, so two
// must not exist at once.
inline constexpr int kControlId = 100;
inline constexpr RECT kControlRect{10, 10, 160, 110};

// Which window destroys the control, on which of its messages. For
// WM_COMMAND and the drag-list message, `code` is the notification code.
enum class Destroyer { Parent, FocusOwner };
// A message without a notification code is compared with code 0, so its trigger can leave the code
// out.
struct Trigger {
    Destroyer by = Destroyer::Parent;
    UINT message = 0;
    UINT code = 0;
};

// When the trigger is armed: after the control is created and painted, or
// before (for what it sends while it is first laid out and painted).
enum class Arm { AfterCreate, BeforeCreate };

// Run() puts the control next to a window that owns the focus and plays the case's action.
// Messages reach Fire() from the parent's handler or from the focus owner's WM_KILLFOCUS; the
// first that matches the armed trigger destroys the control on the spot, still inside the
// control's own call. Whatever the parent hears from it afterwards is counted in m_toldAfter, and
// Run() checks that count once the queue is empty.
class DestroyInNotificationTest : public testing_support::PlatformTest {
public:
    using Action = void (*)(DestroyInNotificationTest&);
    // A null `act` means that creating and painting the control is enough to bring the
    // notification.
    struct Case {
        const char* what;
        DWORD style;
        Trigger trigger;
        Action act;
        Arm arm = Arm::AfterCreate;
    };
    enum class Kind { Plain, DragList };

    DestroyInNotificationTest() {
        RegisterBuiltInControls();
        m_dragMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
        m_parent = CreateActiveParent([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            return OnParentMessage(message, wParam, lParam);
        });
        // Its loss of the focus is what sets off the FocusOwner cases.
        m_focusOwner = CreateChild(m_parent, {200, 200, 280, 230}, 200, [this](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_KILLFOCUS) Fire(Destroyer::FocusOwner, message, 0);
            return std::nullopt;
        });
        RunUntilIdle();
    }
    // The windows go while the state their handlers use is still there.
    ~DestroyInNotificationTest() override { DestroyWindow(m_parent); }

    // Plays one case from a fresh state, so a test can run its whole table on one fixture.
    void Run(LPCSTR className, const Case& c, Kind kind = Kind::Plain) {
        m_trigger = c.trigger;
        m_fired = false;
        m_armed = c.arm == Arm::BeforeCreate;
        m_toldAfter = 0;
        // The focus starts away from the control, so a press or Focus() has to take it and so
        // sends the focus notifications.
        SetFocus(m_focusOwner);
        // m_control is set only when this call returns. Messages matched by handle are recognised
        // from then on, while WM_MEASUREITEM, matched by id, is recognised during creation too.
        m_control = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, kControlRect.left,
                                    kControlRect.top, kControlRect.right - kControlRect.left,
                                    kControlRect.bottom - kControlRect.top, m_parent, HMENU::FromValue(kControlId),
                                    HINSTANCE(), nullptr);
        if (kind == Kind::DragList) MakeDragList(m_control);
        if (className == WC_LISTBOX) {
            // The words matter: FocusThenType types "t", which picks "two" and so changes the
            // selection.
            for (const char* row : {"one", "two", "three"}) AddRow(row);
        }
        RunUntilIdle();
        // For an AfterCreate case, what creation, the rows and the first paint sent has gone by
        // without setting off the trigger.
        m_armed = true;
        if (c.act) c.act(*this);
        RunUntilIdle();

        // Without this a case whose notification never comes would say nothing about destruction.
        EXPECT_TRUE(m_fired) << c.what << ": the notification never came";
        EXPECT_FALSE(IsWindow(m_control)) << c.what;
        EXPECT_EQ(m_toldAfter, 0) << c.what << ": the parent heard from the control after it went";
        // A press cut short by the destruction must not leave the mouse captured.
        EXPECT_EQ(GetCapture(), HWND()) << c.what;
        // Reached only after a failure above. A control left over would share its id with the next
        // case's, and GetDlgItem could find the wrong one.
        if (IsWindow(m_control)) DestroyWindow(m_control);
    }

    // The input the cases' actions give.
    using PlatformTest::Host;
    void Focus() {
        SetFocus(m_control);
        RunUntilIdle();
    }
    HWND Control() const { return m_control; }

private:
    void AddRow(const char* row) { SendMessageA(m_control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row)); }

    void Fire(Destroyer by, UINT message, UINT code) {
        if (!m_armed || m_trigger.by != by || m_trigger.message != message || m_trigger.code != code) return;
        // Disarmed before the call, because destroying the window can send further messages that
        // come back here.
        m_armed = false;
        m_fired = true;
        // Looked up by id, since m_control may not be set yet when the message comes during
        // creation.
        DestroyWindow(GetDlgItem(m_parent, kControlId));
    }

    // The control a parent message comes from, by its handle or its id.
    bool FromControl(UINT message, WPARAM wParam, LPARAM lParam) const {
        // Meaningful only for the first group of messages, whose lParam is the sender's handle; in
        // the others it is a pointer or not needed.
        const HWND sender = HandleFromDword<HWND>(static_cast<DWORD>(lParam));
        switch (message) {
            case WM_COMMAND:
            case WM_VKEYTOITEM:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORBTN:
                return sender == m_control;
            case WM_DRAWITEM:
                return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem == m_control;
            case WM_MEASUREITEM:
                // WM_MEASUREITEM carries no window handle, only the control's id.
                return wParam == kControlId;
            default:
                // The drag message's number is known only at run time, so it cannot be a case
                // label.
                return message == m_dragMessage && reinterpret_cast<const DRAGLISTINFO*>(lParam)->hWnd == m_control;
        }
    }

    std::optional<LRESULT> OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (!FromControl(message, wParam, lParam)) return std::nullopt;
        // Comes before Fire(), so the notification that destroys the control is not itself counted
        // as one heard after it went.
        if (m_fired && !IsWindow(m_control)) ++m_toldAfter;
        UINT code = 0;
        if (message == WM_COMMAND) code = HIWORD(wParam);
        if (message == m_dragMessage) code = reinterpret_cast<const DRAGLISTINFO*>(lParam)->uNotification;
        Fire(Destroyer::Parent, message, code);
        // A drag list goes on with a drag only if its parent agrees; without TRUE, the dragging,
        // drop and cancel cases would have nothing to wait for.
        if (message == m_dragMessage && code == DL_BEGINDRAG) return TRUE;
        return std::nullopt;
    }

    HWND m_parent;
    HWND m_focusOwner;
    HWND m_control;
    UINT m_dragMessage = 0;
    Trigger m_trigger;
    bool m_armed = false;
    bool m_fired = false;
    int m_toldAfter = 0;
};

using T = DestroyInNotificationTest;
constexpr Destroyer kFocusOwner = Destroyer::FocusOwner;
constexpr Destroyer kParent = Destroyer::Parent;

// The cases' actions.
namespace act {

// (10, 5) lies near the top left of the 150 by 100 control, which in a list box is on the first
// row.
void Click(T& t) { t.Click(t.Control(), {10, 5}); }
void Press(T& t) { t.MouseDown(t.Control(), {10, 5}); }
void DoubleClick(T& t) { t.DoubleClick(t.Control(), {10, 5}); }
// Sent directly, so the control is destroyed before SendMessageA has returned.
void SendClickRequest(T& t) { SendMessageA(t.Control(), BM_CLICK, 0, 0); }
// Setting the focus on the parent makes the control lose it, which gives the KILLFOCUS
// notifications.
void FocusThenAway(T& t) {
    t.Focus();
    SetFocus(GetParent(t.Control()));
}
// The key is a template argument so that each use is a plain function, as Action has no room for a
// parameter.
template <unsigned Key>
void FocusThenKey(T& t) {
    t.Focus();
    t.Key(Key);
}
void FocusThenType(T& t) {
    t.Focus();
    t.Type("t");
}
// Leaves the button down, so that DragThenDrop and DragThenEscape can end the drag in their own
// way.
void Drag(T& t) {
    t.MouseDown(t.Control(), {10, 5});
    t.MouseMove(t.Control(), {10, 12});
    t.MouseMove(t.Control(), {10, 30});
}
void DragThenDrop(T& t) {
    act::Drag(t);
    t.MouseUp(t.Control(), {10, 30});
}
void DragThenEscape(T& t) {
    act::Drag(t);
    t.Key(VK_ESCAPE);
}
void TypeThenBackspace(T& t) {
    t.Focus();
    t.Type("abc");
    t.Key(VK_BACK);
}
// Needs no focus: the text goes to the host's clipboard and the request straight to the control.
void Paste(T& t) {
    t.Host().SetClipboardText("pasted");
    SendMessageA(t.Control(), WM_PASTE, 0, 0);
}

}  // namespace act

TEST_F(DestroyInNotificationTest, Button) {
    // Three ways to the same BN_CLICKED, since each leaves different code running after the
    // notification. The focus case needs act::Click because the button takes the focus on a press.
    const Case cases[] = {
        {"BN_CLICKED of a click", BS_PUSHBUTTON, {kParent, WM_COMMAND, BN_CLICKED}, act::Click},
        {"BN_CLICKED of Space", BS_PUSHBUTTON, {kParent, WM_COMMAND, BN_CLICKED}, act::FocusThenKey<VK_SPACE>},
        {"BN_CLICKED of BM_CLICK", BS_PUSHBUTTON, {kParent, WM_COMMAND, BN_CLICKED}, act::SendClickRequest},
        {"the focus change of a press", BS_PUSHBUTTON, {kFocusOwner, WM_KILLFOCUS}, act::Click},
        {"WM_DRAWITEM of the first paint", BS_OWNERDRAW, {kParent, WM_DRAWITEM}, nullptr, Arm::BeforeCreate},
        {"WM_DRAWITEM of a press", BS_OWNERDRAW, {kParent, WM_DRAWITEM}, act::Press},
    };
    for (const Case& c : cases) Run(WC_BUTTON, c);
}

TEST_F(DestroyInNotificationTest, ListBox) {
    // LBS_NOTIFY makes the list send its LBN_ codes at all; the other style keeps the height as
    // given instead of cutting it to whole rows.
    const DWORD notify = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    // Owner-drawn lists keep the added strings only with LBS_HASSTRINGS.
    const DWORD ownerDrawn = notify | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    const Case cases[] = {
        {"LBN_SETFOCUS of a press", notify, {kParent, WM_COMMAND, LBN_SETFOCUS}, act::Click},
        {"LBN_SELCHANGE of a press", notify, {kParent, WM_COMMAND, LBN_SELCHANGE}, act::Click},
        {"LBN_SELCHANGE of a key", notify, {kParent, WM_COMMAND, LBN_SELCHANGE}, act::FocusThenKey<VK_DOWN>},
        {"LBN_SELCHANGE of a typed character", notify, {kParent, WM_COMMAND, LBN_SELCHANGE}, act::FocusThenType},
        {"LBN_DBLCLK", notify, {kParent, WM_COMMAND, LBN_DBLCLK}, act::DoubleClick},
        {"LBN_KILLFOCUS", notify, {kParent, WM_COMMAND, LBN_KILLFOCUS}, act::FocusThenAway},
        {"the focus change of a press", notify, {kFocusOwner, WM_KILLFOCUS}, act::Click},
        {"WM_VKEYTOITEM", notify | LBS_WANTKEYBOARDINPUT, {kParent, WM_VKEYTOITEM}, act::FocusThenKey<VK_DOWN>},
        {"WM_MEASUREITEM", ownerDrawn, {kParent, WM_MEASUREITEM}, nullptr, Arm::BeforeCreate},
        {"WM_DRAWITEM of the first paint", ownerDrawn, {kParent, WM_DRAWITEM}, nullptr, Arm::BeforeCreate},
        {"WM_DRAWITEM of a press", ownerDrawn, {kParent, WM_DRAWITEM}, act::Press},
    };
    for (const Case& c : cases) Run(WC_LISTBOX, c);
}

TEST_F(DestroyInNotificationTest, DragList) {
    const DWORD notify = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    // Registering the same string again gives the same number, so this equals the fixture's
    // m_dragMessage.
    const UINT dragMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
    // The first two rows play the same drag and differ in the notification that destroys the list.
    // The last one destroys it on an ordinary list notification, while the press is still being
    // turned into a drag.
    const Case cases[] = {
        {"DL_BEGINDRAG", notify, {kParent, dragMessage, DL_BEGINDRAG}, act::Drag},
        {"DL_DRAGGING", notify, {kParent, dragMessage, DL_DRAGGING}, act::Drag},
        {"DL_DROPPED", notify, {kParent, dragMessage, DL_DROPPED}, act::DragThenDrop},
        {"DL_CANCELDRAG of Escape", notify, {kParent, dragMessage, DL_CANCELDRAG}, act::DragThenEscape},
        {"LBN_SELCHANGE of the press that starts a drag", notify, {kParent, WM_COMMAND, LBN_SELCHANGE}, act::Drag},
    };
    for (const Case& c : cases) Run(WC_LISTBOX, c, Kind::DragList);
}

TEST_F(DestroyInNotificationTest, Edit) {
    const DWORD style = ES_AUTOHSCROLL;
    // The colour request is armed before creation because it comes with the first paint; the
    // others wait for their action. The paste case never gives the edit the focus.
    const Case cases[] = {
        {"EN_SETFOCUS of a press", style, {kParent, WM_COMMAND, EN_SETFOCUS}, act::Click},
        {"EN_KILLFOCUS", style, {kParent, WM_COMMAND, EN_KILLFOCUS}, act::FocusThenAway},
        {"EN_CHANGE of typing", style, {kParent, WM_COMMAND, EN_CHANGE}, act::FocusThenType},
        {"EN_CHANGE of a key", style, {kParent, WM_COMMAND, EN_CHANGE}, act::TypeThenBackspace},
        {"EN_CHANGE of a paste", style, {kParent, WM_COMMAND, EN_CHANGE}, act::Paste},
        {"WM_CTLCOLOREDIT of the first paint", style, {kParent, WM_CTLCOLOREDIT}, nullptr, Arm::BeforeCreate},
        {"the focus change of a press", style, {kFocusOwner, WM_KILLFOCUS}, act::Click},
    };
    for (const Case& c : cases) Run(WC_EDIT, c);
}

}  // namespace
