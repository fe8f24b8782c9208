// CToolTipCtrl: a tool-tip popup owned by a window.
#pragma once

#include "platform/controls/api/tool_tip.h"
#include "platform/framework/wnd.h"

#pragma GCC visibility push(default)

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl() = default;

    // Creates the tool-tip popup (WS_POPUP | dwStyle) owned by pParentWnd.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    using CWnd::Create;

    void Activate(BOOL bActivate);
    // A tool for a rectangle of pWnd (ids from 1) whose text is lpszText, or
    // LPSTR_TEXTCALLBACK to ask for it by TTN_NEEDTEXT.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    void RelayEvent(LPMSG lpMsg);
    int GetToolCount() const;
    void Pop();

    SLATLINE_DECLARE_RUNTIME_CLASS(CToolTipCtrl)
};

#pragma GCC visibility pop
