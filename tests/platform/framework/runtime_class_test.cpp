// Run-time class records: names, derivation, creation.
#include "tests/platform/framework/framework_test.h"

namespace {

// Checks that a run-time class record gives its class's name and base chain, that an object seen
// through a base reference still answers with the record of its own class, and that a record can
// create an object only when the class has a default constructor. The two window classes here
// differ just in their constructors, so the last test can set a record that makes an object
// against one that returns null.
class CCreatable : public CWnd {
public:
    SLATLINE_DECLARE_RUNTIME_CLASS(CCreatable)
};
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CCreatable, CWnd)

class CNeedsArgument : public CWnd {
public:
    // Declaring this constructor suppresses the implicit default one, so CreateObject has no
    // argument-free way to build the class.
    explicit CNeedsArgument(int) {}
    SLATLINE_DECLARE_RUNTIME_CLASS(CNeedsArgument)
};
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CNeedsArgument, CWnd)

TEST(RuntimeClass, RecordNamesTheClassAndChainsToItsBases) {
    const CRuntimeClass* record = RUNTIME_CLASS(CCreatable);
    EXPECT_STREQ(record->m_lpszClassName, "CCreatable");
    EXPECT_EQ(record->m_pBaseClass, RUNTIME_CLASS(CWnd));
    EXPECT_TRUE(record->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(record->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(record->IsDerivedFrom(RUNTIME_CLASS(CListBox)));
    EXPECT_FALSE(RUNTIME_CLASS(CWnd)->IsDerivedFrom(record));
}

TEST(RuntimeClass, IsKindOfFollowsTheObjectsOwnClass) {
    CDragListBox list;
    const CObject& object = list;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CDragListBox));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CListBox)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CEdit)));
}

TEST(RuntimeClass, CreatesObjectsOfDefaultConstructibleClassesOnly) {
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CCreatable)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CCreatable));
    EXPECT_EQ(RUNTIME_CLASS(CNeedsArgument)->CreateObject(), nullptr);
}

}  // namespace
