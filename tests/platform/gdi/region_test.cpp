// Region properties over a table of operand pairs.
#include <gtest/gtest.h>

#include "platform/gdi/region.h"

namespace {

// Checks the region operations by set identities instead of listed results. A table of operand
// pairs runs through union, intersection, subtraction and exclusive or, and the results are tested
// against each other; separate tests cover edges, containment, empty rectangles, copies and moves.
// The operations change the region they are called on and return it, so the tests copy an operand
// before working on it.
struct RegionPair {
    const char* name;
    gdi::Region a;
    gdi::Region b;
};

gdi::Region Rects(std::initializer_list<RECT> rects) {
    gdi::Region region;
    for (const RECT& rect : rects) region.Union(rect);
    return region;
}

// The complex pair sets two separate bands against a column that crosses both and a square at
// negative coordinates. In the touching pair x 5 is outside the first square and inside the
// second, so they share no point.
std::vector<RegionPair> Pairs() {
    return {
        {"disjoint", Rects({{0, 0, 10, 10}}), Rects({{20, 20, 30, 25}})},
        {"overlapping", Rects({{0, 0, 10, 10}}), Rects({{5, 5, 15, 15}})},
        {"nested", Rects({{0, 0, 20, 20}}), Rects({{5, 5, 8, 8}})},
        {"empty operand", Rects({{2, 3, 9, 7}}), gdi::Region()},
        {"complex", Rects({{0, 0, 10, 2}, {0, 8, 10, 10}}), Rects({{4, 0, 6, 10}, {-3, -3, -1, -1}})},
        {"touching edges", Rects({{0, 0, 5, 5}}), Rects({{5, 0, 9, 5}})},
    };
}

// Nothing of inner may be left once outer is taken away. An empty inner is therefore covered by
// any region.
bool Covers(const gdi::Region& outer, const gdi::Region& inner) {
    gdi::Region rest = inner;
    return rest.Subtract(outer).IsEmpty();
}

RECT UnionOfBounds(const gdi::Region& a, const gdi::Region& b) {
    // An empty region has no place of its own, so its zero bounds must not pull the result towards
    // the origin: the empty operand pair gives 2, 3, 9, 7.
    if (a.IsEmpty()) return b.Bounds();
    if (b.IsEmpty()) return a.Bounds();
    RECT result;
    const RECT ra = a.Bounds(), rb = b.Bounds();
    UnionRect(&result, &ra, &rb);
    return result;
}

TEST(RegionTest, UnionIntersectSubtractKeepTheirProperties) {
    for (const RegionPair& pair : Pairs()) {
        SCOPED_TRACE(pair.name);
        gdi::Region both = pair.a;
        both.Union(pair.b);
        EXPECT_TRUE(Covers(both, pair.a));
        EXPECT_TRUE(Covers(both, pair.b));
        EXPECT_EQ(both.Bounds(), UnionOfBounds(pair.a, pair.b));

        gdi::Region common = pair.a;
        common.Intersect(pair.b);
        EXPECT_TRUE(Covers(pair.a, common));
        EXPECT_TRUE(Covers(pair.b, common));

        gdi::Region onlyA = pair.a;
        onlyA.Subtract(pair.b);
        // Copied before the next lines, since Intersect changes the copy and the later Union turns
        // onlyA back into A.
        gdi::Region overlap = onlyA;
        EXPECT_TRUE(overlap.Intersect(pair.b).IsEmpty());
        EXPECT_EQ(onlyA.Union(common), pair.a);  // A \ B together with A ∩ B gives A back.

        gdi::Region symmetric = pair.a;
        symmetric.Xor(pair.b);
        gdi::Region expected = both;
        // For the overlapping pair the union has 175 points and the common part 25, so 150 remain.
        // Equality has to hold for regions built along different routes.
        EXPECT_EQ(symmetric, expected.Subtract(common));
    }
}

// Left and top belong to the region, right and bottom do not: 2 to 5 holds 2, 3 and 4. A rectangle
// that starts at x 5 therefore only touches it.
TEST(RegionTest, PointsOnTheRightAndBottomEdgesAreOutside) {
    const gdi::Region region(RECT{2, 2, 5, 5});
    EXPECT_TRUE(region.Contains(POINT{2, 2}));
    EXPECT_TRUE(region.Contains(POINT{4, 4}));
    EXPECT_FALSE(region.Contains(POINT{5, 4}));
    EXPECT_FALSE(region.Contains(POINT{4, 5}));
    EXPECT_FALSE(region.Intersects(RECT{5, 0, 9, 9}));
    EXPECT_TRUE(region.Intersects(RECT{4, 4, 9, 9}));
}

// The L shape is 10 wide down to y 4 and 4 wide from there to y 10. The rectangle from 3, 3 to 5,
// 5 holds the point 4, 4, which lies in neither part.
TEST(RegionTest, CoversOnlyWhatLiesWhollyInside) {
    gdi::Region ell(RECT{0, 0, 10, 4});
    ell.Union(RECT{0, 4, 4, 10});
    EXPECT_TRUE(ell.Covers(RECT{0, 0, 10, 4}));
    EXPECT_TRUE(ell.Covers(RECT{1, 2, 4, 10}));  // Across both bands.
    EXPECT_FALSE(ell.Covers(RECT{3, 3, 5, 5}));  // Its corner in the notch.
    EXPECT_FALSE(ell.Covers(RECT{8, 8, 12, 12}));
    EXPECT_TRUE(ell.Covers(RECT{20, 20, 20, 25})) << "an empty rectangle";
}

TEST(RegionTest, EmptyRectangleGivesEmptyRegionAndEmptyBounds) {
    EXPECT_TRUE(gdi::Region(RECT{5, 5, 5, 9}).IsEmpty());
    // Right before left counts as empty too; the edges are not swapped.
    EXPECT_TRUE(gdi::Region(RECT{5, 5, 2, 9}).IsEmpty());
    EXPECT_EQ(gdi::Region().Bounds(), RECT{});
    gdi::Region moved(RECT{0, 0, 3, 3});
    EXPECT_EQ(moved.Offset(10, -2).Bounds(), (RECT{10, -2, 13, 1}));
}

// The region lives in the value: a copy is its own, and a move hands the
// rectangles over and leaves the source empty but usable.
TEST(RegionTest, CopiesAreIndependentAndMovesLeaveTheSourceEmpty) {
    for (const RegionPair& pair : Pairs()) {
        // Taken before the copy changes, to show that the two share no rectangles.
        const std::vector<RECT> sourceRects = pair.a.Rects();
        gdi::Region copy = pair.a;
        copy.Union(pair.b);
        EXPECT_TRUE(Covers(copy, pair.b)) << pair.name;
        EXPECT_EQ(pair.a.Rects(), sourceRects) << pair.name << ": the copy's change reached its source";

        // Moves from a second copy, so that copy itself stays whole to compare with.
        gdi::Region source = copy;
        gdi::Region moved(std::move(source));
        EXPECT_TRUE(moved == copy) << pair.name;
        // The language promises only some valid state after a move; Region promises an empty one,
        // and this holds it to that.
        EXPECT_TRUE(source.IsEmpty()) << pair.name;
        source = std::move(moved);
        EXPECT_TRUE(source == copy) << pair.name;
        source.Union(RECT{100, 100, 101, 101});  // Both stay valid values after the moves.
        moved.Union(RECT{0, 0, 1, 1});
        // Only the new rectangle may count; one left behind by the move would widen the bounds.
        EXPECT_EQ(moved.Bounds(), (RECT{0, 0, 1, 1})) << pair.name;
    }
}

}  // namespace
