// Typed message tables: the crackers that unpack a message for its handler,
// the entry record, and the builders a class's table is written with:
//
//   const framework::MessageEntry CSlatline::kMessageEntries[] = {
//       OnMessage<WM_KEYDOWN>(&CSlatline::OnKeyDown),
//       OnRegistered(&WM_IPC_CTRLMSG, &CSlatline::OnCtrlMsg),
//       OnCommandId<IDC_ADDITEM>(&CSlatlineDemoDlg::OnAddItem),
//       OnNotifyId<IDC_TREE, TVN_SELCHANGEDA>(&CFolderPicker::OnSelChanged),
//       OnReflectedCommand<BN_CLICKED>(&CInPlaceButton::OnClicked),
//       OnReflectedNotify<TTN_NEEDTEXTA>(&CTip::OnNeedText),
//   };
//   SLATLINE_IMPLEMENT_MESSAGE_TABLE(CSlatline, CDragListBox)
//
// Tables are searched from the object's own class towards the root; the
// first matching entry handles the message.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <variant>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/framework/message_crackers.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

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

// A handler as the tables store it: a member of CCmdTarget.
template <class Signature>
using StoredMember = MemberOf<CCmdTarget, Signature>;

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

// The objects a cracker hands over for handles in a message (temporary
// wrappers when the window or DC has no object of its own).
CWnd* WindowObjectFromHandle(HWND hWnd);
CDC* DcObjectFromHandle(HDC hDC);

// Crackers ------------------------------------------------------------------------
// Each describes one way of unpacking a message for its handler: the handler's
// signature, the fixed messages OnMessage<> routes to it, and the call. A new
// kind is one struct here and its name in Crackers below.

struct NoArgsCracker {  // OnPaint, OnDestroy, commands.
    using Signature = void();
    static constexpr std::array kMessages{WM_DESTROY, WM_PAINT, WM_CLOSE, WM_NCDESTROY, WM_CANCELMODE, WM_MOUSELEAVE};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams) {
        (target.*handler)();
        return 0;
    }
};

struct CreateCracker {  // OnCreate, OnNcCreate (BOOL is int).
    using Signature = int(LPCREATESTRUCT);
    static constexpr std::array kMessages{WM_CREATE, WM_NCCREATE};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        return (target.*handler)(UnpackCreate(raw));
    }
};

struct InitDialogCracker {
    using Signature = BOOL();
    static constexpr std::array kMessages{WM_INITDIALOG};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams) { return (target.*handler)(); }
};

struct SizeCracker {
    using Signature = void(UINT, int, int);
    static constexpr std::array kMessages{WM_SIZE};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        const SizeParams size = UnpackSize(raw);
        (target.*handler)(size.nType, size.cx, size.cy);
        return 0;
    }
};

struct MoveCracker {
    using Signature = void(int, int);
    static constexpr std::array kMessages{WM_MOVE};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        const MoveParams move = UnpackMove(raw);
        (target.*handler)(move.x, move.y);
        return 0;
    }
};

struct KeyCracker {  // Keys and characters: (nChar, nRepCnt, nFlags).
    using Signature = void(UINT, UINT, UINT);
    static constexpr std::array kMessages{WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        const KeyParams key = UnpackKey(raw);
        (target.*handler)(key.nChar, key.nRepCnt, key.nFlags);
        return 0;
    }
};

struct MouseCracker {  // Client and non-client mouse: (nFlags or hit-test code, point).
    using Signature = void(UINT, CPoint);
    static constexpr std::array kMessages{WM_MOUSEMOVE,   WM_LBUTTONDOWN,     WM_LBUTTONUP,     WM_LBUTTONDBLCLK,
                                          WM_RBUTTONDOWN, WM_RBUTTONUP,       WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,
                                          WM_MBUTTONUP,   WM_MBUTTONDBLCLK,   WM_NCMOUSEMOVE,   WM_NCLBUTTONDOWN,
                                          WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        const MouseParams mouse = UnpackMouse(raw);
        (target.*handler)(mouse.nFlags, mouse.point);
        return 0;
    }
};

struct FocusCracker {  // The window on the other side of the focus change.
    using Signature = void(CWnd*);
    static constexpr std::array kMessages{WM_SETFOCUS, WM_KILLFOCUS};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        (target.*handler)(WindowObjectFromHandle(UnpackFocus(raw).other));
        return 0;
    }
};

struct TimerCracker {
    using Signature = void(UINT_PTR);
    static constexpr std::array kMessages{WM_TIMER};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        (target.*handler)(UnpackTimer(raw).id);
        return 0;
    }
};

struct QueryDragIconCracker {
    using Signature = HCURSOR();
    static constexpr std::array kMessages{WM_QUERYDRAGICON};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams) {
        return ResultFromIcon((target.*handler)());
    }
};

struct EraseBkgndCracker {
    using Signature = BOOL(CDC*);
    static constexpr std::array kMessages{WM_ERASEBKGND};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        return (target.*handler)(DcObjectFromHandle(UnpackErase(raw).dc));
    }
};

struct NotifyCracker {  // WM_NOTIFY entries: the header, and the result to answer.
    using Signature = void(NMHDR*, LRESULT*);
    static constexpr std::array<UINT, 0> kMessages{};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        LRESULT result = 0;
        (target.*handler)(UnpackNotify(raw), &result);
        return result;
    }
};

struct RawCracker {  // Registered and raw messages: the parameters as they come.
    using Signature = LRESULT(WPARAM, LPARAM);
    static constexpr std::array<UINT, 0> kMessages{};
    static LRESULT Call(CCmdTarget& target, StoredMember<Signature> handler, RawParams raw) {
        return (target.*handler)(raw.wParam, raw.lParam);
    }
};

// A handler bound to the cracker that calls it.
template <class Cracker>
struct Bound {
    StoredMember<typename Cracker::Signature> member;
    LRESULT Call(CCmdTarget& target, RawParams raw) const { return Cracker::Call(target, member, raw); }
};

template <class Cracker>
constexpr bool Serves(UINT message) {
    for (UINT served : Cracker::kMessages) {
        if (served == message) return true;
    }
    return false;
}

template <UINT Message, class... Kinds>
struct CrackerForImpl {
    using Type = void;
};
template <UINT Message, class First, class... Rest>
struct CrackerForImpl<Message, First, Rest...> {
    using Type = std::conditional_t<Serves<First>(Message), First, typename CrackerForImpl<Message, Rest...>::Type>;
};

// The crackers a table entry can hold: the variant of bound handlers, and the
// one cracker serving each fixed message.
template <class... Kinds>
struct CrackerSet {
    using Handler = std::variant<Bound<Kinds>...>;
    template <UINT Message>
    static constexpr int kServing = (int{Serves<Kinds>(Message)} + ...);
    template <UINT Message>
    using For = typename CrackerForImpl<Message, Kinds...>::Type;
};

using Crackers =
    CrackerSet<NoArgsCracker, CreateCracker, InitDialogCracker, SizeCracker, MoveCracker, KeyCracker, MouseCracker,
               FocusCracker, TimerCracker, QueryDragIconCracker, EraseBkgndCracker, NotifyCracker, RawCracker>;
using Handler = Crackers::Handler;

// Entries -------------------------------------------------------------------------

enum class EntryKind {
    Message,           // A fixed message number.
    Registered,        // A registered message: the number is read from a variable at dispatch.
    Command,           // WM_COMMAND with a given id and notification code.
    Notify,            // WM_NOTIFY from a given control id with a given code.
    ReflectedCommand,  // A control's own WM_COMMAND notification, reflected back from its parent.
    ReflectedNotify,   // A control's own WM_NOTIFY notification, reflected back from its parent.
};

struct MessageEntry {
    EntryKind kind = EntryKind::Message;
    UINT message = 0;
    const UINT* registered = nullptr;
    UINT id = 0;
    UINT code = 0;
    Handler handler;
};

class FixedIndex;  // message_dispatch.h

// One class's table, chained to its base class's. The index of the chain's
// fixed-message entries is made at the chain's first lookup and kept here.
struct MessageMap {
    const MessageMap* base = nullptr;
    const MessageEntry* entries = nullptr;
    std::size_t count = 0;
    mutable const FixedIndex* fixedIndex = nullptr;
};

// Unpacks the parameters and calls the entry's handler on target; answers
// the handler's result as the message's result (0 for void handlers).
LRESULT InvokeEntry(const MessageEntry& entry, CCmdTarget& target, WPARAM wParam, LPARAM lParam);

// An entry calling handler through Cracker, after checking its signature.
template <class Cracker, class Pmf>
constexpr MessageEntry MakeEntry(EntryKind kind, UINT message, const UINT* registered, UINT id, UINT code,
                                 Pmf handler) {
    using Traits = MemberTraits<Pmf>;
    static_assert(Traits::kIsMember, "a message handler must be a member function");
    static_assert(std::is_same_v<typename Traits::Signature, typename Cracker::Signature>,
                  "the handler's signature does not match what this message's cracker passes");
    static_assert(std::is_base_of_v<CCmdTarget, typename Traits::Class>,
                  "a message handler must belong to a class derived from CCmdTarget");
    using Stored = StoredMember<typename Cracker::Signature>;
    return MessageEntry{
        kind, message, registered,
        id,   code,    Handler{std::in_place_type<Bound<Cracker>>, Bound<Cracker>{static_cast<Stored>(handler)}}};
}

}  // namespace framework

// Entry builders ------------------------------------------------------------------

// A fixed message, its parameters unpacked into the classic handler
// arguments (OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags), ...).
template <UINT Message, class Pmf>
constexpr framework::MessageEntry OnMessage(Pmf handler) {
    static_assert(framework::Crackers::kServing<Message> == 1, "no cracker for this message: use OnRawMessage");
    return framework::MakeEntry<framework::Crackers::For<Message>>(framework::EntryKind::Message, Message, nullptr, 0,
                                                                   0, handler);
}

// Any fixed message, handled as LRESULT (WPARAM, LPARAM).
template <UINT Message, class Pmf>
constexpr framework::MessageEntry OnRawMessage(Pmf handler) {
    return framework::MakeEntry<framework::RawCracker>(framework::EntryKind::Message, Message, nullptr, 0, 0, handler);
}

// A registered message: the entry keeps the address of the variable that
// holds the number and reads it when a message arrives, so static
// initialisation order does not matter. Handler: LRESULT (WPARAM, LPARAM).
template <class Pmf>
constexpr framework::MessageEntry OnRegistered(const UINT* number, Pmf handler) {
    return framework::MakeEntry<framework::RawCracker>(framework::EntryKind::Registered, 0, number, 0, 0, handler);
}

// WM_COMMAND with control or command id Id and notification code Code (0 for
// a button click, a menu or accelerator command). Handler: void ().
template <UINT Id, UINT Code = 0, class Pmf>
constexpr framework::MessageEntry OnCommandId(Pmf handler) {
    return framework::MakeEntry<framework::NoArgsCracker>(framework::EntryKind::Command, WM_COMMAND, nullptr, Id, Code,
                                                          handler);
}

// WM_NOTIFY from the child with control id Id carrying notification Code.
// Handler: void (NMHDR* header, LRESULT* pResult); *pResult starts at 0 and
// is the message's answer.
template <UINT Id, UINT Code, class Pmf>
constexpr framework::MessageEntry OnNotifyId(Pmf handler) {
    return framework::MakeEntry<framework::NotifyCracker>(framework::EntryKind::Notify, WM_NOTIFY, nullptr, Id, Code,
                                                          handler);
}

// A control's own notification Code (BN_CLICKED, EN_CHANGE, ...) that its
// parent reflects back to it; the parent's command handling then never sees
// it. Handler: void ().
template <UINT Code, class Pmf>
constexpr framework::MessageEntry OnReflectedCommand(Pmf handler) {
    return framework::MakeEntry<framework::NoArgsCracker>(framework::EntryKind::ReflectedCommand, WM_COMMAND, nullptr,
                                                          0, Code, handler);
}

// A control's own WM_NOTIFY with code Code that its parent reflects back to
// it; the parent's notification handling then never sees it. Handler: void
// (NMHDR* header, LRESULT* pResult), as for OnNotifyId.
template <UINT Code, class Pmf>
constexpr framework::MessageEntry OnReflectedNotify(Pmf handler) {
    return framework::MakeEntry<framework::NotifyCracker>(framework::EntryKind::ReflectedNotify, WM_NOTIFY, nullptr, 0,
                                                          Code, handler);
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

#pragma GCC visibility pop
