// Matching messages against table entries, and calling an entry's handler
// with the message's parameters unpacked.
#include "platform/framework/message_dispatch.h"

#include "platform/framework/cmd_target.h"
#include "platform/framework/dc.h"
#include "platform/framework/message_crackers.h"
#include "platform/framework/wnd.h"

namespace framework {
namespace {

bool MatchesOrdinary(const MessageEntry& entry, UINT message, WPARAM wParam) {
    switch (entry.kind) {
        case EntryKind::Message:
            return entry.message == message;
        case EntryKind::Registered:
            return entry.registered && *entry.registered != 0 && *entry.registered == message;
        case EntryKind::Command:
            return message == WM_COMMAND && LOWORD(wParam) == entry.id && HIWORD(wParam) == entry.code;
        case EntryKind::ReflectedCommand:
            return false;
    }
    return false;
}

bool MatchesReflected(const MessageEntry& entry, UINT message, WPARAM wParam) {
    return entry.kind == EntryKind::ReflectedCommand && message == WM_COMMAND && HIWORD(wParam) == entry.code;
}

template <CrackKind K>
MemberOf<CCmdTarget, typename SignatureOf<K>::Type> Member(const Handler& handler) {
    return std::get<MemberOf<CCmdTarget, typename SignatureOf<K>::Type>>(handler);
}

LRESULT CallNoArgs(CCmdTarget& target, const Handler& handler, RawParams) {
    (target.*Member<CrackKind::NoArgs>(handler))();
    return 0;
}

LRESULT CallCreate(CCmdTarget& target, const Handler& handler, RawParams raw) {
    return (target.*Member<CrackKind::Create>(handler))(reinterpret_cast<LPCREATESTRUCT>(raw.lParam));
}

LRESULT CallNcCreate(CCmdTarget& target, const Handler& handler, RawParams raw) {
    return (target.*Member<CrackKind::NcCreate>(handler))(reinterpret_cast<LPCREATESTRUCT>(raw.lParam));
}

LRESULT CallInitDialog(CCmdTarget& target, const Handler& handler, RawParams) {
    return (target.*Member<CrackKind::InitDialog>(handler))();
}

LRESULT CallSize(CCmdTarget& target, const Handler& handler, RawParams raw) {
    const SizeParams size = UnpackSize(raw);
    (target.*Member<CrackKind::Size>(handler))(size.nType, size.cx, size.cy);
    return 0;
}

LRESULT CallMove(CCmdTarget& target, const Handler& handler, RawParams raw) {
    const MoveParams move = UnpackMove(raw);
    (target.*Member<CrackKind::Move>(handler))(move.x, move.y);
    return 0;
}

LRESULT CallKey(CCmdTarget& target, const Handler& handler, RawParams raw) {
    const KeyParams key = UnpackKey(raw);
    (target.*Member<CrackKind::Key>(handler))(key.nChar, key.nRepCnt, key.nFlags);
    return 0;
}

LRESULT CallMouse(CCmdTarget& target, const Handler& handler, RawParams raw) {
    const MouseParams mouse = UnpackMouse(raw);
    (target.*Member<CrackKind::Mouse>(handler))(mouse.nFlags, mouse.point);
    return 0;
}

LRESULT CallFocus(CCmdTarget& target, const Handler& handler, RawParams raw) {
    (target.*Member<CrackKind::Focus>(handler))(CWnd::FromHandle(UnpackFocus(raw).other));
    return 0;
}

LRESULT CallTimer(CCmdTarget& target, const Handler& handler, RawParams raw) {
    (target.*Member<CrackKind::Timer>(handler))(UnpackTimer(raw).id);
    return 0;
}

LRESULT CallQueryDragIcon(CCmdTarget& target, const Handler& handler, RawParams) {
    return ResultFromIcon((target.*Member<CrackKind::QueryDragIcon>(handler))());
}

LRESULT CallEraseBkgnd(CCmdTarget& target, const Handler& handler, RawParams raw) {
    return (target.*Member<CrackKind::EraseBkgnd>(handler))(CDC::FromHandle(UnpackErase(raw).dc));
}

LRESULT CallRaw(CCmdTarget& target, const Handler& handler, RawParams raw) {
    return (target.*Member<CrackKind::Raw>(handler))(raw.wParam, raw.lParam);
}

}  // namespace

const MessageEntry* FindEntry(const MessageMap* map, Lookup lookup, UINT message, WPARAM wParam) {
    for (; map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageEntry& entry = map->entries[i];
            const bool matches = lookup == Lookup::Ordinary ? MatchesOrdinary(entry, message, wParam)
                                                            : MatchesReflected(entry, message, wParam);
            if (matches) return &entry;
        }
    }
    return nullptr;
}

LRESULT InvokeEntry(const MessageEntry& entry, CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    const RawParams raw{wParam, lParam};
    switch (entry.crack) {
        case CrackKind::NoArgs:
            return CallNoArgs(target, entry.handler, raw);
        case CrackKind::Create:
            return CallCreate(target, entry.handler, raw);
        case CrackKind::NcCreate:
            return CallNcCreate(target, entry.handler, raw);
        case CrackKind::InitDialog:
            return CallInitDialog(target, entry.handler, raw);
        case CrackKind::Size:
            return CallSize(target, entry.handler, raw);
        case CrackKind::Move:
            return CallMove(target, entry.handler, raw);
        case CrackKind::Key:
            return CallKey(target, entry.handler, raw);
        case CrackKind::Mouse:
            return CallMouse(target, entry.handler, raw);
        case CrackKind::Focus:
            return CallFocus(target, entry.handler, raw);
        case CrackKind::Timer:
            return CallTimer(target, entry.handler, raw);
        case CrackKind::QueryDragIcon:
            return CallQueryDragIcon(target, entry.handler, raw);
        case CrackKind::EraseBkgnd:
            return CallEraseBkgnd(target, entry.handler, raw);
        case CrackKind::Raw:
            return CallRaw(target, entry.handler, raw);
        case CrackKind::None:
            return 0;
    }
    return 0;
}

}  // namespace framework
