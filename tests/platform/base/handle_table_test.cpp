/*
 * Checks the table that owns objects and hands out handles for them, and the typed handles
 * themselves. Adding an object gives a handle whose low bits name a slot; resolving or removing
 * must fail once that object has gone, even when the slot holds another. The tests therefore
 * compare slots and whole handles separately. They also cover the order in which freed slots
 * return, a table that is full, and conversions between handle types.
 */
#include "platform/base/handle_table.h"
#include "platform/base/handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Thing {
    int id;
};
using HTHING = Handle<struct ThingTag>;

using Table = HandleTable<HTHING, Thing>;

// Two handles with the same slot can still differ in their other bits, which is what tells a stale
// handle from a live one.
std::uint32_t SlotOf(HTHING handle) { return handle.Value() & Table::kLastSlot; }

TEST(HandleTable, StaleHandleResolvesToNullEvenWhenTheSlotIsReused) {
    Table table;
    const HTHING first = table.Add(std::make_unique<Thing>(Thing{1}));
    ASSERT_NE(table.Resolve(first), nullptr);
    ASSERT_NE(table.Remove(first), nullptr);

    // Objects come and go one at a time, far more often than a 16-bit
    // generation could count: the stale handle never names one of them.
    int reuses = 0, namedByStale = 0;
    for (int i = 0; i < 200000; ++i) {
        const HTHING handle = table.Add(std::make_unique<Thing>(Thing{i}));
        if (SlotOf(handle) == SlotOf(first)) ++reuses;
        if (handle == first || table.Resolve(first)) ++namedByStale;
        table.Remove(handle);
    }
    // Without any reuse of the slot the next check would prove nothing.
    EXPECT_GT(reuses, 0) << "the freed slot is taken again";
    EXPECT_EQ(namedByStale, 0);
    EXPECT_EQ(table.Remove(first), nullptr);
    EXPECT_EQ(table.Count(), 0u);
}

// The freed slots queue up as early, handles[0], handles[1] and so on. Removing kFreePool + 2
// handles after early leaves kFreePool + 3 waiting, so all three additions at the end still find
// more than kFreePool slots and take from the front of the queue. While early waits alone, an
// addition gets a fresh slot instead.
TEST(HandleTable, FreedSlotsAreTakenAgainLeastRecentlyFreedFirstOnceAPoolHasGathered) {
    Table table;
    std::vector<HTHING> handles;
    for (std::size_t i = 0; i < Table::kFreePool + 2; ++i) handles.push_back(table.Add(std::make_unique<Thing>()));
    const HTHING early = table.Add(std::make_unique<Thing>());
    table.Remove(early);
    EXPECT_NE(SlotOf(table.Add(std::make_unique<Thing>())), SlotOf(early)) << "one freed slot waits";
    for (HTHING handle : handles) table.Remove(handle);
    EXPECT_EQ(SlotOf(table.Add(std::make_unique<Thing>())), SlotOf(early));
    EXPECT_EQ(SlotOf(table.Add(std::make_unique<Thing>())), SlotOf(handles[0]));
    EXPECT_EQ(SlotOf(table.Add(std::make_unique<Thing>())), SlotOf(handles[1]));
}

TEST(HandleTable, NullAndUnknownValuesResolveToNull) {
    // The argument is the first slot to be given out, so a value such as 3 cannot be a handle of
    // this table.
    HandleTable<HTHING, Thing> table(0x100);
    const HTHING handle = table.Add(std::make_unique<Thing>(Thing{7}));
    EXPECT_GE(SlotOf(handle), 0x100u) << "small values stay free";
    EXPECT_EQ(table.Resolve(HTHING{}), nullptr);
    EXPECT_EQ(table.Resolve(HTHING::FromValue(3)), nullptr);
    EXPECT_EQ(table.Resolve(HTHING::FromValue(handle.Value() + 1)), nullptr);
}

TEST(HandleTable, AFullTableRefusesTheObjectWithANullHandleAndTakesOneAgainOnceASlotIsFree) {
    // Counts its living instances through a pointer to the test's counter, so the test can see an
    // object freed that it no longer holds.
    struct Counted {
        int* alive;
        explicit Counted(int* count) : alive(count) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    HandleTable<HTHING, Counted> table(HandleTable<HTHING, Counted>::kLastSlot - 1);  // Two slots.
    const HTHING first = table.Add(std::make_unique<Counted>(&alive));
    const HTHING second = table.Add(std::make_unique<Counted>(&alive));
    ASSERT_TRUE(first && second);

    EXPECT_FALSE(table.Add(std::make_unique<Counted>(&alive)));
    EXPECT_EQ(alive, 2) << "the refused object is freed";
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_NE(table.Resolve(first), nullptr);
    EXPECT_NE(table.Resolve(second), nullptr);

    table.Remove(first);
    // The only free slot is taken at once here, as no fresh one is left to use while a pool
    // gathers. Its handle still differs from first, which had the same slot.
    const HTHING third = table.Add(std::make_unique<Counted>(&alive));
    EXPECT_TRUE(third);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

// Widening to HGDIOBJ is implicit because it loses nothing; the way back needs a named cast, since
// the generic handle does not say which kind it holds.
TEST(Handle, GdiHandlesWidenToTheGenericObjectAndBackExplicitly) {
    const HBRUSH brush = HBRUSH::FromValue(0x10123);
    const HGDIOBJ object = brush;
    EXPECT_EQ(object.Value(), brush.Value());
    EXPECT_EQ(GdiHandleCast<HBRUSH>(object), brush);
    EXPECT_EQ(HandleFromDword<HWND>(HandleToDword(HWND::FromValue(42))), HWND::FromValue(42));
    EXPECT_FALSE(static_cast<bool>(HWND()));
}

}  // namespace
