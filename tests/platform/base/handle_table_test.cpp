/*
 * Checks that a handle table never resolves a handle whose object is gone, and that handles
 * convert without changing their value. The low 16 bits of a handle carry its slot and the rest
 * tells apart successive users of that slot, which is what the stale-handle checks rest on. The
 * table owns its objects: Add takes a unique_ptr, and Remove hands the object back or answers
 * null.
 */
#include "platform/base/handle_table.h"
#include "platform/base/handle.h"

#include <gtest/gtest.h>

namespace {

struct Thing {
    int id;
};
using HTHING = Handle<struct ThingTag>;

TEST(HandleTable, StaleHandleResolvesToNullEvenWhenTheSlotIsReused) {
    HandleTable<HTHING, Thing> table;
    const HTHING first = table.Add(std::make_unique<Thing>(Thing{1}));
    ASSERT_NE(table.Resolve(first), nullptr);
    ASSERT_NE(table.Remove(first), nullptr);

    const HTHING second = table.Add(std::make_unique<Thing>(Thing{2}));
    EXPECT_EQ(second.Value() & 0xFFFF, first.Value() & 0xFFFF) << "the freed slot is reused";
    EXPECT_NE(second, first);
    EXPECT_EQ(table.Resolve(first), nullptr);
    EXPECT_EQ(table.Remove(first), nullptr);
    EXPECT_EQ(table.Resolve(second)->id, 2);
    EXPECT_EQ(table.Count(), 1u);
}

TEST(HandleTable, NullAndUnknownValuesResolveToNull) {
    HandleTable<HTHING, Thing> table(0x100);
    const HTHING handle = table.Add(std::make_unique<Thing>(Thing{7}));
    EXPECT_GE(handle.Value() & 0xFFFF, 0x100u) << "small values stay free";
    EXPECT_EQ(table.Resolve(HTHING{}), nullptr);
    EXPECT_EQ(table.Resolve(HTHING::FromValue(3)), nullptr);
    // One more than a live handle names the next slot, which has not been given out.
    EXPECT_EQ(table.Resolve(HTHING::FromValue(handle.Value() + 1)), nullptr);
}

TEST(HandleTable, AFullTableRefusesTheObjectWithANullHandleAndTakesOneAgainOnceASlotIsFree) {
    // Counts its live instances through a pointer, so that the test can see a refused object being
    // destroyed inside Add.
    struct Counted {
        int* alive;
        explicit Counted(int* count) : alive(count) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    // The argument is the lowest slot to use, so only kLastSlot - 1 and kLastSlot remain.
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
    const HTHING third = table.Add(std::make_unique<Counted>(&alive));
    EXPECT_TRUE(third);
    // The second slot is still taken, so this one reuses the first's slot and must differ in the
    // upper bits.
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST(Handle, GdiHandlesWidenToTheGenericObjectAndBackExplicitly) {
    const HBRUSH brush = HBRUSH::FromValue(0x10123);
    // Widening to HGDIOBJ is implicit; the way back needs GdiHandleCast to name the type.
    const HGDIOBJ object = brush;
    EXPECT_EQ(object.Value(), brush.Value());
    EXPECT_EQ(GdiHandleCast<HBRUSH>(object), brush);
    EXPECT_EQ(HandleFromDword<HWND>(HandleToDword(HWND::FromValue(42))), HWND::FromValue(42));
    EXPECT_FALSE(static_cast<bool>(HWND()));
}

}  // namespace
