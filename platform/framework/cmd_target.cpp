// CCmdTarget: searching an object's message tables and running an entry.
#include "platform/framework/cmd_target.h"

#include "platform/framework/message_dispatch.h"

// Turns a message into a call on the handler that an object's message tables name. Ordinary and
// reflected dispatch share one helper that searches and runs, and differ only in the lookup kind
// they give it. A command is packed into the form of WM_COMMAND and then takes the ordinary path.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CCmdTarget, CObject)

constinit const framework::MessageMap CCmdTarget::kMessageMap{nullptr, nullptr, 0};

const framework::MessageMap* CCmdTarget::GetMessageMap() const { return &CCmdTarget::kMessageMap; }

namespace {

// Every message a window object receives asks here: inlined in both callers.
[[gnu::always_inline]] inline BOOL RunFirstEntry(CCmdTarget& target, framework::Lookup lookup, UINT message,
                                                 WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const framework::MessageEntry* entry =
        framework::FindEntry(target.GetMessageMap(), lookup, message, {wParam, lParam});
    if (!entry) return FALSE;
    const LRESULT result = framework::InvokeEntry(*entry, target, wParam, lParam);
    // With no match the function has already returned, so *pResult is written only when a handler
    // ran.
    if (pResult) *pResult = result;
    return TRUE;
}

}  // namespace

BOOL CCmdTarget::DispatchTable(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return RunFirstEntry(*this, framework::Lookup::Ordinary, message, wParam, lParam, pResult);
}

BOOL CCmdTarget::DispatchReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return RunFirstEntry(*this, framework::Lookup::Reflected, message, wParam, lParam, pResult);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    // The id goes in the low word and the code in the high word: id 0x8001 with code 0 gives
    // 0x8001. The handler's answer is dropped.
    return DispatchTable(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nCode)), 0, nullptr);
}
