// The resource registry and icons: records found by id while their
// registrar lives, names spelled "#id", and icons drawn from palette rows.
#include "platform/user/resources.h"

#include <string>
#include <vector>

#include "tests/support/platform_test.h"

namespace {

// The records are only looked up here and no dialog is built from them, so the control class named
// does not have to exist.
constexpr DialogItemTemplate kItems[] = {{0, 0, WS_CHILD | WS_VISIBLE, 5, 5, 40, 14, IDOK, "TestNoClass", "OK"}};
// The registry hands back the address of this very object, so the template and the items it points
// to need static storage that lasts as long as the registrar.
constexpr DialogTemplate kTemplate = {0, 0, WS_POPUP,        0,      0, 100, 50, nullptr, nullptr, "Registered", 8, 0,
                                      0, 1, "MS Sans Serif", kItems, 1};
// Registered before main, as the resource module's records are.
const user::ResourceRegistrar kRegistered(9102, kTemplate);

// A 4 x 4 picture: a red corner, a white rest and a transparent column.
constexpr const char* kRows4[] = {"99F.", "9FF.", "FFF.", "FFF."};

std::vector<std::string> Filled(int size, char c) { return std::vector<std::string>(size, std::string(size, c)); }

class ResourcesTest : public testing_support::PlatformTest {};

// Id and kind must both match: 9102 is found as a dialog but not as an icon group. The spelling
// "#9102" names the same record, while "#91x" is no number and finds nothing.
TEST_F(ResourcesTest, RecordsRegisteredBeforeMainAreFoundByIdAndName) {
    EXPECT_EQ(user::FindDialogTemplate(9102), &kTemplate);
    EXPECT_TRUE(user::HasResource(MAKEINTRESOURCE(9102), RT_DIALOG));
    EXPECT_TRUE(user::HasResource("#9102", RT_DIALOG));
    EXPECT_FALSE(user::HasResource(MAKEINTRESOURCE(9102), RT_GROUP_ICON));
    EXPECT_FALSE(user::HasResource("#91x", RT_DIALOG));
    EXPECT_FALSE(user::FindDialogTemplate(9103));
}

TEST_F(ResourcesTest, ARecordGoesWithItsRegistrar) {
    const user::VersionRecord version{7, {1, 0, 0, 1}, {1, 0, 0, 1}};
    {
        const user::ResourceRegistrar registrar(version);
        const user::VersionRecord* found = user::FindVersionRecord(7);
        ASSERT_EQ(found, &version);
        // The record gives only its id and two version numbers, so these four values are the
        // type's defaults.
        EXPECT_EQ(found->fileOS, user::VOS__WINDOWS32);
        EXPECT_EQ(found->fileType, user::VFT_APP);
        EXPECT_EQ(found->language, 0x0409);
        EXPECT_EQ(found->codePage, 1200);
    }
    // The record itself is still alive in the outer scope, so it is the end of the registrar that
    // makes the lookup fail.
    EXPECT_FALSE(user::FindVersionRecord(7));
}

TEST_F(ResourcesTest, LoadIconDrawsTheLargeImageWithItsTransparency) {
    // The two images use different fills, so a pixel of the wrong colour would show that the small
    // one had been drawn.
    std::vector<std::string> large = Filled(32, 'C'), small = Filled(16, 'A');
    large[0][0] = '.';
    large[31][31] = '9';
    std::vector<const char*> largeRows, smallRows;
    // The row pointers borrow the strings' own storage, so the pixels are set before this and the
    // strings must not change or go away afterwards.
    for (const auto& row : large) largeRows.push_back(row.c_str());
    for (const auto& row : small) smallRows.push_back(row.c_str());
    const user::IconGroup group{128, {32, largeRows.data()}, {16, smallRows.data()}};
    const user::ResourceRegistrar registrar(group);

    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCE(128));
    ASSERT_TRUE(icon);
    HDC dc = CreateCompatibleDC(HDC());
    // A new memory DC holds only a 1 x 1 bitmap. This one leaves a margin round the icon, which
    // covers 4 to 35 in both directions.
    HBITMAP bitmap = CreateBitmap(40, 40, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 40, 40};
    FillRect(dc, &all, GdiHandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawIcon(dc, 4, 4, icon);
    EXPECT_EQ(GetPixel(dc, 4, 4), RGB(0, 0, 0));      // Transparent: the black beneath.
    EXPECT_EQ(GetPixel(dc, 5, 4), RGB(0, 0, 255));    // Index C of the standard palette.
    EXPECT_EQ(GetPixel(dc, 35, 35), RGB(255, 0, 0));  // Index 9, the large image's last pixel.
    EXPECT_EQ(GetPixel(dc, 36, 36), RGB(0, 0, 0));    // Past the 32 x 32 image.
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DestroyIcon(icon);
}

TEST_F(ResourcesTest, MalformedPicturesAndUnknownNamesGiveNoIcon) {
    // Each bad picture differs from the good one in a single place: here the second row is one
    // character short, and below it holds a G, which is no hex digit.
    constexpr const char* kShortRow[] = {"99F.", "9FF", "FFF.", "FFF."};
    constexpr const char* kBadDigit[] = {"99F.", "9FG.", "FFF.", "FFF."};
    // The sound picture is tried first, so the failures that follow come from the one change made
    // to each and not from the picture as such.
    HICON good = user::CreateIconFromImage({4, kRows4}, nullptr);
    EXPECT_TRUE(good);
    DestroyIcon(good);
    EXPECT_FALSE(user::CreateIconFromImage({4, kShortRow}, nullptr));
    EXPECT_FALSE(user::CreateIconFromImage({4, kBadDigit}, nullptr));
    EXPECT_FALSE(user::CreateIconFromImage({0, kRows4}, nullptr));
    EXPECT_FALSE(LoadIconA(HINSTANCE(), MAKEINTRESOURCE(4444)));
}

TEST_F(ResourcesTest, TheApplicationIconIsBuiltIn) {
    // Nothing in this test registers an icon, so the image must come from the platform itself.
    HICON icon = LoadIconA(HINSTANCE(), IDI_APPLICATION);
    ASSERT_TRUE(icon);
    DestroyIcon(icon);
}

}  // namespace
