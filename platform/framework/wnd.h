// CWnd: a window object. It owns a window handle once attached (created,
// subclassed or attached), receives the window's messages through its message
// table, reflects children's notifications back to them, and wraps the
// window calls the application makes.
//
// The class spans a few files by concern: wnd.cpp (attachment, lifetime,
// temporary wrappers), wnd_dispatch.cpp (the procedure link, WindowProc,
// Default, the current message), wnd_reflect.cpp (commands, notifications and
// reflection to children), wnd_pretranslate.cpp (the pre-translate walk),
// wnd_calls.cpp (the wrappers of window calls).
#pragma once

#include <new>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/framework/cmd_target.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

class CDC;
class CFont;
class CDataExchange;

class CWnd : public CCmdTarget {
public:
    CWnd();
    // Destroys the window the object still holds (a created or subclassed
    // one); a temporary wrapper leaves its window alone.
    ~CWnd() override;
    // Deleting an object from inside one of its own dispatches (its parent
    // reacting to a notification, say) destroys its window at once, but the
    // object lives on until the outermost dispatch to it returns: the code
    // that sent the notification goes on with a live object whose window is
    // gone, so no handler needs a guard of its own.
    void operator delete(CWnd* wnd, std::destroying_delete_t);

    HWND m_hWnd;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Handles and objects -------------------------------------------------------------

    // The object of a window: its permanent object when one is attached,
    // otherwise a temporary wrapper that the platform instance keeps and frees
    // after the window is gone. Null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object attached to a window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Attaches the object to a window without taking over its messages.
    // FALSE when the object already has a window or the window has an object.
    BOOL Attach(HWND hWndNew);
    // Takes the object off its window (and its messages, when subclassed);
    // answers the window, which lives on.
    HWND Detach();

    // Creation and destruction ----------------------------------------------------

    // Creates a window of lpszClassName (null: the framework's plain window
    // class). PreCreateWindow may change the record first; then the object
    // receives the window's messages from WM_NCCREATE on, and PreSubclassWindow
    // runs just before WM_CREATE. FALSE when PreCreateWindow refuses or the
    // window is not created.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();

    // Called before the window is created; TRUE lets the creation go on.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called with m_hWnd set, just before the object takes over the window's
    // messages (subclassing), or just before WM_CREATE of a window it creates.
    virtual void PreSubclassWindow();
    // Called after the window's last message (WM_NCDESTROY), once the object
    // is off the window.
    virtual void PostNcDestroy();

    // Takes over an existing window's messages: PreSubclassWindow runs first,
    // then the framework's link goes on top of the window's procedure chain.
    BOOL SubclassWindow(HWND hWnd);
    // SubclassWindow on the parent's child with control id nID.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Removes the framework's link and the object from the window; answers the
    // window.
    HWND UnsubclassWindow();

    // Messages --------------------------------------------------------------------

    // The message being handled (the innermost one while sends nest), its pt
    // and time read from GetMessagePos and GetMessageTime. Outside any
    // dispatch: a record with no window and message 0.
    static const MSG* GetCurrentMessage();
    // Passes the message being handled to the next procedure of the window's
    // chain, with the same arguments; answers its result.
    LRESULT Default();

    // Every message sent to the window arrives here; the default runs
    // OnWndMsg (for the messages it may handle) and, when nothing handles
    // it, DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Commands, notifications, reflection to children, then the message
    // tables. TRUE = handled, *pResult holds the answer. Not virtual: WindowProc
    // passes it only the messages it may handle, and a class that wants to
    // see every message overrides WindowProc.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's processing below the framework: the next procedure of the
    // chain (or the window manager's default for an attached-only window).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // WM_COMMAND: a control's notification is first reflected to the control's
    // object; then the command entries of the tables. TRUE = handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflected to the sender's object first, then the
    // notification entries of the tables (by the sender's id and the code).
    // TRUE = handled, *pResult holds the answer.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification the parent reflects to this child (owner-draw requests,
    // control notifications, WM_NOTIFY, colour requests, the drag-list
    // message). The default runs the reflected entries of the child's own
    // tables. TRUE = handled here and the parent stops, answering *pResult.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Called by every modal loop before a message is translated and
    // dispatched; TRUE consumes it. The default consumes nothing.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers the message to PreTranslateMessage of each window object from the
    // message's window up to hWndStop (or to the first top-level window);
    // TRUE as soon as one consumes it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Dialog data exchange -----------------------------------------------------------

    // Runs DoDataExchange: FALSE puts data into the controls, TRUE reads and
    // validates it. FALSE when the exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Window calls ------------------------------------------------------------------

    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL ShowWindow(int nCmdShow);
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);

    // The window that had the focus (a temporary object when it has none of
    // its own), null when none had it.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    // A DC of the client area, released with ReleaseDC.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void SetRedraw(BOOL bRedraw = TRUE);

    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    int GetWindowTextLength() const;

    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Changes the style bits; with nFlags set, then SetWindowPos(SWP_NOSIZE |
    // SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags). FALSE (and no
    // SetWindowPos) when the style does not change.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Default handlers --------------------------------------------------------------
    // Each passes the message on (Default), for handlers that call the base.

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    // For a class whose window another call creates (a dialog): the next
    // window created receives its messages through this object from its first
    // message on, with PreSubclassWindow just before WM_CREATE.
    void ExpectCreatedWindow();
    // Ends ExpectCreatedWindow after the creating call; TRUE when the object
    // now holds hWnd.
    BOOL EndExpectCreatedWindow(HWND hWnd);

private:
    enum class Ownership {
        NoWindow,   // No window.
        Attached,   // Attach: the object names the window, its messages do not come here.
        Linked,     // Created or subclassed: the framework's link delivers the messages.
        Temporary,  // A wrapper the platform instance keeps for a window without an object.
    };

    // One dispatch to the object: a message through its link, a notification
    // reflected to it, a message offered to its pre-translation. The last one
    // to end frees an object deleted meanwhile.
    class DispatchScope {
    public:
        explicit DispatchScope(CWnd& wnd) : m_wnd(wnd) { ++m_wnd.m_nDispatches; }
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        CWnd& m_wnd;
    };
    static void Free(CWnd* wnd);
    // Destroys the window the object holds, or lets go of one that refuses to go.
    void LetGoOfWindow();

    void AttachHandle(HWND hWnd, Ownership ownership);
    void ReleaseHandle();
    // The framework's link in a window's procedure chain; refData is the object.
    static LRESULT LinkProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR idSubclass,
                            DWORD_PTR refData);
    LRESULT ReceiveLinked(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ReceiveAtEdge(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void FinishDestroyed();
    BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    HWND ReflectionTarget(UINT message, WPARAM wParam, LPARAM lParam) const;

    Ownership m_ownership = Ownership::NoWindow;
    bool m_bPreSubclassPending = false;  // A window being created: PreSubclassWindow runs before WM_CREATE.
    bool m_bInDataExchange = false;      // Control notifications are not dispatched during UpdateData.
    int m_nDispatches = 0;               // Dispatches to the object running now.
    bool m_bDeletePending = false;       // Deleted inside a dispatch: freed when the last one ends.

    SLATLINE_DECLARE_RUNTIME_CLASS(CWnd)
};

#pragma GCC visibility pop
