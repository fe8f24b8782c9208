// CWnd: attaching objects to windows, creating and destroying windows, and the
// temporary wrappers of windows without an object.
#include "platform/framework/wnd.h"

#include <memory>

#include "platform/framework/platform.h"
#include "platform/framework/state.h"
#include "platform/framework/wnd_link.h"

using framework::kWindowLinkId;
using framework::kWindowObjectProperty;

// Ties a window object to a window handle and unties it again. The object's side of the tie is
// m_hWnd and m_ownership, the window's side is a property naming the object; AttachHandle and
// ReleaseHandle change both together. Creation arms a link for the next window made,
// SubclassWindow puts the same link on an existing window, and Attach adds no link. Deleting an
// object that is inside a dispatch destroys its window at once but frees the memory later.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd() { LetGoOfWindow(); }

void CWnd::LetGoOfWindow() {
    if (m_ownership == Ownership::Temporary || !m_hWnd) return;
    // The qualified call skips overrides of DestroyWindow, so a postponed delete, where the
    // derived object is still whole, acts as the destructor does. Attached windows are destroyed
    // too: Detach first to keep one.
    CWnd::DestroyWindow();
    if (m_hWnd) ReleaseHandle();  // The window refused to go: no message may reach this object again.
}

// A destroying delete gets the object before its destructor has run, which is what lets the
// destructor wait.
void CWnd::operator delete(CWnd* wnd, std::destroying_delete_t) {
    if (wnd->m_nDispatches == 0) return Free(wnd);
    if (wnd->m_bDeletePending) return;  // Its PostNcDestroy deleted it again, while it went.
    wnd->m_bDeletePending = true;
    wnd->LetGoOfWindow();
}

void CWnd::Free(CWnd* wnd) {
    // The destructor is virtual, so derived parts go too; the global delete then avoids
    // re-entering the class's own operator.
    wnd->~CWnd();
    ::operator delete(wnd);
}

CWnd::DispatchScope::~DispatchScope() {
    // With two nested dispatches, a delete in the inner one leaves the object alive as the count
    // drops from 2 to 1; the outer scope takes it to 0 and frees it. Nothing may touch the object
    // after that.
    if (--m_wnd.m_nDispatches == 0 && m_wnd.m_bDeletePending) Free(&m_wnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) return nullptr;
    return static_cast<CWnd*>(GetPropA(hWnd, kWindowObjectProperty));
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!IsWindow(hWnd)) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd)) return permanent;
    // The lambda runs only when no wrapper is kept for this handle value, so repeated calls answer
    // the same wrapper.
    return framework::State::Current().TemporaryFor<CWnd>(framework::TempKind::Window, hWnd.Value(), [hWnd] {
        auto wrapper = std::make_unique<CWnd>();
        wrapper->AttachHandle(hWnd, Ownership::Temporary);
        return wrapper;
    });
}

void CWnd::AttachHandle(HWND hWnd, Ownership ownership) {
    m_hWnd = hWnd;
    m_ownership = ownership;
    // A temporary wrapper sets no property, so FromHandlePermanent does not find it and a real
    // object can still attach.
    if (ownership == Ownership::Temporary) return;
    SetPropA(hWnd, kWindowObjectProperty, this);
    framework::State::Current().DropTemporary(framework::TempKind::Window, hWnd.Value());
}

void CWnd::ReleaseHandle() {
    if (m_ownership == Ownership::Linked) RemoveWindowSubclass(m_hWnd, &CWnd::LinkProc, kWindowLinkId);
    if (m_ownership != Ownership::Temporary && GetPropA(m_hWnd, kWindowObjectProperty) == this) {
        RemovePropA(m_hWnd, kWindowObjectProperty);
    }
    // Cleared last, because the removals above need the handle and the ownership.
    m_hWnd = nullptr;
    m_ownership = Ownership::NoWindow;
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (m_hWnd || !IsWindow(hWndNew) || FromHandlePermanent(hWndNew)) return FALSE;
    AttachHandle(hWndNew, Ownership::Attached);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd) ReleaseHandle();
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
    // Attached, not Linked, until the link is really in place: the failure path below then has no
    // link to remove.
    AttachHandle(hWnd, Ownership::Attached);
    PreSubclassWindow();
    if (m_hWnd != hWnd) return FALSE;  // PreSubclassWindow destroyed or detached the window.
    if (!SetWindowSubclass(hWnd, &CWnd::LinkProc, kWindowLinkId, reinterpret_cast<DWORD_PTR>(this))) {
        ReleaseHandle();
        return FALSE;
    }
    m_ownership = Ownership::Linked;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    HWND control = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // A rect of (10, 20, 110, 70) becomes position 10, 20 and size 100 by 50. The control id
    // travels in the menu argument.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : HWND(), HMENU::FromValue(nID), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName ? lpszClassName : framework::kPlainWindowClass;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = GetModuleHandleA(nullptr);
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) return FALSE;

    // Armed only after PreCreateWindow, since the link goes to the next window created, which
    // could be one an override makes.
    ExpectCreatedWindow();
    HWND hWnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    return EndExpectCreatedWindow(hWnd);
}

void CWnd::ExpectCreatedWindow() {
    // The link arrives with the window's first message and attaches the object then.
    m_bPreSubclassPending = true;
    SetCreationSubclass(&CWnd::LinkProc, kWindowLinkId, reinterpret_cast<DWORD_PTR>(this));
}

BOOL CWnd::EndExpectCreatedWindow(HWND hWnd) {
    SetCreationSubclass(nullptr, 0, 0);  // Still pending when the creation failed before any window existed.
    m_bPreSubclassPending = false;
    // A valid handle is not enough: the object may have been taken off the window during creation.
    return hWnd && m_hWnd == hWnd;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    // Kept in a local because a linked object can lose m_hWnd while the window is being destroyed.
    HWND hWnd = m_hWnd;
    const BOOL destroyed = ::DestroyWindow(hWnd);
    // An object that was only attached sees no WM_NCDESTROY; let it go here.
    if (m_hWnd == hWnd && !IsWindow(hWnd)) FinishDestroyed();
    return destroyed;
}

// Overrides edit the record in place; CreateEx passes the edited fields to the creating call.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}
