// The fit and query results grid: one framed block per result item, deleted through the context menu.
#include "controls/grid/CGridControl.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/grid/FitQueryReportGridHandler.h"
#include "platform/ui/WinStyles.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Runs the handler of the fit and query grid against a real grid window and a scripted host that
// answers menus and message boxes. Tests put items into the shared list, have the handler fill the
// grid from it, then find rows by their text, because row numbers move with each deletion. A right
// click goes to the handler, which changes the list and refills the grid, so both are checked.
// Answers must be queued before the click, since the menu and the question open inside the
// handler's call.
class FitQueryGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A prompt that goes wrong in the host becomes a test failure here.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // The parent must exist before the grid, which is created as its child. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
    }

    void AddItem(const char* name, std::vector<const char*> lines)
    {
        auto* item = new FitReportItem;
        item->m_strName = name;
        for (const char* line : lines)
            item->m_lines.Add(line);
        items.Add(item);
    }

    // The row whose item name cell shows the text; 0 when none does.
    ROWCOL RowOf(const char* text) const
    {
        // The search begins at row 1, which leaves 0 free to mean that no row matched.
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
            if (grid.GetValueRowCol(row, 2) == text)
                return row;
        return 0;
    }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < items.GetSize(); ++i)
            names.push_back(items[i].m_strName);
        return names;
    }

    // Right click on the row, choosing the command and answering its question.
    bool RightClick(ROWCOL row, UINT command, int answer)
    {
        // Command 0 stands for a menu closed without a choice. No question follows then, so no
        // message box answer is queued; a leftover one would fail the check for unused answers
        // below.
        host.AnswerMenu(command);
        if (command)
            host.AnswerMessageBox(answer, "Are you sure?");
        CPoint point(10, 10);
        const bool handled = handler.OnContextMenu(row, 2, point, &grid);
        host.VerifyAllAnswersUsed();
        return handled;
    }

    // The handler gets the list's address once and reads it at each fill, so the list is declared
    // before it and outlives it. The grid comes after its parent and is destroyed first.
    platform::ScriptedUiHost host;
    BKWObArray<FitReportItem> items;
    FitQueryReportGridHandler handler{&items};
    CWnd parent;
    CGridControl grid;
};

TEST_F(FitQueryGrid, AnEmptyListGivesOnlyTheHeader)
{
    handler.FillGrid(&grid);
    EXPECT_EQ(grid.GetRowCount(), 4u);
    EXPECT_EQ(grid.GetColCount(), 13u);
    EXPECT_EQ(grid.GetValueRowCol(2, 4), "Fit/Query Results");
}

TEST_F(FitQueryGrid, EachItemIsABlueTitleOverItsLinesInTwoFrames)
{
    AddItem("Plane fit", {"RMS 0.010", "Max 0.020"});
    AddItem("Empty", {});
    handler.FillGrid(&grid);

    // Four header rows put the first title at row 5. Its two lines take rows 6 and 7 and a blank
    // row takes 8, so the second title stands at row 9, which is title + 4, and its blank row 10
    // ends the grid.
    const ROWCOL title = RowOf("Plane fit");
    ASSERT_EQ(title, 5u);
    const CGXStyle style = grid.GetStyleRowCol(title, 2);
    EXPECT_EQ(style.interior, RGB(0, 0, 255));
    EXPECT_EQ(style.textColor, RGB(255, 255, 255));
    EXPECT_EQ(style.fontSize, 12);
    CGXRange block;
    // Column 5 lies inside the merged title, so asking there returns the whole block, columns 2 to
    // 12.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(title, 5, block));
    EXPECT_EQ(block.left, 2u);
    EXPECT_EQ(block.right, 12u);
    EXPECT_EQ(grid.GetValueRowCol(title + 1, 2), "RMS 0.010");
    EXPECT_EQ(grid.GetValueRowCol(title + 2, 2), "Max 0.020");
    // Column 0 of a title row carries the item's index in the list as text. The context menu
    // depends on it to tell which item was clicked.
    EXPECT_EQ(grid.GetStyleRowCol(title, 0).choiceList, CString("0"));
    // Frames around the title row and around the whole item.
    EXPECT_TRUE(grid.GetStyleRowCol(title, 2).borders[CGXStyle::BorderBottom].has_value());
    // The outer frame closes only under the last line, so the row before it has no bottom border.
    EXPECT_TRUE(grid.GetStyleRowCol(title + 2, 12).borders[CGXStyle::BorderBottom].has_value());
    EXPECT_FALSE(grid.GetStyleRowCol(title + 1, 12).borders[CGXStyle::BorderBottom].has_value());

    // The item without lines: its title, framed, then the blank row.
    const ROWCOL empty = RowOf("Empty");
    EXPECT_EQ(empty, title + 4);
    EXPECT_EQ(grid.GetStyleRowCol(empty, 0).choiceList, CString("1"));
    EXPECT_TRUE(grid.GetStyleRowCol(empty, 2).borders[CGXStyle::BorderTop].has_value());
    EXPECT_EQ(grid.GetRowCount(), empty + 1);
}

TEST_F(FitQueryGrid, ContextMenuDeletesItemsAfterConfirmation)
{
    for (const char* name : {"A", "B", "C", "D"})
        AddItem(name, {"line"});
    handler.FillGrid(&grid);

    struct Case {
        const char* on;
        UINT command;
        int answer;
        std::vector<CString> left;
    };
    // The cases run in order on the same list, each starting from what the last one left. Deleting
    // before the first item or after the last changes nothing, yet the question is still asked.
    // Deleting before C then takes A and B, leaving C and D.
    const Case cases[] = {
        {"B", ID_FIT_QUERY_DELETE_ITEM, IDNO, {"A", "B", "C", "D"}},
        {"A", ID_FIT_QUERY_DELETE_BEFORE, IDYES, {"A", "B", "C", "D"}},
        {"D", ID_FIT_QUERY_DELETE_AFTER, IDYES, {"A", "B", "C", "D"}},
        {"C", ID_FIT_QUERY_DELETE_BEFORE, IDYES, {"C", "D"}},
        {"D", ID_FIT_QUERY_DELETE_ITEM, IDYES, {"C"}},
        {"C", ID_FIT_QUERY_DELETE_ALL, IDYES, {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(RightClick(RowOf(c.on), c.command, c.answer)) << c.on;
        EXPECT_EQ(Names(), c.left) << c.on;
        // The grid shows what is left.
        for (const CString& name : c.left)
            EXPECT_NE(RowOf(name), 0u) << name;
    }
    EXPECT_EQ(grid.GetRowCount(), 4u);
}

// Items without lines have only a title and a blank row, so the deletion is also tried on the
// shortest blocks.
TEST_F(FitQueryGrid, DeleteAfterKeepsTheItemAndThoseBefore)
{
    for (const char* name : {"A", "B", "C"})
        AddItem(name, {});
    handler.FillGrid(&grid);
    EXPECT_TRUE(RightClick(RowOf("A"), ID_FIT_QUERY_DELETE_AFTER, IDYES));
    EXPECT_EQ(Names(), std::vector<CString>{"A"});
    EXPECT_EQ(RowOf("B"), 0u);
}

TEST_F(FitQueryGrid, RowsWithoutAnItemShowNoMenu)
{
    AddItem("A", {"line"});
    CPoint point;
    // Only a missing grid makes the handler report the click as not handled. Row 5, where the
    // first title will stand, is also tried before the grid is filled.
    EXPECT_FALSE(handler.OnContextMenu(5, 2, point, nullptr));
    EXPECT_TRUE(handler.OnContextMenu(5, 2, point, &grid)) << "no grid filled yet";
    handler.FillGrid(&grid);
    // A line row and a header row carry no item index.
    EXPECT_TRUE(handler.OnContextMenu(RowOf("A") + 1, 2, point, &grid));
    EXPECT_TRUE(handler.OnContextMenu(1, 2, point, &grid));
    EXPECT_TRUE(RightClick(RowOf("A"), 0, IDYES));
    EXPECT_EQ(items.GetSize(), 1u);
    // Of all the clicks above, only the one on the title opened a menu, and closing it without a
    // choice raised no question.
    EXPECT_TRUE(host.Prompts().size() == 1 && host.Prompts()[0].kind == platform::PromptKind::Menu);
}

} // namespace
