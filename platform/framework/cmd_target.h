// CCmdTarget: an object with a message table, the base of windows and of the
// application object.
#pragma once

#include "platform/framework/message_map.h"
#include "platform/framework/object.h"

#pragma GCC visibility push(default)

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;

    // The table of the object's own class; each table chains to its base's.
    static const framework::MessageMap kMessageMap;
    virtual const framework::MessageMap* GetMessageMap() const;

    // Runs the first ordinary entry (message, registered message, command or
    // notification) of the object's tables that matches, searching from its
    // own class to the root. TRUE = handled, stop; *pResult then holds the answer.
    BOOL DispatchTable(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Runs the reflected entry (WM_COMMAND or WM_NOTIFY) for a notification
    // code, if any. TRUE = handled.
    BOOL DispatchReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Runs the command entry for nID and nCode; TRUE = handled.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    SLATLINE_DECLARE_RUNTIME_CLASS(CCmdTarget)
};

#pragma GCC visibility pop
