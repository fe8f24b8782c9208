// Typed message tables: the entry record, the handler signatures each
// message's cracker calls, and the builders a class's table is written with:
//
//   const framework::MessageEntry CSlatline::kMessageEntries[] = {
//       OnMessage<WM_KEYDOWN>(&CSlatline::OnKeyDown),
//       OnRegistered(&WM_IPC_CTRLMSG, &CSlatline::OnCtrlMsg),
//       OnCommandId<IDC_ADDITEM>(&CSlatlineDemoDlg::OnAddItem),
//       OnReflectedCommand<BN_CLICKED>(&CInPlaceButton::OnClicked),
//   };
//   SLATLINE_IMPLEMENT_MESSAGE_TABLE(CSlatline, CDragListBox)
//
// Tables are searched from the object's own class towards the root; the
// first matching entry handles the message.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <variant>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/user/user.h"

class CCmdTarget;
class CWnd;
class CDC;

namespace framework {

// A handler's member-function type, with the class it belongs to.
template <class T, class Signature>
struct MemberOfImpl;
template <class T, class R, class... A>
struct MemberOfImpl<T, R(A...)> {
    using Type = R (T::*)(A...);
};
template <class T, class Signature>
using MemberOf = typename MemberOfImpl<T, Signature>::Type;

// The class and signature of a member-function pointer.
template <class Pmf>
struct MemberTraits {
    static constexpr bool kIsMember = false;
};
template <class T, class R, class... A>
struct MemberTraits<R (T::*)(A...)> {
    static constexpr bool kIsMember = true;
    using Class = T;
    using Signature = R(A...);
};

// The signatures handlers may have, each stored as a member of CCmdTarget.
// BOOL is int, so OnCreate and OnNcCreate share one.
using Handler = std::variant<MemberOf<CCmdTarget, void()>,                    // OnPaint, commands
                             MemberOf<CCmdTarget, int(LPCREATESTRUCT)>,       // OnCreate, OnNcCreate
                             MemberOf<CCmdTarget, BOOL()>,                    // OnInitDialog
                             MemberOf<CCmdTarget, void(UINT, int, int)>,      // OnSize
                             MemberOf<CCmdTarget, void(int, int)>,            // OnMove
                             MemberOf<CCmdTarget, void(UINT, UINT, UINT)>,    // keys, characters
                             MemberOf<CCmdTarget, void(UINT, CPoint)>,        // mouse, non-client mouse
                             MemberOf<CCmdTarget, void(CWnd*)>,               // focus
                             MemberOf<CCmdTarget, void(UINT_PTR)>,            // OnTimer
                             MemberOf<CCmdTarget, HCURSOR()>,                 // OnQueryDragIcon
                             MemberOf<CCmdTarget, BOOL(CDC*)>,                // OnEraseBkgnd
                             MemberOf<CCmdTarget, LRESULT(WPARAM, LPARAM)>>;  // registered, raw

// How a message's parameters are unpacked for its handler.
enum class CrackKind {
    None,
    NoArgs,
    Create,
    NcCreate,
    InitDialog,
    Size,
    Move,
    Key,
    Mouse,
    Focus,
    Timer,
    QueryDragIcon,
    EraseBkgnd,
    Raw,
};

// The handler signature each kind of unpacking calls.
template <CrackKind K>
struct SignatureOf;
template <>
struct SignatureOf<CrackKind::NoArgs> {
    using Type = void();
};
template <>
struct SignatureOf<CrackKind::Create> {
    using Type = int(LPCREATESTRUCT);
};
template <>
struct SignatureOf<CrackKind::NcCreate> {
    using Type = BOOL(LPCREATESTRUCT);
};
template <>
struct SignatureOf<CrackKind::InitDialog> {
    using Type = BOOL();
};
template <>
struct SignatureOf<CrackKind::Size> {
    using Type = void(UINT, int, int);
};
template <>
struct SignatureOf<CrackKind::Move> {
    using Type = void(int, int);
};
template <>
struct SignatureOf<CrackKind::Key> {
    using Type = void(UINT, UINT, UINT);
};
template <>
struct SignatureOf<CrackKind::Mouse> {
    using Type = void(UINT, CPoint);
};
template <>
struct SignatureOf<CrackKind::Focus> {
    using Type = void(CWnd*);
};
template <>
struct SignatureOf<CrackKind::Timer> {
    using Type = void(UINT_PTR);
};
template <>
struct SignatureOf<CrackKind::QueryDragIcon> {
    using Type = HCURSOR();
};
template <>
struct SignatureOf<CrackKind::EraseBkgnd> {
    using Type = BOOL(CDC*);
};
template <>
struct SignatureOf<CrackKind::Raw> {
    using Type = LRESULT(WPARAM, LPARAM);
};

enum class EntryKind {
    Message,           // A fixed message number.
    Registered,        // A registered message: the number is read from a variable at dispatch.
    Command,           // WM_COMMAND with a given id and notification code.
    ReflectedCommand,  // A control's own WM_COMMAND notification, reflected back from its parent.
};

struct MessageEntry {
    EntryKind kind = EntryKind::Message;
    UINT message = 0;
    const UINT* registered = nullptr;
    UINT id = 0;
    UINT code = 0;
    CrackKind crack = CrackKind::None;
    Handler handler;
};

// One class's table, chained to its base class's.
struct MessageMap {
    const MessageMap* base = nullptr;
    const MessageEntry* entries = nullptr;
    std::size_t count = 0;
};

// Unpacks the parameters and calls the entry's handler on target; answers
// the handler's result as the message's result (0 for void handlers).
LRESULT InvokeEntry(const MessageEntry& entry, CCmdTarget& target, WPARAM wParam, LPARAM lParam);

// Which cracker a fixed message number uses.
constexpr CrackKind CrackKindOf(UINT message) {
    switch (message) {
        case WM_DESTROY:
        case WM_PAINT:
        case WM_CLOSE:
        case WM_NCDESTROY:
        case WM_CANCELMODE:
        case WM_MOUSELEAVE:
            return CrackKind::NoArgs;
        case WM_CREATE:
            return CrackKind::Create;
        case WM_NCCREATE:
            return CrackKind::NcCreate;
        case WM_INITDIALOG:
            return CrackKind::InitDialog;
        case WM_SIZE:
            return CrackKind::Size;
        case WM_MOVE:
            return CrackKind::Move;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
            return CrackKind::Key;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP:
            return CrackKind::Mouse;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return CrackKind::Focus;
        case WM_TIMER:
            return CrackKind::Timer;
        case WM_QUERYDRAGICON:
            return CrackKind::QueryDragIcon;
        case WM_ERASEBKGND:
            return CrackKind::EraseBkgnd;
        default:
            return CrackKind::None;
    }
}

// The handler stored as a CCmdTarget member, after checking its signature.
template <class Signature, class Pmf>
constexpr Handler MakeHandler(Pmf handler) {
    using Traits = MemberTraits<Pmf>;
    static_assert(Traits::kIsMember, "a message handler must be a member function");
    static_assert(std::is_same_v<typename Traits::Signature, Signature>,
                  "the handler's signature does not match what this message's cracker passes");
    static_assert(std::is_base_of_v<CCmdTarget, typename Traits::Class>,
                  "a message handler must belong to a class derived from CCmdTarget");
    using Stored = MemberOf<CCmdTarget, Signature>;
    return Handler{std::in_place_type<Stored>, static_cast<Stored>(handler)};
}

template <CrackKind K, class Pmf>
constexpr MessageEntry MakeEntry(EntryKind kind, UINT message, const UINT* registered, UINT id, UINT code,
                                 Pmf handler) {
    return MessageEntry{kind, message, registered, id, code, K, MakeHandler<typename SignatureOf<K>::Type>(handler)};
}

}  // namespace framework

// Entry builders ------------------------------------------------------------------

// A fixed message, its parameters unpacked into the classic handler
// arguments (OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags), ...).
template <UINT Message, class Pmf>
constexpr framework::MessageEntry OnMessage(Pmf handler) {
    constexpr framework::CrackKind kind = framework::CrackKindOf(Message);
    static_assert(kind != framework::CrackKind::None, "no cracker for this message: use OnRawMessage");
    return framework::MakeEntry<kind>(framework::EntryKind::Message, Message, nullptr, 0, 0, handler);
}

// Any fixed message, handled as LRESULT (WPARAM, LPARAM).
template <UINT Message, class Pmf>
constexpr framework::MessageEntry OnRawMessage(Pmf handler) {
    return framework::MakeEntry<framework::CrackKind::Raw>(framework::EntryKind::Message, Message, nullptr, 0, 0,
                                                           handler);
}

// A registered message: the entry keeps the address of the variable that
// holds the number and reads it when a message arrives, so static
// initialisation order does not matter. Handler: LRESULT (WPARAM, LPARAM).
template <class Pmf>
constexpr framework::MessageEntry OnRegistered(const UINT* number, Pmf handler) {
    return framework::MakeEntry<framework::CrackKind::Raw>(framework::EntryKind::Registered, 0, number, 0, 0, handler);
}

// WM_COMMAND with control or command id Id and notification code Code (0 for
// a button click, a menu or accelerator command). Handler: void ().
template <UINT Id, UINT Code = 0, class Pmf>
constexpr framework::MessageEntry OnCommandId(Pmf handler) {
    return framework::MakeEntry<framework::CrackKind::NoArgs>(framework::EntryKind::Command, WM_COMMAND, nullptr, Id,
                                                              Code, handler);
}

// A control's own notification Code (BN_CLICKED, EN_CHANGE, ...) that its
// parent reflects back to it; the parent's command handling then never sees
// it. Handler: void ().
template <UINT Code, class Pmf>
constexpr framework::MessageEntry OnReflectedCommand(Pmf handler) {
    return framework::MakeEntry<framework::CrackKind::NoArgs>(framework::EntryKind::ReflectedCommand, WM_COMMAND,
                                                              nullptr, 0, Code, handler);
}

// Table declaration and definition ------------------------------------------------

// Declares a class's message table and its accessor. Place it last in the
// class: it opens a public section.
#define SLATLINE_DECLARE_MESSAGE_TABLE()                      \
public:                                                       \
    static const ::framework::MessageEntry kMessageEntries[]; \
    static const ::framework::MessageMap kMessageMap;         \
    const ::framework::MessageMap* GetMessageMap() const override;

// Defines theClass's table, chained to baseClass's, after the definition of
// theClass::kMessageEntries in the same .cpp file.
#define SLATLINE_IMPLEMENT_MESSAGE_TABLE(theClass, baseClass)                                                         \
    constinit const ::framework::MessageMap theClass::kMessageMap{&baseClass::kMessageMap, theClass::kMessageEntries, \
                                                                  std::size(theClass::kMessageEntries)};              \
    const ::framework::MessageMap* theClass::GetMessageMap() const { return &theClass::kMessageMap; }
