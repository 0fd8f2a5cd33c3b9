// The report list of the measurement dialogs: cells written and read back, rows selected, the fit
// into its parent and right clicks kept from the list.
#include "olmarek/ui/BKWList.h"
#include "platform/core/Arrays.h"
#include "platform/ui/WinMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A list whose context menu records where it was asked for.
class MenuList : public BKWList
{
public:
    std::vector<CPoint> menus;

protected:
    void ShowContextMenu(CPoint screenPoint) override { menus.push_back(screenPoint); }
};

class ReportList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(20, 30, 420, 330), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 10));
        list.m_pParent = &parent;
        list.AddColumn(0, "Point", LVCFMT_CENTER, 75, 0);
        list.AddColumn(1, "dX", LVCFMT_RIGHT, 70, 1);
        parent.MapNotify(NM_RCLICK, 10, [this](NMHDR*, LRESULT*) { ++parentRightClicks; });
    }
    // The list's rectangle in its parent's client coordinates.
    CRect Placement() const
    {
        CRect rect;
        list.GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }
    std::vector<int> Selected() const
    {
        CWordArray rows;
        EXPECT_TRUE(list.GetSelectedRows(rows));
        std::vector<int> out;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            out.push_back(rows[i]);
        return out;
    }

    CWnd parent;
    MenuList list;
    int parentRightClicks = 0;
};

TEST_F(ReportList, TheFirstColumnCreatesRowsAndOnlyAtTheirOwnIndex)
{
    EXPECT_TRUE(list.SetCellText(0, 0, "P1"));
    EXPECT_TRUE(list.SetCellText(1, 0, "P2"));
    EXPECT_TRUE(list.SetCellText(0, 1, "0.5"));
    EXPECT_TRUE(list.SetCellInt(1, 1, -12));
    // Beyond the end: the row is appended at index 2 all the same, and its other cells stay unwritten.
    EXPECT_FALSE(list.SetCellText(5, 0, "P9"));
    ASSERT_EQ(list.GetItemCount(), 3);
    CString text;
    ASSERT_TRUE(list.GetCellText(2, 0, text));
    EXPECT_EQ(text, "P9");
    ASSERT_TRUE(list.GetCellText(0, 1, text));
    EXPECT_EQ(text, "0.5");
    ASSERT_TRUE(list.GetCellText(1, 1, text));
    EXPECT_EQ(text, "-12");
    // Another cell of a missing row fails.
    EXPECT_FALSE(list.SetCellText(7, 1, "x"));
}

TEST_F(ReportList, NumbersShowTheirDecimalsOnceRoundingNoiseIsTakenOff)
{
    list.SetCellText(0, 0, "P1");
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    // 1.0005 and 2.5 lie just below or on the half in binary; plain "%.*f" would show 1.000 and 2.
    const Case cases[] = {{1.0005, 3, "1.001"}, {-1.0005, 3, "-1.001"}, {2.5, 0, "3"},
                          {0.0, 3, "0.000"},    {12.3456789, 4, "12.3457"}, {1e6, 2, "1000000.00"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(list.SetCellDouble(0, 1, c.value, c.decimals));
        CString text;
        list.GetCellText(0, 1, text);
        EXPECT_EQ(text, c.shown) << c.value;
    }
}

TEST_F(ReportList, CellsAndHeadingsAreReadOnlyInsideTheList)
{
    list.SetCellText(0, 0, "P1");
    CString text = "unchanged";
    EXPECT_FALSE(list.GetCellText(1, 0, text));
    EXPECT_FALSE(list.GetCellText(-1, 0, text));
    EXPECT_FALSE(list.GetCellText(0, 2, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(list.GetColumnHeading(2, text));
    ASSERT_TRUE(list.GetColumnHeading(1, text));
    EXPECT_EQ(text, "dX");
    EXPECT_TRUE(list.SetColumnHeading(1, "dY"));
    list.GetColumnHeading(1, text);
    EXPECT_EQ(text, "dY");
    // Headings keep at most 255 characters.
    EXPECT_TRUE(list.SetColumnHeading(0, CString('h', 300)));
    list.GetColumnHeading(0, text);
    EXPECT_EQ(text.GetLength(), 255);
}

TEST_F(ReportList, SelectingARowAddsItToTheSelectionScrollsToItAndFocusesTheList)
{
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("P%d", i);
        list.SetCellText(i, 0, name);
    }
    EXPECT_TRUE(Selected().empty());
    list.SelectRow(3);
    list.SelectRow(35);
    list.SelectRow(1);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 35}));
    EXPECT_EQ(CWnd::GetFocus(), &list);
    list.SelectRow(35);
    EXPECT_GE(35, list.GetTopIndex());
    EXPECT_LT(35, list.GetTopIndex() + list.GetCountPerPage());
}

TEST_F(ReportList, CellsAreHitByClientPoints)
{
    list.SetCellText(0, 0, "P1");
    list.SetCellText(1, 0, "P2");
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, 0, cell));
    int row = 0, column = 0;
    EXPECT_TRUE(list.HitTestCell(cell.CenterPoint(), row, column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    EXPECT_FALSE(list.HitTestCell(CPoint(cell.left + 5, cell.bottom + 100), row, column));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
}

TEST_F(ReportList, ARightClickNeverSelectsNorReachesTheParentWithoutAContextMenu)
{
    list.SetCellText(0, 0, "P1");
    list.SetCellText(1, 0, "P2");
    list.RightClickByOperator(1, 0);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(parentRightClicks, 0);
    EXPECT_TRUE(list.menus.empty());

    // With a context menu the row hit is added to the selection and the menu asked for at the screen point.
    list.m_contextMenuId = 5;
    list.SelectRow(0);
    list.RightClickByOperator(1, 1);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(parentRightClicks, 0);
    ASSERT_EQ(list.menus.size(), 1u);
    CRect cell;
    list.GetSubItemRect(1, 1, 0, cell);
    CPoint screen = cell.CenterPoint();
    list.ClientToScreen(&screen);
    EXPECT_EQ(list.menus[0], screen);
    // Below the rows nothing is hit and no menu is asked for.
    list.RightClickByOperator(-1, 0);
    EXPECT_EQ(list.menus.size(), 1u);
}

TEST_F(ReportList, ItFitsItsParentWithinTheMarginsOrGoesBackToItsStoredRectangle)
{
    list.FitToParent();
    EXPECT_EQ(Placement(), CRect(7, 37, 7 + 400 - 54, 37 + 300 - 134));
    list.m_leftMargin = 20;
    list.m_bottomMargin = 10;
    list.FitToParent();
    EXPECT_EQ(Placement(), CRect(17, 37, 17 + 400 - 50 - 20 + 6, 37 + 300 - 60 - 10 + 26));
    list.m_left = 5;
    list.m_top = 6;
    list.m_right = 105;
    list.m_bottom = 56;
    list.RestoreRect();
    EXPECT_EQ(Placement(), CRect(5, 6, 105, 56));

    // Without a parent neither moves the list.
    list.m_pParent = nullptr;
    list.FitToParent();
    EXPECT_EQ(Placement(), CRect(5, 6, 105, 56));
}

} // namespace
