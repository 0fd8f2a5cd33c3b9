// The table and column choosers: lists in the caller's order, narrowed by a filter without regard to
// case, and the choice taken from the caller's list.
#include "platform/ui/CListBox.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/outputs/database/DColChooser.h"
#include "reports/outputs/database/DTableChooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace database_choosers_test
{
namespace
{

using platform::UserActions;

// Runs each chooser dialog under a scripted UI host, works its controls as an operator would, and
// checks the rows shown and the choice left in the chooser. A test registers its dialog script and
// any message box answer before DoModal, because both are used while that call runs; the choice is
// read after it returns. Lines reads the rows the list box shows at that moment, so row numbers
// given to Select or a double click count within the filtered list.
std::vector<std::string> Lines(CWnd& dialog, int id)
{
    // The cast is unchecked, so id must belong to a list box.
    auto& list = static_cast<CListBox&>(UserActions::Control(dialog, id));
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.emplace_back(line.GetString());
    }
    return lines;
}

TEST(TableChooser, TheFilterNarrowsTheListAndTheChoiceComesFromTheCallersList)
{
    platform::ScriptedUiHost host;
    DTableChooser chooser;
    chooser.m_strDatabaseName = "jobs";
    // The names are neither sorted nor in one case, so a list that sorted them would put Alpha
    // first and fail.
    for (const char* name : {"Zeta", "parts", "Alpha", "Spare Parts"})
        chooser.m_tableNames.Add(name);
    host.AnswerModal<DTableChooser>([](DTableChooser& dialog) {
        // 4 is the length of "jobs".
        EXPECT_EQ(UserActions::Control(dialog, IDC_CHOOSER_DATABASE_NAME).GetWindowTextLength(), 4);
        EXPECT_EQ(Lines(dialog, IDC_TABLE_CHOOSER_LIST),
                  (std::vector<std::string>{"Zeta", "parts", "Alpha", "Spare Parts"}));
        // The filter matches anywhere in the name and ignores case: "PaRt" finds "parts" at its
        // start and "Spare Parts" in the middle.
        UserActions::Type(dialog, IDC_TABLE_CHOOSER_FILTER, "PaRt");
        EXPECT_EQ(Lines(dialog, IDC_TABLE_CHOOSER_LIST), (std::vector<std::string>{"parts", "Spare Parts"}));
        // Row 1 of the narrowed list is "Spare Parts", while entry 1 of the caller's list is
        // "parts". The chosen name shows that the row was followed back to the right entry.
        UserActions::Select(dialog, IDC_TABLE_CHOOSER_LIST, 1);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.m_strChosenTable, "Spare Parts");
}

TEST(TableChooser, WithoutASelectionOkAsksForOneAndCancelLeavesNoChoice)
{
    platform::ScriptedUiHost host;
    DTableChooser chooser;
    chooser.m_tableNames.Add("parts");
    host.AnswerModal<DTableChooser>([](DTableChooser& dialog) {
        UserActions::Type(dialog, IDC_TABLE_CHOOSER_FILTER, "none such");
        EXPECT_TRUE(Lines(dialog, IDC_TABLE_CHOOSER_LIST).empty());
        // With no row selected, OK brings up the message answered below and leaves the dialog
        // open.
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        // Index -1 stands for a double click that hits no row; it must not end the dialog either.
        static_cast<CListBox&>(UserActions::Control(dialog, IDC_TABLE_CHOOSER_LIST)).DoubleClickByOperator(-1);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Please select a table");
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(chooser.m_strChosenTable, "");
}

TEST(ColumnChooser, ColumnsShowTheirTypesAndADoubleClickChoosesTheName)
{
    platform::ScriptedUiHost host;
    DColChooser chooser;
    chooser.m_strDatabaseName = "jobs";
    chooser.m_strTableName = "parts";
    for (const char* name : {"Weight", "PointID", "Note"})
        chooser.m_columnNames.Add(name);
    // Names and types are paired by position, so both lists must be filled in the same order:
    // Weight with DOUBLE, PointID with INTEGER.
    for (const char* type : {"DOUBLE", "INTEGER", "VARCHAR"})
        chooser.m_columnTypeNames.Add(type);
    host.AnswerModal<DColChooser>([](DColChooser& dialog) {
        EXPECT_EQ(Lines(dialog, IDC_COL_CHOOSER_LIST),
                  (std::vector<std::string>{"Weight (DOUBLE)", "PointID (INTEGER)", "Note (VARCHAR)"}));
        // "tid" lies across the "tI" of PointID, again without regard to case.
        UserActions::Type(dialog, IDC_COL_CHOOSER_FILTER, "tid");
        EXPECT_EQ(Lines(dialog, IDC_COL_CHOOSER_LIST), std::vector<std::string>{"PointID (INTEGER)"});
        UserActions::Type(dialog, IDC_COL_CHOOSER_FILTER, "xyz");
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        // The type name DOUBLE holds an "o" as well, yet Weight is not listed: the filter looks at
        // the column's name, not at the type shown beside it.
        UserActions::Type(dialog, IDC_COL_CHOOSER_FILTER, "o");
        ASSERT_EQ(Lines(dialog, IDC_COL_CHOOSER_LIST), (std::vector<std::string>{"PointID (INTEGER)", "Note (VARCHAR)"}));
        // Row 1 is Note here, though entry 1 of the caller's list is PointID. The choice is the
        // bare name, without "(VARCHAR)".
        static_cast<CListBox&>(UserActions::Control(dialog, IDC_COL_CHOOSER_LIST)).DoubleClickByOperator(1);
    });
    host.AnswerMessageBox(IDOK, "Please select a column");
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.m_strChosenColumn, "Note");
}

} // namespace
} // namespace database_choosers_test
