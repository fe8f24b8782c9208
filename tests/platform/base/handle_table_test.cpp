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
    EXPECT_EQ(table.Resolve(HTHING::FromValue(handle.Value() + 1)), nullptr);
}

TEST(Handle, GdiHandlesWidenToTheGenericObjectAndBackExplicitly) {
    const HBRUSH brush = HBRUSH::FromValue(0x10123);
    const HGDIOBJ object = brush;
    EXPECT_EQ(object.Value(), brush.Value());
    EXPECT_EQ(GdiHandleCast<HBRUSH>(object), brush);
    EXPECT_EQ(HandleFromDword<HWND>(HandleToDword(HWND::FromValue(42))), HWND::FromValue(42));
    EXPECT_FALSE(static_cast<bool>(HWND()));
}

}  // namespace
