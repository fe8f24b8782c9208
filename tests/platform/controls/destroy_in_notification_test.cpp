// Every built-in control destroyed from inside each notification it sends,
// by its parent or by the window that loses the focus to it: the control
// goes, the code that sent the notification goes on with its object kept
// alive (the sanitizer run sees no freed memory read), and the parent hears
// nothing more from it. The same for framework windows whose object is
// deleted: the object ends only when its outermost dispatch has returned.

#include <functional>

#include "listctrl/slatline.h"
#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/controls.h"
#include "tests/platform/framework/framework_test.h"
#include "tests/support/platform_test.h"

namespace {

// Destroys a control in the middle of a message it has just sent, then checks that its window is
// gone, that nothing holds the mouse capture and that the parent hears no more from it. One
// fixture makes plain windows and calls DestroyWindow; the other makes framework objects and
// deletes them. In both, Run creates the control and performs the case's action, while the
// handlers of the parent and the focus owner pass what they receive to a Trap, which destroys on a
// match. The trap is set before the control exists and checked after the message queue has
// drained.
inline constexpr int kControlId = 100;
inline constexpr RECT kControlRect{10, 10, 160, 110};

// Which window destroys the control, on which of its messages. For
// WM_COMMAND and the drag-list message, `code` is the notification code.
enum class Destroyer { Parent, FocusOwner };
// All three fields must match. BN_CLICKED is 0, the same as the code of a message that carries
// none, so the code alone would not tell them apart. A trigger such as {kFocusOwner, WM_KILLFOCUS}
// leaves the code at 0.
struct Trigger {
    Destroyer by = Destroyer::Parent;
    UINT message = 0;
    UINT code = 0;
};

// Registering the same string again gives the same number, so this can be called for each message.
// The number is known only at run time and so cannot be a case label in the switch below.
UINT DragListMessage() { return RegisterWindowMessageA(DRAGLISTMSGSTRING); }

// Whether a parent message comes from the control, by its handle or its id.
bool FromControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle is meaningful only for the first group of cases, whose lParam is the sending
    // control. For WM_DRAWITEM and the drag-list message lParam is a pointer, and this value goes
    // unused.
    const HWND sender = HandleFromDword<HWND>(static_cast<DWORD>(lParam));
    switch (message) {
        case WM_COMMAND:
        case WM_VKEYTOITEM:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            return sender == control;
        case WM_DRAWITEM:
            return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem == control;
        // MEASUREITEMSTRUCT has no window handle, so the id has to identify the sender. It also
        // matches while the control is still being created and m_control does not yet name it.
        case WM_MEASUREITEM:
            return wParam == kControlId;
        default:
            // The message is compared first because lParam points to a DRAGLISTINFO for this
            // message only; for others the pointer must not be read.
            return message == DragListMessage() && reinterpret_cast<const DRAGLISTINFO*>(lParam)->hWnd == control;
    }
}

// The notification code of a parent message from the control (0 for a message without one).
UINT NotificationCode(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return HIWORD(wParam);
    if (message == DragListMessage()) return reinterpret_cast<const DRAGLISTINFO*>(lParam)->uNotification;
    return 0;
}

// The trigger of one case: armed, it destroys the control once, on the
// message it names; it counts what the parent hears from the control after.
class Trap {
public:
    // Clears what the previous case left, since one trap serves all the cases of a test.
    void Set(const Trigger& trigger, bool armed) {
        m_trigger = trigger;
        m_armed = armed;
        m_fired = false;
        m_toldAfter = 0;
    }
    void Arm() { m_armed = true; }
    // A message from `by`; `destroy` runs when it is the trigger's.
    template <class Destroy>
    void Offer(Destroyer by, UINT message, UINT code, Destroy destroy) {
        if (!m_armed || m_trigger.by != by || m_trigger.message != message || m_trigger.code != code) return;
        // Disarmed before destroying, because the destruction can send messages of its own, such
        // as a focus loss, which come back through Offer. A trap still armed could then start a
        // second destruction inside the first.
        m_armed = false;
        m_fired = true;
        destroy();
    }
    // A message to the parent from the control whose window is `control`.
    void NoteToParent(HWND control) {
        // What the control sends while its handle is still valid, during the destruction itself,
        // is allowed. Only a message arriving after the window has gone counts.
        if (m_fired && !IsWindow(control)) ++m_toldAfter;
    }
    void Check(const char* what, HWND control) const {
        EXPECT_TRUE(m_fired) << what << ": the notification never came";
        EXPECT_FALSE(IsWindow(control)) << what;
        EXPECT_EQ(m_toldAfter, 0) << what << ": the parent heard from the control after it went";
        // A control destroyed with the button down must not leave the mouse captured.
        EXPECT_EQ(GetCapture(), HWND()) << what;
    }

private:
    Trigger m_trigger;
    bool m_armed = false;
    bool m_fired = false;
    int m_toldAfter = 0;
};

// When the trigger is armed: after the control is created and painted, or
// before (for what it sends while it is first laid out and painted).
enum class Arm { AfterCreate, BeforeCreate };

class DestroyInNotificationTest : public testing_support::PlatformTest {
public:
    using Action = void (*)(DestroyInNotificationTest&);
    struct Case {
        const char* what;
        DWORD style;
        Trigger trigger;
        // Null where creation and the first paint bring the message by themselves.
        Action act;
        Arm arm = Arm::AfterCreate;
    };
    enum class Kind { Plain, DragList };

    DestroyInNotificationTest() {
        RegisterBuiltInControls();
        m_parent = CreateActiveParent([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            return OnParentMessage(message, wParam, lParam);
        });
        // Holds the focus at the start of each case, so that a press on the control takes it away
        // and WM_KILLFOCUS arrives here. It stands clear of the control, which ends at (160, 110).
        m_focusOwner = CreateChild(m_parent, {200, 200, 280, 230}, 200, [this](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_KILLFOCUS) Fire(Destroyer::FocusOwner, message, 0);
            return std::nullopt;
        });
        RunUntilIdle();
    }
    // The windows go while the state their handlers use is still there.
    ~DestroyInNotificationTest() override { DestroyWindow(m_parent); }

    // Every case creates its control under the same id, and the destroying step finds the control
    // by that id, so the previous one must be gone before the next case starts.
    void Run(LPCSTR className, const Case& c, Kind kind = Kind::Plain) {
        m_trap.Set(c.trigger, c.arm == Arm::BeforeCreate);
        SetFocus(m_focusOwner);
        // The rectangle holds edges while this call takes a size: 160 - 10 gives a width of 150,
        // 110 - 10 a height of 100. With Arm::BeforeCreate the trap is already live during this
        // call.
        m_control = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, kControlRect.left,
                                    kControlRect.top, kControlRect.right - kControlRect.left,
                                    kControlRect.bottom - kControlRect.top, m_parent, HMENU::FromValue(kControlId),
                                    HINSTANCE(), nullptr);
        if (kind == Kind::DragList) MakeDragList(m_control);
        // The rows go in before the first RunUntilIdle, so that the first paint has items to draw
        // and later presses and keys have something to select.
        if (className == WC_LISTBOX) {
            for (const char* row : {"one", "two", "three"}) AddRow(row);
        }
        RunUntilIdle();
        // For Arm::AfterCreate, the messages of creation and first paint have gone by without
        // firing the trap; from here on a match destroys.
        m_trap.Arm();
        if (c.act) c.act(*this);
        // Lets whatever is still queued reach the parent, so that a late notification is counted
        // before the check.
        RunUntilIdle();

        m_trap.Check(c.what, m_control);
        // The window is still alive only when the trigger never came. Left in place, it would
        // share its id with the next case's control.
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
        // Looks the control up by id because m_control is assigned only when CreateWindowExA
        // returns, and so is out of date for a message sent during creation.
        m_trap.Offer(by, message, code, [this] { DestroyWindow(GetDlgItem(m_parent, kControlId)); });
    }

    std::optional<LRESULT> OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (!FromControl(m_control, message, wParam, lParam)) return std::nullopt;
        // Noted before firing, so the trigger message itself is not counted: m_fired is still
        // false here. In the other order a successful destruction would count its own trigger, and
        // m_toldAfter would be 1 instead of 0.
        m_trap.NoteToParent(m_control);
        // When DL_BEGINDRAG is the trigger, the TRUE below is still returned although the control
        // has just been destroyed, so the sender receives consent to a drag whose window is gone.
        Fire(Destroyer::Parent, message, NotificationCode(message, wParam, lParam));
        // A drag starts only when its parent says so.
        if (message == DragListMessage() && NotificationCode(message, wParam, lParam) == DL_BEGINDRAG) return TRUE;
        return std::nullopt;
    }

    HWND m_parent;
    HWND m_focusOwner;
    HWND m_control;
    Trap m_trap;
};

constexpr Destroyer kFocusOwner = Destroyer::FocusOwner;
constexpr Destroyer kParent = Destroyer::Parent;

// The cases' actions, for either fixture.
namespace act {

// The actions are templates so that one body serves both fixtures. T is deduced from the function
// pointer type of the Case being filled in.
template <class T>
void Click(T& t) {
    t.Click(t.Control(), {10, 5});
}
// The button stays down, so the control is destroyed in mid-press and no release follows from
// here.
template <class T>
void Press(T& t) {
    t.MouseDown(t.Control(), {10, 5});
}
template <class T>
void DoubleClick(T& t) {
    t.DoubleClick(t.Control(), {10, 5});
}
template <class T>
void SendClickRequest(T& t) {
    SendMessageA(t.Control(), BM_CLICK, 0, 0);
}
template <class T>
void FocusThenAway(T& t) {
    t.Focus();
    // Giving the focus to the parent makes the control send its kill-focus notification.
    SetFocus(GetParent(t.Control()));
}
// Key comes first so that it can be given explicitly, as in FocusThenKey<VK_DOWN>, while T is
// still deduced.
template <unsigned Key, class T>
void FocusThenKey(T& t) {
    t.Focus();
    t.Key(Key);
}
template <class T>
void FocusThenType(T& t) {
    t.Focus();
    // The list box rows are "one", "two" and "three", so this letter can move the selection to a
    // row that begins with it. In an edit it is ordinary text.
    t.Type("t");
}
template <class T>
void Drag(T& t) {
    // The pointer stops 7 pixels below the press and then 25 below it, which gives a drag moves to
    // report. The button is left down; DragThenDrop and DragThenEscape add the two ways to end.
    t.MouseDown(t.Control(), {10, 5});
    t.MouseMove(t.Control(), {10, 12});
    t.MouseMove(t.Control(), {10, 30});
}
template <class T>
void DragThenDrop(T& t) {
    act::Drag(t);
    t.MouseUp(t.Control(), {10, 30});
}
template <class T>
void DragThenEscape(T& t) {
    act::Drag(t);
    t.Key(VK_ESCAPE);
}
template <class T>
void TypeThenBackspace(T& t) {
    t.Focus();
    t.Type("abc");
    t.Key(VK_BACK);
}
template <class T>
void Paste(T& t) {
    // WM_PASTE goes straight to the control, so neither focus nor a key is involved, only text on
    // the clipboard.
    t.Host().SetClipboardText("pasted");
    SendMessageA(t.Control(), WM_PASTE, 0, 0);
}

}  // namespace act

// A click, Space and BM_CLICK all end in BN_CLICKED but start from different messages, so
// different calls are under way when the control goes. WM_DRAWITEM needs BS_OWNERDRAW.
TEST_F(DestroyInNotificationTest, Button) {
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
    // Without LBS_NOTIFY a list box sends its parent no LBN_ codes and those triggers would never
    // come.
    const DWORD notify = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    // LBS_HASSTRINGS makes an owner-drawn list box store the text of LB_ADDSTRING; without it the
    // row's pointer would be kept as item data.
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

// The last case is an ordinary selection change, so there the control goes during the press
// itself, with the drag-list handling around it.
TEST_F(DestroyInNotificationTest, DragList) {
    const DWORD notify = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    const UINT dragMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
    const Case cases[] = {
        {"DL_BEGINDRAG", notify, {kParent, dragMessage, DL_BEGINDRAG}, act::Drag},
        {"DL_DRAGGING", notify, {kParent, dragMessage, DL_DRAGGING}, act::Drag},
        {"DL_DROPPED", notify, {kParent, dragMessage, DL_DROPPED}, act::DragThenDrop},
        {"DL_CANCELDRAG of Escape", notify, {kParent, dragMessage, DL_CANCELDRAG}, act::DragThenEscape},
        {"LBN_SELCHANGE of the press that starts a drag", notify, {kParent, WM_COMMAND, LBN_SELCHANGE}, act::Drag},
    };
    for (const Case& c : cases) Run(WC_LISTBOX, c, Kind::DragList);
}

// No style has to ask for the EN_ codes, unlike those of a list box. The WM_CTLCOLOREDIT case is
// armed before creation because the first paint already asks for the colours.
TEST_F(DestroyInNotificationTest, Edit) {
    const DWORD style = ES_AUTOHSCROLL;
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

// What a framework window's own dispatches did, kept outside the object so
// that it can be read once the object is gone.
struct DispatchRecord {
    // Goes above 1 when one message is sent while another is being handled, as when a press moves
    // the focus.
    int running = 0;
    // Stays -1 until the object ends, so an object that never ended fails the check for 0 as well.
    int runningAtEnd = -1;  // Dispatches still running when the object ended.
};

// A framework window that counts its dispatches around its class's own
// (whose code after the base's dispatch touches the object) and notes at its
// end how many were running.
template <class Base>
class Watched : public Base {
public:
    explicit Watched(DispatchRecord& record) : m_record(record) {}
    ~Watched() override { m_record.runningAtEnd = m_record.running; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Bound before the base call, which may lead to this object's deletion. The record lives
        // in Run's frame, so the decrement afterwards reads no member. An object that ended at
        // once inside a press would note at least 1; one that ends after the outermost dispatch
        // returns notes 0.
        DispatchRecord& record = m_record;
        ++record.running;
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        --record.running;
        return result;
    }

private:
    DispatchRecord& m_record;
};

// A framework window whose messages a test's handler sees first.
class HandlerWnd : public CWnd {
public:
    using Handler = std::function<void(UINT, WPARAM, LPARAM)>;
    explicit HandlerWnd(Handler handler) : m_handler(std::move(handler)) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The handler returns nothing, so the reply to the sender, including the answer to
        // DL_BEGINDRAG, comes from CWnd's handling. That handling still runs when the handler has
        // just deleted the control.
        m_handler(message, wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    Handler m_handler;
};

class FrameworkDestroyInNotificationTest : public framework_test::FrameworkTest {
public:
    using Make = CWnd* (*)(CWnd& parent, DispatchRecord& record);
    using Action = void (*)(FrameworkDestroyInNotificationTest&);
    struct Case {
        const char* what;
        Trigger trigger;
        Action act;
    };

    // The windows are created in the body, once all members exist, because messages sent during
    // creation already reach the handlers, which use m_control and m_trap.
    FrameworkDestroyInNotificationTest() {
        m_parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 300, HWND(), HMENU());
        SetActiveWindow(m_parent);
        m_focusOwner.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 200, 200, 80, 30, m_parent, HMENU::FromValue(200));
        RunUntilIdle();
    }
    // Members end in reverse order of declaration, m_trap before m_parent. Destroying the window
    // here, which takes the focus owner's child window with it, lets the handlers run while the
    // trap still exists.
    ~FrameworkDestroyInNotificationTest() override { m_parent.DestroyWindow(); }

    void Run(Make make, const Case& c) {
        // Must outlive the object, whose destructor writes to it.
        DispatchRecord record;
        m_trap.Set(c.trigger, false);
        ::SetFocus(m_focusOwner);
        // The object belongs to this fixture: the trigger deletes it, or the delete at the end
        // does.
        m_object = make(m_parent, record);
        m_control = m_object->GetSafeHwnd();
        RunUntilIdle();
        m_trap.Arm();
        c.act(*this);
        RunUntilIdle();

        m_trap.Check(c.what, m_control);
        EXPECT_EQ(record.runningAtEnd, 0) << c.what << ": the object ended inside its own dispatch";
        // After a fired trigger this pointer is null and delete does nothing. Otherwise the object
        // has to end here, before the record leaves scope.
        delete m_object;
        m_object = nullptr;
    }

    using FrameworkTest::Host;
    void Focus() {
        ::SetFocus(m_control);
        RunUntilIdle();
    }
    HWND Control() const { return m_control; }

    template <class Wrapper>
    static Wrapper* Made(Wrapper* object, BOOL created) {
        // A failed creation is reported but does not stop the case, and the object is returned all
        // the same so that Run can delete it.
        EXPECT_TRUE(created);
        return object;
    }

private:
    void Fire(Destroyer by, UINT message, UINT code) {
        m_trap.Offer(by, message, code, [this] {
            // This runs while the object's own dispatch is still on the stack; the record shows
            // when the object really ended. Clearing the pointer keeps Run from deleting it twice.
            delete m_object;
            m_object = nullptr;
        });
    }

    void OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (!FromControl(m_control, message, wParam, lParam)) return;
        m_trap.NoteToParent(m_control);
        Fire(Destroyer::Parent, message, NotificationCode(message, wParam, lParam));
    }

    HandlerWnd m_parent{
        [this](UINT message, WPARAM wParam, LPARAM lParam) { OnParentMessage(message, wParam, lParam); }};
    HandlerWnd m_focusOwner{[this](UINT message, WPARAM, LPARAM) {
        if (message == WM_KILLFOCUS) Fire(Destroyer::FocusOwner, message, 0);
    }};
    CWnd* m_object = nullptr;
    HWND m_control;
    Trap m_trap;
};

using F = FrameworkDestroyInNotificationTest;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

template <class List>
CWnd* MakeList(CWnd& parent, DispatchRecord& record) {
    auto* list = new Watched<List>(record);
    F::Made(list, list->Create(kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kControlRect, &parent, kControlId));
    // Added through the wrapper before Run arms the trap, so that presses, keys and drags have
    // rows to act on.
    for (const char* row : {"one", "two", "three"}) list->AddString(row);
    return list;
}

CWnd* MakeButton(CWnd& parent, DispatchRecord& record) {
    auto* button = new Watched<CButton>(record);
    return F::Made(button, button->Create("OK", kChild | BS_PUSHBUTTON, kControlRect, &parent, kControlId));
}

CWnd* MakeEdit(CWnd& parent, DispatchRecord& record) {
    auto* edit = new Watched<CEdit>(record);
    return F::Made(edit, edit->Create(kChild | ES_AUTOHSCROLL, kControlRect, &parent, kControlId));
}

// Nothing here calls MakeDragList: the DL_ cases count on CSlatline sending drag messages once it
// is created.
TEST_F(FrameworkDestroyInNotificationTest, Slatline) {
    const UINT dragMessage = DragListMessage();
    const Case cases[] = {
        {"LBN_SELCHANGE of a press", {kParent, WM_COMMAND, LBN_SELCHANGE}, act::Click},
        {"LBN_SELCHANGE of a key", {kParent, WM_COMMAND, LBN_SELCHANGE}, act::FocusThenKey<VK_DOWN>},
        {"LBN_DBLCLK", {kParent, WM_COMMAND, LBN_DBLCLK}, act::DoubleClick},
        {"LBN_KILLFOCUS", {kParent, WM_COMMAND, LBN_KILLFOCUS}, act::FocusThenAway},
        {"the focus change of a press", {kFocusOwner, WM_KILLFOCUS}, act::Click},
        {"WM_DRAWITEM of a press", {kParent, WM_DRAWITEM}, act::Press},
        {"DL_BEGINDRAG", {kParent, dragMessage, DL_BEGINDRAG}, act::Drag},
        {"DL_DRAGGING", {kParent, dragMessage, DL_DRAGGING}, act::Drag},
        {"DL_DROPPED", {kParent, dragMessage, DL_DROPPED}, act::DragThenDrop},
    };
    for (const Case& c : cases) Run(&MakeList<CSlatline>, c);
}

// Repeats the deletion for the plain list box, button and edit wrappers, each with its own maker,
// by mouse, key, typing or focus loss.
TEST_F(FrameworkDestroyInNotificationTest, ControlWrappers) {
    const Case listCases[] = {
        {"LBN_SELCHANGE of a press", {kParent, WM_COMMAND, LBN_SELCHANGE}, act::Click},
        {"LBN_SELCHANGE of a key", {kParent, WM_COMMAND, LBN_SELCHANGE}, act::FocusThenKey<VK_DOWN>},
    };
    for (const Case& c : listCases) Run(&MakeList<CListBox>, c);
    const Case buttonCases[] = {
        {"BN_CLICKED of a click", {kParent, WM_COMMAND, BN_CLICKED}, act::Click},
        {"BN_CLICKED of Space", {kParent, WM_COMMAND, BN_CLICKED}, act::FocusThenKey<VK_SPACE>},
    };
    for (const Case& c : buttonCases) Run(&MakeButton, c);
    const Case editCases[] = {
        {"EN_CHANGE of typing", {kParent, WM_COMMAND, EN_CHANGE}, act::FocusThenType},
        {"EN_KILLFOCUS", {kParent, WM_COMMAND, EN_KILLFOCUS}, act::FocusThenAway},
    };
    for (const Case& c : editCases) Run(&MakeEdit, c);
}

}  // namespace
