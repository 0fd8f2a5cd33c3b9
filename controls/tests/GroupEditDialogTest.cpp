// "Group Edit": the group edit grid in its dialog, its coordinate systems and the rows it hands
// back.
#include "controls/grid/GEGDlg.h"
#include "objects/GEData.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace
{

class GroupEditDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.SetDecimals(3);
        dialog.AddRow("P1", Vector(3, 4, 5), "first", 0);
        dialog.AddRow("P2", Vector(0, 2, -1), "", 1);
        dialog.SetTitle("Edit C1::G1");
    }
    platform::ScriptedUiHost host;
    GEGDlg dialog;
};

TEST_F(GroupEditDialog, ApplyChangesHandsBackTheRowsWithoutTheEmptyOne)
{
    host.AnswerModal<GEGDlg>([](GEGDlg& shown) {
        CString title;
        shown.GetWindowText(title);
        EXPECT_EQ(title, "Edit C1::G1");
        CGridCtrl& grid = shown.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 4); // headings, two points, the empty row
        EXPECT_EQ(grid.GetItemText(0, 4), "Notes");
        EXPECT_EQ(grid.GetItemText(1, 1), "3.000");
        grid.ValidateAndModifyCellContents(2, 0, "Q2");
        grid.ValidateAndModifyCellContents(3, 0, "New"); // a point added in the last row
        platform::UserActions::Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetRowsHandedBack(), 3); // the row added by naming the empty one stays
    GEData row;
    ASSERT_TRUE(dialog.GetRow(1, row));
    EXPECT_EQ(row.m_index, 1);
    EXPECT_EQ(row.m_name, "Q2");
    EXPECT_TRUE(row.m_nameChanged);
    EXPECT_FALSE(row.m_positionChanged);
    EXPECT_FALSE(row.m_deleted);
    ASSERT_TRUE(dialog.GetRow(2, row));
    EXPECT_EQ(row.m_index, -1);
    EXPECT_EQ(row.m_name, "New");
}

// A grid dialog the operator resizes: it comes back at the place and the size it was closed with.
TEST_F(GroupEditDialog, ItReopensWhereAndAsLargeAsItWasClosed)
{
    CWinApp app{"Veltrane"};
    app.SetRegistryKey("Brackwater");
    CRect closedAt;
    host.AnswerModal<GEGDlg>([&](GEGDlg& shown) {
        shown.SetWindowPos(nullptr, 40, 30, 700, 480, SWP_NOZORDER);
        shown.GetWindowRect(&closedAt);
        platform::UserActions::Click(shown, IDCANCEL);
    });
    dialog.DoModal();
    CRect reopened;
    host.AnswerModal<GEGDlg>([&](GEGDlg& shown) {
        shown.GetWindowRect(&reopened);
        platform::UserActions::Click(shown, IDCANCEL);
    });
    GEGDlg again;
    again.DoModal();
    EXPECT_EQ(reopened, closedAt);
}

TEST_F(GroupEditDialog, TheEmptyLastRowIsDropped)
{
    host.AnswerModal<GEGDlg>([](GEGDlg& shown) { platform::UserActions::Click(shown, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetRowsHandedBack(), 2); // one fewer than the grid showed
    GEData row;
    EXPECT_FALSE(dialog.GetRow(2, row));
}

TEST_F(GroupEditDialog, CancelHandsBackNothing)
{
    host.AnswerModal<GEGDlg>([](GEGDlg& shown) { platform::UserActions::Click(shown, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetRowsHandedBack(), 0);
}

TEST_F(GroupEditDialog, CoordinateSystemsChangeTheHeadingsAndTheShownValues)
{
    host.AnswerModal<GEGDlg>([this](GEGDlg& shown) {
        CGridCtrl& grid = shown.GetGrid();
        host.AnswerMenu(ID_COORDINATES_CARTESIAN); // the one shown: nothing changes
        platform::UserActions::Click(shown, IDC_GROUP_EDIT_COORDINATES);
        EXPECT_EQ(shown.GetCoordinateSystem(), 1);
        host.AnswerMenu(ID_COORDINATES_POLAR);
        platform::UserActions::Click(shown, IDC_GROUP_EDIT_COORDINATES);
        EXPECT_EQ(shown.GetCoordinateSystem(), 3);
        EXPECT_EQ(grid.GetItemText(0, 1), "R");
        EXPECT_EQ(grid.GetItemText(0, 2), "Theta");
        EXPECT_EQ(grid.GetItemText(0, 3), "Phi");
        Vector polar;
        Vector(3, 4, 5).XYZtoRTP(polar);
        EXPECT_NEAR(std::atof(grid.GetItemText(1, 1)), polar.x, 1e-3);
        host.AnswerMenu(ID_COORDINATES_CYLINDRIC);
        platform::UserActions::Click(shown, IDC_GROUP_EDIT_COORDINATES);
        EXPECT_EQ(grid.GetItemText(0, 3), "Z");
        EXPECT_EQ(grid.GetItemText(1, 1), "5.000");
        platform::UserActions::Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    GEData row;
    ASSERT_TRUE(dialog.GetRow(0, row)); // read back in Cartesian form
    EXPECT_NEAR(row.m_position.x, 3.0, 1e-3);
    EXPECT_NEAR(row.m_position.y, 4.0, 1e-3);
}

TEST_F(GroupEditDialog, EnterEndsACellEditWithoutClosingTheDialog)
{
    host.AnswerModal<GEGDlg>([](GEGDlg& shown) {
        CGridCtrl& grid = shown.GetGrid();
        grid.SetFocusCell(1, 4);
        grid.OnEditCell(1, 4, CPoint(-1, -1), 'n');
        ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
        platform::UserActions::PressKey(shown, VK_RETURN);
        EXPECT_FALSE(shown.HasEnded());
        EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
        EXPECT_EQ(grid.GetItemText(1, 4), "n");
        platform::UserActions::PressKey(shown, VK_ESCAPE);
        EXPECT_FALSE(shown.HasEnded());
        platform::UserActions::Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    GEData row;
    ASSERT_TRUE(dialog.GetRow(0, row));
    EXPECT_TRUE(row.m_noteChanged);
    EXPECT_EQ(row.m_note, "n");
}

} // namespace
