// File > Import > Custom Formats > "1-D Data (DataMyte)": the labels and values of the chosen
// columns become a data set of the active collection.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/OneD.h"
#include "objects/OneDItem.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"
#include "view/commands/DOneDImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace one_d_import_test
{
namespace fs = std::filesystem;
using platform::UserActions;

// Adds a scratch folder for input files and the scripted answers for the options dialog to the
// main frame fixture.
class OneDImport : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        // The process id keeps test processes running side by side out of each other's files.
        folder = fs::temp_directory_path() / ("one-d-import-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        MainFrameCommands::TearDown();
    }
    CString Write(const char* name, const std::string& text)
    {
        const fs::path path = folder / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(path) << text;
        return path.c_str();
    }
    // Answers the dialog with these choices and OK; its preview lines go to `preview`.
    void AnswerOptions(bool skip, int labels, int data, const char* name, std::vector<CString>* preview = nullptr)
    {
        // Captured by value because the script runs later, when the command opens the dialog and
        // this call has returned. `name` and `preview` are copied as pointers, so what they point
        // to must live until then.
        host.AnswerModal<DOneDImport>([=](DOneDImport& dialog) {
            if (preview) {
                // Read before a choice is made, so the preview is the one the dialog opens with.
                auto& list = static_cast<CListBox&>(UserActions::Control(dialog, IDC_ONE_D_PREVIEW));
                for (int i = 0; i < list.GetCount(); ++i) {
                    CString line;
                    list.GetText(i, line);
                    preview->push_back(line);
                }
            }
            // A click toggles the box, so it is made only when the line is to be skipped.
            if (skip)
                UserActions::Click(dialog, IDC_ONE_D_SKIP_FIRST_LINE);
            // Columns count from 1: for "Name,Serial,Value" the labels are in 1 and the data in 3.
            UserActions::Type(dialog, IDC_ONE_D_LABEL_COLUMN, CString(std::to_string(labels).c_str()));
            UserActions::Type(dialog, IDC_ONE_D_DATA_COLUMN, CString(std::to_string(data).c_str()));
            UserActions::Type(dialog, IDC_ONE_D_NAME, name);
            UserActions::Click(dialog, IDOK);
        });
    }
    BKWObArray<OneD>& Sets() { return Job().GetDatabase().GetActiveCollection()->GetOneDs(); }

    fs::path folder;
};

TEST_F(OneDImport, LinesWithBothColumnsBecomeItemsAndTheCountIsReported)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::string shown;
    // Ties the menu item to the number that is sent to the frame below; a changed id would fail
    // here first.
    EXPECT_EQ(menu_path::CommandAt(menu, {"File", "Import", "Custom Formats", "1-D Data (DataMyte)"}, shown), 33103u);

    // Seven lines: the heading is skipped and "B,2" has no third column, which leaves the five
    // values of the message.
    const CString path = Write("data.csv", "Name,Serial,Value\nA,1,1.5\nB,2\nC,3,abc\nD,4,-2e3\nE,5,nan\nF,6,1e999\n");
    // The answers for the file, the options and the closing message are queued before the command
    // is sent, because SendMessage returns only when the whole import is over.
    host.AnswerFile(path);
    std::vector<CString> preview;
    AnswerOptions(true, 1, 3, "Gauge", &preview);
    host.AnswerMessageBox(IDOK, "Imported 5 values.");
    frame->SendMessage(WM_COMMAND, 33103, 0);

    // The preview holds the raw lines, including the heading and the line that yields no item.
    EXPECT_EQ(preview, (std::vector<CString>{"Name,Serial,Value", "A,1,1.5", "B,2", "C,3,abc", "D,4,-2e3", "E,5,nan",
                                             "F,6,1e999"}));
    // Asserted, since the next line takes the first element.
    ASSERT_EQ(Sets().GetSize(), 1u);
    OneD& set = *Sets().GetAt(0);
    EXPECT_EQ(set.GetName(), "Gauge");
    // "B" lacks the value's column; "abc" is no number and reads as 0; "nan" and an overflow read as numbers do.
    ASSERT_EQ(set.GetItems().GetSize(), 5u);
    const std::vector<std::pair<CString, double>> expected{{"A", 1.5},
                                                           {"C", 0.0},
                                                           {"D", -2000.0},
                                                           {"E", std::numeric_limits<double>::quiet_NaN()},
                                                           {"F", std::numeric_limits<double>::infinity()}};
    for (unsigned long i = 0; i < 5; ++i) {
        const double value = set.GetItems().GetAt(i)->m_value;
        EXPECT_EQ(set.GetItems().GetAt(i)->m_name, expected[i].first) << i;
        // NaN is unequal even to itself, so two NaNs are matched by isnan; infinity compares equal
        // as usual.
        EXPECT_TRUE(value == expected[i].second || (std::isnan(value) && std::isnan(expected[i].second)))
            << i << ": " << value;
    }
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33103u);
}

TEST_F(OneDImport, ASkippedOnlyLineLeavesAnEmptyDataSet)
{
    // The single line is taken as the heading, so no items remain, yet the set is made and the
    // count reported as 0.
    host.AnswerFile(Write("one.csv", "A,1\n"));
    AnswerOptions(true, 1, 2, "Empty");
    host.AnswerMessageBox(IDOK, "Imported 0 values.");
    frame->SendMessage(WM_COMMAND, 33103, 0);
    ASSERT_EQ(Sets().GetSize(), 1u);
    EXPECT_EQ(Sets().GetAt(0)->GetName(), "Empty");
    EXPECT_EQ(Sets().GetAt(0)->GetItems().GetSize(), 0u);
}

TEST_F(OneDImport, CancelOrAnUnreadableFileMakesNoDataSet)
{
    // Cancel in the file dialog: recorded all the same, nothing made.
    host.AnswerFile(std::vector<CString>{});
    // An empty list of files stands for Cancel. The command is recorded before or despite the
    // cancelled choice, as the next check shows.
    frame->SendMessage(WM_COMMAND, 33103, 0);
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33103u);
    EXPECT_EQ(Sets().GetSize(), 0u);

    // Cancel in the options.
    host.AnswerFile(Write("data.csv", "A,1\n"));
    // A file was chosen this time, so the import gets as far as the options; cancelling there must
    // not leave an empty set behind.
    host.AnswerModal<DOneDImport>([](DOneDImport& dialog) { UserActions::Click(dialog, IDCANCEL); });
    frame->SendMessage(WM_COMMAND, 33103, 0);
    EXPECT_EQ(Sets().GetSize(), 0u);

    // A file that cannot be read.
    host.AnswerFile((folder / "missing.csv").c_str());
    // The file is missing, yet the options are answered with OK; the failure is then reported by
    // the message and must not leave a set named "None".
    AnswerOptions(false, 1, 2, "None");
    host.AnswerMessageBox(IDOK, "Could not open file.");
    frame->SendMessage(WM_COMMAND, 33103, 0);
    EXPECT_EQ(Sets().GetSize(), 0u);
}
} // namespace one_d_import_test
