// The drawing-object and DC wrappers: they free what they own, hand back the
// objects a selection replaced as temporaries that own nothing, and the
// painting DCs give their DCs back. The halftone brush is one checkerboard
// per platform instance.
#include "platform/gdi/engine.h"
#include "tests/platform/framework/framework_test.h"

namespace {

// COLORREF keeps red in the low byte, so this is 0x0000FF, while ScreenPixel has red in bits 16 to
// 23. The screen checks below therefore expect 0xFF0000 for the same colour.
constexpr COLORREF kRed = RGB(255, 0, 0);

class GdiWrapperTest : public framework_test::FrameworkTest {
protected:
    // Counts live engine objects. Tests compare it with a value taken after their window exists,
    // so whatever the window itself holds does not disturb the sum.
    std::size_t Live() const { return gdi::Engine::Current().LiveObjectCount(); }
};

TEST_F(GdiWrapperTest, EachWrapperDeletesItsObjectWhenDestroyed) {
    const std::size_t start = Live();
    {
        CBrush brush(kRed);
        CPen pen(PS_SOLID, 1, kRed);
        LOGFONT logFont;
        logFont.lfHeight = -12;
        CFont font;
        EXPECT_TRUE(font.CreateFontIndirect(&logFont));
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
        CRgn region;
        EXPECT_TRUE(region.CreateRectRgn(0, 0, 5, 5));
        CDC memory;
        EXPECT_TRUE(memory.CreateCompatibleDC(nullptr));
        // Brush, pen, font, bitmap, region and memory DC make six: a DC counts as an object too.
        EXPECT_EQ(Live(), start + 6);
    }
    EXPECT_EQ(Live(), start);
}

TEST_F(GdiWrapperTest, DetachHandsOwnershipBackAndAttachRefusesASecondObject) {
    const std::size_t start = Live();
    HBRUSH kept;
    {
        CBrush brush(kRed);
        EXPECT_FALSE(brush.CreateSolidBrush(kRed));  // Already holds one: nothing new is made.
        HBRUSH other = ::CreateSolidBrush(kRed);
        // A refused Attach leaves the handle with the caller, who must delete it; otherwise the
        // final count would be one too high.
        EXPECT_FALSE(brush.Attach(other));
        ::DeleteObject(other);
        kept = GdiHandleCast<HBRUSH>(brush.Detach());
        EXPECT_FALSE(brush.GetSafeHandle());
    }
    // The wrapper's destructor has run by now, so a live handle here shows that Detach really
    // ended its ownership.
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(::DeleteObject(kept));

    HDC keptDc;
    {
        CDC dc;
        EXPECT_FALSE(dc.Attach(HDC()));
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        HDC other = ::CreateCompatibleDC(HDC());
        EXPECT_FALSE(dc.Attach(other));
        ::DeleteDC(other);
        keptDc = dc.Detach();
        EXPECT_FALSE(dc.GetSafeHdc());
    }
    EXPECT_TRUE(::DeleteDC(keptDc));  // Still alive: the detached wrapper left it alone.
    EXPECT_EQ(Live(), start);
}

TEST_F(GdiWrapperTest, SelectionAnswersTheReplacedObjectWithoutOwningIt) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, HWND(), HMENU()));
    const std::size_t start = Live();
    {
        CClientDC screen(&window);
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 8, 8);
        CBrush brush(kRed);

        // SelectObject answers with a pointer to an object wrapping the replaced handle. The test
        // keeps both pointers to put the old bitmap and brush back, and the final count shows that
        // neither wrapper deleted what it names.
        CBitmap* previousBitmap = memory.SelectObject(&bitmap);
        CBrush* previousBrush = memory.SelectObject(&brush);
        ASSERT_NE(previousBitmap, nullptr);
        ASSERT_NE(previousBrush, nullptr);
        CBrush* replaced = memory.SelectObject(previousBrush);
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(replaced->GetSafeHandle(), brush.GetSafeHandle());  // A temporary naming the same brush.
        memory.PatBlt(0, 0, 8, 8, WHITENESS);
        EXPECT_EQ(memory.GetPixel(3, 3), RGB(255, 255, 255));
        // Locals are destroyed in reverse order, so the bitmap goes before the memory DC. Putting
        // the old one back first keeps it from being deleted while still selected.
        memory.SelectObject(previousBitmap);
    }
    EXPECT_EQ(Live(), start);
}

// A memory DC over a white bitmap, for what the DC calls draw.
class DcCallsTest : public GdiWrapperTest {
protected:
    DcCallsTest() {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(64, 32, 1, 32, nullptr);
        // The handle is kept instead of the pointer because the object answered is a temporary,
        // and the handle is needed again in the destructor.
        m_previous = m_dc.SelectObject(&m_bitmap)->GetSafeHandle();
        m_dc.FillSolidRect(0, 0, 64, 32, kWhite);
    }
    // This body runs before the members are destroyed. m_bitmap goes before m_dc, so it has to be
    // out of the DC by then.
    ~DcCallsTest() override { ::SelectObject(m_dc, m_previous); }

    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_previous;
};

TEST_F(DcCallsTest, OriginsMoveWhereFillsAndPatternsLand) {
    EXPECT_EQ(m_dc.SetViewportOrg(10, 5), CPoint(0, 0));
    // With the origin at (10, 5) the square covers device pixels 10 to 11 across and 5 to 6 down.
    // The origin is reset before the pixels are read, so GetPixel takes device positions.
    m_dc.FillSolidRect(0, 0, 2, 2, kRed);
    EXPECT_EQ(m_dc.SetViewportOrg(0, 0), CPoint(10, 5));
    EXPECT_EQ(m_dc.GetPixel(10, 5), kRed);
    EXPECT_EQ(m_dc.GetPixel(9, 5), kWhite);

    // The halftone checkerboard shifts by one pixel with the brush origin.
    const CRect row(0, 20, 2, 21);
    // The row is two pixels wide and one high, so it shows one pixel of either colour. After the
    // origin moves by one, the colour from x = 0 must turn up at x = 1.
    m_dc.FillRect(&row, CDC::GetHalftoneBrush());
    const COLORREF first = m_dc.GetPixel(0, 20);
    EXPECT_NE(first, m_dc.GetPixel(1, 20));
    EXPECT_EQ(m_dc.SetBrushOrg(1, 0), CPoint(0, 0));
    m_dc.FillRect(&row, CDC::GetHalftoneBrush());
    EXPECT_EQ(m_dc.GetPixel(1, 20), first);
}

TEST_F(DcCallsTest, TextOutDrawsInsideTheExtentItMeasures) {
    m_dc.SelectStockObject(SYSTEM_FONT);
    m_dc.SetTextColor(RGB(0, 0, 0));
    m_dc.SetBkMode(TRANSPARENT);
    const CSize one = m_dc.GetTextExtent("W", 1);
    const CSize two = m_dc.GetTextExtent(CString("WW"));
    ASSERT_GT(one.cx, 0);
    EXPECT_GT(two.cx, one.cx);
    EXPECT_EQ(two.cy, one.cy);
    ASSERT_TRUE(m_dc.TextOut(3, 2, CString("W")));
    int inked = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (m_dc.GetPixel(x, y) == kWhite) continue;
            ++inked;
            // The box is half open: it starts at (3, 2), where the text was put, and ends before
            // (3 + cx, 2 + cy).
            EXPECT_TRUE(x >= 3 && x < 3 + one.cx && y >= 2 && y < 2 + one.cy) << x << "," << y;
        }
    }
    // Without this the loop would also pass on a picture with no text at all.
    EXPECT_GT(inked, 0);
}

TEST_F(GdiWrapperTest, AWindowDcDrawsFromTheWindowsOuterCorner) {
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "Framed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 30, 30, 120, 80, HWND(), HMENU()));
    // Lets the window's first painting finish, so that it cannot cover the red square drawn next.
    RunUntilIdle();
    {
        CWindowDC dc(&window);
        dc.FillSolidRect(0, 0, 3, 3, kRed);
    }
    RunUntilIdle();
    CRect outer;
    window.GetWindowRect(&outer);
    // One pixel in from the outer corner lies within the 3 by 3 square. A client DC would have put
    // the square below the caption instead.
    EXPECT_EQ(Host().ScreenPixel({outer.left + 1, outer.top + 1}) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GdiWrapperTest, StockAndSystemObjectsAreNamedButNeverDeleted) {
    const std::size_t start = Live();
    HGDIOBJ stock;
    {
        CGdiObject black;
        ASSERT_TRUE(black.CreateStockObject(BLACK_BRUSH));
        stock = black.GetSafeHandle();
        CBrush window;
        ASSERT_TRUE(window.CreateSysColorBrush(COLOR_WINDOW));
        // Equal handles show that the wrapper names the shared system brush and made no copy.
        EXPECT_EQ(window.GetSafeHandle(), HGDIOBJ(GetSysColorBrush(COLOR_WINDOW)));
    }
    EXPECT_EQ(GetObjectType(stock), static_cast<DWORD>(OBJ_BRUSH));  // Still there after its wrapper went.
    EXPECT_EQ(Live(), start);
}

TEST_F(GdiWrapperTest, HalftoneBrushIsOneCheckerboardPerInstance) {
    const std::size_t start = Live();
    CBrush* halftone = CDC::GetHalftoneBrush();
    ASSERT_NE(halftone, nullptr);
    // Asking twice before counting matters: a brush made per call would push the count past start
    // + 2. The sum also relies on the fixture's fresh platform, where nobody has asked for the
    // brush yet.
    EXPECT_EQ(CDC::GetHalftoneBrush(), halftone);
    EXPECT_EQ(Live(), start + 2);  // The brush and its pattern.

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 32, nullptr);
    CBitmap* previousBitmap = memory.SelectObject(&bitmap);
    // PATINVERT combines brush and picture by XOR, so on an even white ground neighbouring pixels
    // differ exactly where the brush's pixels differ.
    memory.PatBlt(0, 0, 8, 8, WHITENESS);
    CBrush* previousBrush = memory.SelectObject(halftone);
    memory.PatBlt(0, 0, 8, 8, PATINVERT);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_NE(memory.GetPixel(x, y), memory.GetPixel(x + 1, y)) << x << "," << y;
            EXPECT_NE(memory.GetPixel(x, y), memory.GetPixel(x, y + 1)) << x << "," << y;
        }
    }
    memory.PatBlt(0, 0, 8, 8, PATINVERT);  // Twice restores the picture.
    EXPECT_EQ(memory.GetPixel(2, 5), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(3, 5), RGB(255, 255, 255));
    memory.SelectObject(previousBrush);
    memory.SelectObject(previousBitmap);
}

class CPainted : public CWnd {
public:
    int paints = 0;

protected:
    // Constructing the CPaintDC begins the paint and validates the update region. Without it the
    // window would stay invalid and WM_PAINT would keep coming.
    void OnPaint() {
        ++paints;
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kRed);
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CPainted::kMessageEntries[] = {
    OnMessage<WM_PAINT>(&CPainted::OnPaint),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CPainted, CWnd)

TEST_F(GdiWrapperTest, PaintDcPaintsTheUpdateRegionOnceAndReleasesItsDc) {
    CPainted window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 40, 40, 60, 30, HWND(), HMENU()));
    // Taken before the first paint, so a DC left over from OnPaint would show in the later
    // comparison.
    const std::size_t start = Live();
    RunUntilIdle();
    EXPECT_EQ(window.paints, 1);
    EXPECT_EQ(Host().ScreenPixel(ScreenPoint(window.m_hWnd, {10, 10})) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(Live(), start);

    window.InvalidateRect(nullptr, FALSE);
    RunUntilIdle();
    EXPECT_EQ(window.paints, 2);
}

TEST_F(GdiWrapperTest, ReleasingAWindowDcFreesItsTemporaryObject) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, HWND(), HMENU()));
    const std::size_t temporaries = Platform().State().TemporaryCount();
    const std::size_t start = Live();
    CDC* dc = window.GetDC();
    ASSERT_NE(dc, nullptr);
    TEXTMETRIC metrics;
    EXPECT_TRUE(dc->GetTextMetrics(&metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    EXPECT_EQ(window.ReleaseDC(dc), 1);
    // The loop has not run since GetDC, so the temporary went in ReleaseDC itself and not in some
    // idle-time cleanup. The pointer must not be used after that call.
    EXPECT_EQ(Platform().State().TemporaryCount(), temporaries);
    EXPECT_EQ(Live(), start);
}

}  // namespace
