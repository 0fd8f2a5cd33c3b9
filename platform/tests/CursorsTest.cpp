// Cursor handles: program cursor resources and the system cursors load as handles that never meet,
// setting one shows its shape, and the previous cursor comes back from SetCursor.
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"

#include <gtest/gtest.h>

namespace cursors_test
{
namespace
{

using platform::Pointer;

// The resources of this test; 32512 is also the system arrow's number.
const platform::CursorRegistration g_box(601, Pointer::Box);
const platform::CursorRegistration g_cross(602, Pointer::Cross);
const platform::CursorRegistration g_sameNumberAsTheArrow(32512, Pointer::SizeNS);

class Cursors : public ::testing::Test
{
protected:
    void SetUp() override { platform::SetPointer(Pointer::SizeWE); }
    void TearDown() override { platform::SetPointer(Pointer::Arrow); }

    // The shape shown after setting the cursor.
    static Pointer Shown(HCURSOR cursor)
    {
        SetCursor(cursor);
        return platform::GetPointer();
    }
};

TEST_F(Cursors, EachLoadedCursorShowsItsShape)
{
    const struct {
        HCURSOR cursor;
        Pointer shape;
    } cases[] = {
        {CWinApp::LoadCursor(601), Pointer::Box},
        {CWinApp::LoadCursor(602), Pointer::Cross},
        {CWinApp::LoadCursor(32512), Pointer::SizeNS},
        {CWinApp::LoadStandardCursor(IDC_ARROW), Pointer::Arrow},
        {CWinApp::LoadStandardCursor(IDC_SIZEALL), Pointer::Move},
        {CWinApp::LoadStandardCursor(IDC_CROSS), Pointer::Cross},
    };
    for (const auto& each : cases) {
        ASSERT_NE(each.cursor, nullptr);
        EXPECT_EQ(Shown(each.cursor), each.shape) << each.cursor;
        EXPECT_EQ(GetCursor(), each.cursor);
    }
}

TEST_F(Cursors, AProgramCursorAndTheSystemCursorOfTheSameNumberAreTwoCursors)
{
    EXPECT_NE(CWinApp::LoadCursor(32512), CWinApp::LoadStandardCursor(IDC_ARROW));
    EXPECT_NE(CWinApp::LoadCursor(602), CWinApp::LoadStandardCursor(IDC_CROSS));
    // Loading again gives the same handle.
    EXPECT_EQ(CWinApp::LoadCursor(601), CWinApp::LoadCursor(601));
    EXPECT_EQ(CWinApp::LoadStandardCursor(IDC_CROSS), CWinApp::LoadStandardCursor(IDC_CROSS));
}

TEST_F(Cursors, WhatIsNoCursorLoadsAsNullAndSettingItChangesNothing)
{
    EXPECT_EQ(CWinApp::LoadCursor(0), nullptr);
    EXPECT_EQ(CWinApp::LoadCursor(603), nullptr) << "no such resource";
    EXPECT_EQ(CWinApp::LoadCursor(0x10000 + 601), nullptr) << "not a resource id";
    EXPECT_EQ(CWinApp::LoadStandardCursor(reinterpret_cast<LPCTSTR>(std::uintptr_t(32513))), nullptr);
    EXPECT_EQ(CWinApp::LoadStandardCursor("IDC_ARROW"), nullptr);

    HCURSOR box = CWinApp::LoadCursor(601);
    SetCursor(box);
    EXPECT_EQ(SetCursor(nullptr), box);
    EXPECT_EQ(platform::GetPointer(), Pointer::Box);
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(std::uintptr_t(603))), box) << "a handle no load gave";
    EXPECT_EQ(platform::GetPointer(), Pointer::Box);
    EXPECT_EQ(GetCursor(), box);
}

TEST_F(Cursors, SetCursorGivesTheCursorShownBeforeWhileItsShapeIsStillShown)
{
    HCURSOR arrow = CWinApp::LoadStandardCursor(IDC_ARROW);
    HCURSOR cross = CWinApp::LoadStandardCursor(IDC_CROSS);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(cross), arrow);
    EXPECT_EQ(SetCursor(arrow), cross);

    // A window that sets a shape of its own replaces the cursor.
    platform::SetPointer(Pointer::SizeWE);
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(SetCursor(cross), nullptr);
    // Setting the same shape directly keeps the cursor.
    platform::SetPointer(Pointer::Cross);
    EXPECT_EQ(GetCursor(), cross);
}

} // namespace
} // namespace cursors_test
