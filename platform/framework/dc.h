// CDC: a device context object and the drawing calls made through it. It
// owns a DC it created (CreateCompatibleDC) and deletes it when destroyed;
// CPaintDC, CClientDC and CWindowDC give their DCs back instead.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/framework/handle_wrapper.h"
#include "platform/gdi/gdi.h"

#pragma GCC visibility push(default)

using LPTEXTMETRIC = TEXTMETRICA*;

class CGdiObject;
class CBrush;
class CPen;
class CFont;
class CBitmap;
class CRgn;

class CDC : public framework::HandleWrapper<CDC, HDC> {
public:
    CDC() = default;
    // Deletes the DC it holds; a temporary wrapper deletes nothing.
    ~CDC() override;

    HDC m_hDC;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    // A temporary wrapper for a DC, kept by the platform instance and freed
    // after the DC is gone; null for a null handle.
    static CDC* FromHandle(HDC hDC);

    // A memory DC compatible with pDC (null: with the screen).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Objects ------------------------------------------------------------------------
    // Each answers the object that was selected, as a temporary wrapper.

    CGdiObject* SelectStockObject(int nIndex);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // Selecting a region sets the clip region; answers its kind.
    int SelectObject(CRgn* pRgn);
    // A copy of the region becomes the clip region; null removes it.
    int SelectClipRgn(CRgn* pRgn);
    int IntersectClipRect(LPCRECT lpRect);
    int ExcludeClipRect(LPCRECT lpRect);
    int GetClipBox(LPRECT lpRect) const;

    // Attributes ----------------------------------------------------------------------

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetROP2(int nDrawMode);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetBrushOrg(int x, int y);
    int GetDeviceCaps(int nIndex) const;

    // Drawing -------------------------------------------------------------------------

    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Fills with a solid colour; the DC's background colour is left alone.
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    void DrawFocusRect(LPCRECT lpRect);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(LPCRECT lpRect);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

    // Text ----------------------------------------------------------------------------

    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;

    // An 8x8 checkerboard pattern brush (alternate pixels set), made once per
    // platform instance and freed with it. Not to be deleted.
    static CBrush* GetHalftoneBrush();

private:
    friend class framework::HandleWrapper<CDC, HDC>;
    static HDC& Held(CDC& dc) { return dc.m_hDC; }

    SLATLINE_DECLARE_RUNTIME_CLASS(CDC)
};

#pragma GCC visibility pop
