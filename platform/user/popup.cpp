// Popups: the one rule that makes a top-level window a popup, and the host
// surface that is made, of that kind, when the window is first shown.
#include "platform/user/popup.h"

namespace user {

namespace {

bool HasPopupStyles(const Window& window) {
    const bool borderless = (window.style & WS_POPUP) && (window.style & WS_CAPTION) != WS_CAPTION;
    return borderless && (window.exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
}

}  // namespace

bool IsPopup(const Window& window) {
    if (window.IsChild()) return false;
    if (window.hostSurface) return window.surfaceKind == host::SurfaceKind::Popup;
    return HasPopupStyles(window);
}

void AttachHostSurface(WindowManager& manager, Window& window) {
    if (window.IsChild() || window.hostSurface) return;
    host::SurfaceParams params;
    params.kind = HasPopupStyles(window) ? host::SurfaceKind::Popup : host::SurfaceKind::Window;
    params.screenBounds = window.rect;
    params.title = window.text;
    window.surfaceKind = params.kind;
    window.hostSurface = manager.Host().CreateSurface(params);
    if (auto lender = manager.Host().PixelLenderFor(window.hostSurface)) window.surface->DrawInto(std::move(lender));
}

}  // namespace user
