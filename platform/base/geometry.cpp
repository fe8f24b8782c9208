// The rectangle helpers of the classic interface.
#include "platform/base/geometry.h"

#include <algorithm>
#include <climits>

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* destination, const RECT* source) {
    if (!destination || !source) return FALSE;
    *destination = *source;
    return TRUE;
}

// A null rectangle counts as empty, and so does an inverted one, such as left 10 and right 5.
BOOL IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

// Compares edges, not areas: two empty rectangles at different places are unequal, and a null on
// either side gives FALSE.
BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b; }

BOOL PtInRect(const RECT* rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    // Widened before it is negated, because -INT_MIN does not fit an int.
    rect->left = SaturatingAdd(rect->left, -static_cast<long long>(dx));
    rect->right = SaturatingAdd(rect->right, dx);
    rect->top = SaturatingAdd(rect->top, -static_cast<long long>(dy));
    rect->bottom = SaturatingAdd(rect->bottom, dy);
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    // Each edge saturates by itself, so a rectangle pushed against the limit loses width: from
    // INT_MAX - 10 to INT_MAX, moved by 5, it is 5 wide.
    rect->left = SaturatingAdd(rect->left, dx);
    rect->right = SaturatingAdd(rect->right, dx);
    rect->top = SaturatingAdd(rect->top, dy);
    rect->bottom = SaturatingAdd(rect->bottom, dy);
    return TRUE;
}

int SaturatedInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// The addition runs in long long, so an int offset cannot overflow it before the clamp.
int SaturatingAdd(int value, long long offset) { return SaturatedInt(value + offset); }

RECT RectAtSize(int x, int y, int cx, int cy) {
    return {x, y, SaturatingAdd(x, std::max(0, cx)), SaturatingAdd(y, std::max(0, cy))};
}

BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) return FALSE;
    // Built in a local first, so destination may be the same rectangle as a or b.
    const RECT result{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    // Rectangles that only touch, one ending at 10 and the other starting there, have no common
    // area.
    if (IsRectEmpty(&result)) {
        SetRectEmpty(destination);
        return FALSE;
    }
    *destination = result;
    return TRUE;
}

BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) return FALSE;
    // An empty rectangle is ignored; otherwise one at 0, 0 would stretch the union to the origin.
    if (IsRectEmpty(a)) {
        *destination = *b;
    } else if (IsRectEmpty(b)) {
        *destination = *a;
    } else {
        *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                            std::max(a->bottom, b->bottom)};
    }
    // True only when both inputs were empty; the copied edges are then cleared to zeros.
    if (IsRectEmpty(destination)) {
        SetRectEmpty(destination);
        return FALSE;
    }
    return TRUE;
}
