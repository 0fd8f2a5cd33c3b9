// The report table argument's Edit: the table dialog on a copy of the table, its cells edited by
// right click, its column widths kept as percentages, and the copy taken back only after OK.
#include "CommandRunFixture.h"
#include "olmarek/ui/AskUser.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/editor/DMPReportTable.h"
#include "plans/editor/DRefBrowse.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace report_table_dialog_test
{
namespace
{

using platform::UserActions;

// Opens the report table dialog through the argument's Edit and plays an operator in it, with
// answers queued before the modal call that consumes them. A script works on the dialog's own copy
// of the table; after the dialog has closed, the tests read the table stored in the argument to
// see whether the copy was taken back. Grid rows and columns count from 1 while table entries
// count from 0, so grid cell (1, 2) is entry row 0, column 1. One step serves a whole test, so
// later openings start from what earlier ones stored.
constexpr COLORREF grey = RGB(240, 240, 240);
// Grey marks a cell with no entry in the table and white a defined one, even when its text is
// empty.
constexpr COLORREF white = RGB(255, 255, 255);

class ReportTableDialog : public CommandRun
{
protected:
    // Makes the plan and its step on first use and then returns the same argument, so the table
    // lasts through several edits. The cast relies on command 4055 having a report table as
    // argument 0.
    MPReportTableArguement& TableArgument()
    {
        if (!step)
            step = &AddCommandStep(NewCurrentPlan(), 4055);
        return *static_cast<MPReportTableArguement*>(step->GetArgumentAt(0));
    }
    // A reference to the stored value, so tests can prepare entries and widths before opening the
    // dialog.
    MPReportTableData& Table() { return TableArgument().Own().m_value; }

    // Opens the dialog; the script acts in it and ends it.
    void Edit(std::function<void(DMPReportTable&)> script)
    {
        // The script must be queued first: Edit is modal and returns only after the script has
        // ended the dialog.
        ui.AnswerModal<DMPReportTable>(std::move(script));
        TableArgument().Edit();
    }

    static CString Text(DMPReportTable& dialog, ROWCOL row, ROWCOL col)
    {
        CString text;
        dialog.GetGrid().GetCellText(row, col, text);
        return text;
    }
    static COLORREF Colour(DMPReportTable& dialog, ROWCOL row, ROWCOL col)
    {
        // A style without an interior colour gives 0, which is neither grey nor white, so a
        // comparison with either one fails.
        return dialog.GetGrid().GetStyleRowCol(row, col).interior.value_or(0);
    }
    // Right click on the cell, choosing the command; answers then queues the answers of its prompt.
    void Choose(DMPReportTable& dialog, ROWCOL row, ROWCOL col, UINT command, const std::function<void()>& answers = {})
    {
        // The menu answer and the answers of the following prompt have to be waiting before the
        // right click, because the click runs the menu and the prompt to their end. The empty
        // default means that the command opens no prompt, and calling it would throw.
        ui.AnswerMenu(command);
        if (answers)
            answers();
        dialog.GetGrid().RightClickCellByOperator(row, col);
    }
    void AnswerText(const char* text, int button)
    {
        // The lambda copies the pointer, not the characters, so the text has to live until the box
        // opens; the string literals passed here do.
        ui.AnswerModal<DAskUser>([=](DAskUser& box) {
            box.m_strText = text;
            box.EndDialog(button);
        });
    }

    // Null until TableArgument is first called.
    MPStep* step = nullptr;
};

TEST_F(ReportTableDialog, CellsAreEditedByRightClickAndKeptOnlyAfterOk)
{
    Edit([&](DMPReportTable& dialog) {
        // A table without entries opens as one row by two columns.
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 1u);
        EXPECT_EQ(dialog.GetGrid().GetColCount(), 2u);
        EXPECT_EQ(dialog.GetDlgItem(int(IDC_REPORT_TABLE_GRID)), &dialog.GetGrid()) << "the template's grid control";
        ExpectNoUndo(dialog.GetGrid(), 1);
        EXPECT_EQ(Colour(dialog, 1, 2), grey);
        EXPECT_EQ(dialog.GetGrid().GetStyleRowCol(1, 2).faceName, CString("Arial")) << "the language's face or Arial";
        Choose(dialog, 1, 2, ID_REPORT_TABLE_ADD_TEXT, [&] { AnswerText("Total", IDOK); });
        EXPECT_EQ(Text(dialog, 1, 2), "Total");
        EXPECT_EQ(Colour(dialog, 1, 2), white);
        // Cancelling the text prompt still defines the cell, which turns white and is counted as
        // an entry with empty text. A cancelled reference acts differently and removes the cell.
        Choose(dialog, 1, 1, ID_REPORT_TABLE_ADD_TEXT, [&] { AnswerText("ignored", IDCANCEL); }); // defined, empty
        EXPECT_EQ(Colour(dialog, 1, 1), white);
        UserActions::Spin(dialog, int(IDC_REPORT_TABLE_ROWS_SPIN), 1);
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 2u);
        Choose(dialog, 2, 1, ID_REPORT_TABLE_ADD_GRAPHICS, [&] { ui.AnswerFile(CString("/pictures/logo.jpg")); });
        // The cell shows just the file name in brackets, while the entry keeps the full path as
        // well.
        EXPECT_EQ(Text(dialog, 2, 1), "[logo.jpg]");
        dialog.GetDlgItem(int(IDC_REPORT_TABLE_CAPTION))->SetWindowText("Results");
        UserActions::Click(dialog, IDOK);
    });
    // Entries stand in the order in which they were defined, not in grid order: "Total" at (1, 2),
    // the empty text at (1, 1), then the picture at (2, 1).
    ASSERT_EQ(Table().m_entries.GetSize(), 3u);
    EXPECT_EQ(Table().m_title, "Results");
    const MPTableEntry& total = Table().m_entries[0];
    EXPECT_EQ(std::vector<LONG>({total.m_row, total.m_column}), std::vector<LONG>({0, 1}));
    EXPECT_EQ(total.m_text, "Total");
    EXPECT_EQ(Table().m_entries[1].m_text, "");
    const MPTableEntry& picture = Table().m_entries[2];
    EXPECT_TRUE(picture.m_graphic);
    EXPECT_EQ(picture.m_graphicPath, "/pictures/logo.jpg");
    EXPECT_EQ(picture.m_graphicName, "logo.jpg");

    // Cancel keeps the table as it was.
    Edit([&](DMPReportTable& dialog) {
        // The picture in grid row 2 makes the reopened dialog start with two rows.
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 2u) << "rows for every defined cell";
        // This removes "Total" from the dialog's copy; the three entries counted after Cancel show
        // that the stored table was not touched.
        Choose(dialog, 1, 2, ID_REPORT_TABLE_CLEAR);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Table().m_entries.GetSize(), 3u);
    EXPECT_EQ(TableArgument().GetDisplayText(), "Results");
}

TEST_F(ReportTableDialog, TheCellMenuIsTheStepMenusThirdPopupAndCellsCannotBeSelected)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(844));
    // Submenus count from 0, so index 2 is the third popup.
    const CMenu* popup = menu.GetSubMenu(2);
    ASSERT_NE(popup, nullptr);
    const std::vector<std::pair<UINT, std::string>> items = {
        {32787, "Clear"}, {32786, "Add Text"}, {32785, "Add Reference"}, {32784, "Add Graphics File"}};
    ASSERT_EQ(popup->GetMenuItemCount(), int(items.size()));
    for (int i = 0; i < int(items.size()); ++i) {
        CString text;
        popup->GetMenuString(UINT(i), text, MF_BYPOSITION);
        EXPECT_EQ(popup->GetMenuItemID(i), items[i].first) << i;
        EXPECT_EQ(text, CString(items[i].second.c_str())) << i;
    }

    Edit([&](DMPReportTable& dialog) {
        dialog.GetGrid().ClickCellByOperator(1, 2);
        // A left click leaves no selected range behind.
        EXPECT_TRUE(dialog.GetGrid().GetSelection().empty());
        Choose(dialog, 1, 2, 0); // dismissed
        EXPECT_EQ(ui.Prompts().back().text, CString("Clear"));
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(ReportTableDialog, ClearingAndCancelledReferencesRemoveCells)
{
    // FindOrAddEntry returns an index into m_entries. Columns 0 and 2 are filled and column 1 is
    // left out, which gives a three-column grid with an undefined cell in the middle.
    Table().m_entries[Table().FindOrAddEntry(0, 0)].m_text = "A";
    Table().m_entries[Table().FindOrAddEntry(0, 2)].m_text = "C";
    Edit([&](DMPReportTable& dialog) {
        EXPECT_EQ(dialog.GetGrid().GetColCount(), 3u);
        // Two steps down would leave one column, but the text "C" in grid column 3 holds the count
        // at 3, and the edit field must show 3 again too.
        UserActions::Spin(dialog, int(IDC_REPORT_TABLE_COLUMNS_SPIN), -1);
        UserActions::Spin(dialog, int(IDC_REPORT_TABLE_COLUMNS_SPIN), -1);
        EXPECT_EQ(dialog.GetGrid().GetColCount(), 3u) << "a cell in column 3 keeps it";
        CString count;
        dialog.GetDlgItem(int(IDC_REPORT_TABLE_COLUMNS))->GetWindowText(count);
        EXPECT_EQ(count, "3");
        Choose(dialog, 1, 2, ID_REPORT_TABLE_CLEAR); // undefined: nothing changes
        EXPECT_EQ(dialog.m_table.m_entries.GetSize(), 2u);
        // The cell holds the text "A" when the reference is chosen; cancelling the browser does
        // not bring that text back.
        Choose(dialog, 1, 1, ID_REPORT_TABLE_ADD_REFERENCE, [&] {
            ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) { UserActions::Click(browser, IDCANCEL); });
        });
        EXPECT_EQ(Colour(dialog, 1, 1), grey) << "the text cell is gone";
        Choose(dialog, 1, 3, ID_REPORT_TABLE_CLEAR);
        EXPECT_EQ(Colour(dialog, 1, 3), grey);
        // "A" went with the cancelled reference and "C" with Clear, so OK stores an empty table.
        EXPECT_EQ(dialog.m_table.m_entries.GetSize(), 0u);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Table().m_entries.GetSize(), 0u);
}

TEST_F(ReportTableDialog, ColumnWidthsAreKeptAsPercentagesWhenTicked)
{
    // Widths are set in the grid, and ratios are the percentages expected in the stored table: 100
    // of 400 gives 25 and 300 gives 75. Three equal columns are 33.3 each and are kept as 33, so
    // the sum may fall short of 100.
    struct Case {
        std::vector<int> widths;
        bool tick;
        std::vector<WORD> ratios;
    } cases[] = {
        {{100, 300}, true, {25, 75}},
        {{50, 50, 50}, true, {33, 33, 33}},
        {{100, 300}, false, {}},
        {{0, 0}, true, {}}, // columns of no width give no ratios, and no division by their total
    };
    for (const Case& c : cases) {
        // All cases share one table. Ratios left from an earlier case would open the dialog with
        // the box already ticked, and the click below would then untick it.
        Table().m_columnWidths.RemoveAll();
        Table().m_entries.DeleteAll();
        // An entry in the last column gives the grid as many columns as the case has widths: three
        // widths put it at column index 2.
        Table().m_entries[Table().FindOrAddEntry(0, int(c.widths.size()) - 1)].m_text = "last";
        Edit([&](DMPReportTable& dialog) {
            for (size_t i = 0; i < c.widths.size(); ++i)
                dialog.GetGrid().SetColWidth(ROWCOL(i + 1), c.widths[i]);
            if (c.tick)
                UserActions::Click(dialog, int(IDC_REPORT_TABLE_USE_RATIOS));
            UserActions::Click(dialog, IDOK);
        });
        std::vector<WORD> ratios;
        for (INT_PTR i = 0; i < Table().m_columnWidths.GetSize(); ++i)
            ratios.push_back(Table().m_columnWidths[i]);
        EXPECT_EQ(ratios, c.ratios) << c.widths.size() << " columns, ticked " << c.tick;
    }

    // Reopened, the stored ratios give the widths back and the box is ticked; unticking empties them.
    Table().m_columnWidths.RemoveAll();
    Table().m_columnWidths.Add(25);
    Table().m_columnWidths.Add(75);
    Table().m_entries.DeleteAll();
    Edit([&](DMPReportTable& dialog) {
        // The ratios 25 and 75 are spread over a total of 400, which gives 100 and 300.
        EXPECT_EQ(dialog.GetGrid().GetColWidth(1), 100);
        EXPECT_EQ(dialog.GetGrid().GetColWidth(2), 300);
        UserActions::Click(dialog, int(IDC_REPORT_TABLE_USE_RATIOS));
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Table().m_columnWidths.GetSize(), 0);
}

} // namespace
} // namespace report_table_dialog_test
