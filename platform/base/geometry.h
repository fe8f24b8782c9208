// Rectangles, points and sizes: the plain records the classic interface passes
// (right and bottom exclusive) and the value classes the framework offers.
#pragma once

#include "platform/base/types.h"

#pragma GCC visibility push(default)

// Holds coordinates in plain records whose fields start at zero, and layers value classes over
// them by inheritance. CPoint, CSize and CRect add no data, so each passes where its record is
// expected and can be made back from one. CRect's setting, moving and combining methods forward to
// the free functions with this as the rectangle, so both interfaces follow the same rules.
struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    // Compares the four edges, so two empty rectangles with different edges are unequal.
    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* destination, const RECT* source);
// Empty means no area: width or height not positive.
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
// left <= x < right and top <= y < bottom.
BOOL PtInRect(const RECT* rect, POINT point);
// Both saturate at the int limits.
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
// Both answer FALSE and leave an empty rectangle when the result has no area.
BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b);

// Window and point arithmetic saturates at the int limits instead of
// wrapping (or overflowing, which is undefined): a window may be placed
// anywhere in the int range.
int SaturatedInt(long long value);
// value + offset, saturated.
int SaturatingAdd(int value, long long offset);
// The rectangle at (x, y) of width cx and height cy (a negative one is 0),
// its far edges saturated, so that its width and height fit an int.
RECT RectAtSize(int x, int y, int cx, int cy);

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : POINT{px, py} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    // A point packed into a message parameter (signed low and high words).
    explicit constexpr CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}
    // Changes this point, while + and - leave both operands alone and return a new one.
    void Offset(int dx, int dy) { x += dx, y += dy; }
    CPoint operator+(const CPoint& other) const { return {x + other.x, y + other.y}; }
    CPoint operator-(const CPoint& other) const { return {x - other.x, y - other.y}; }
};

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
};

class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    // The far edges are sums, one past the last covered position: (10, 20) with size 30 by 40
    // gives {10, 20, 40, 60}.
    constexpr CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    // Not clamped: the result is negative when right lies left of left.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    // This corner is exclusive, so PtInRect answers FALSE for it.
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // The :: is needed because inside the class the plain name finds the member, which hides the
    // free function.
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: {5, 5, 5, 9} is empty but not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
    void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
    void SetRectEmpty() { ::SetRectEmpty(this); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT by) { ::OffsetRect(this, by.x, by.y); }
    // This rectangle may itself be a or b; the free function reads both before it writes.
    BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

    // Lets a CRect be passed without & to functions that take a RECT pointer; they then work on
    // this object in place.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};

#pragma GCC visibility pop
