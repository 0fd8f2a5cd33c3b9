// The choosers that file, folder and database arguments open when the author edits them: the
// chosen text becomes the value, a cancelled chooser keeps it, and the database choosers tell their
// failures in a message box.
#include "RunFixture.h"
#include "document/files/DSelectEmbedded.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/files/EmbeddedFile.h"
#include "plans/EmbeddedMP.h"
#include "plans/arguments/MPPathArguements.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace path_argument_choosers_test
{

// Each test scripts the answers for the dialogs through ui, calls Edit, and then checks the
// argument's value text. The constructor gives the job one collection, C1, with two embedded files
// and one embedded plan, so the chooser entries are known in advance. The mode passed to Make
// decides which chooser Edit opens, and the answer has to be queued before that call because the
// dialog runs inside it. Other tests look at the dialog templates, the type codes, a failed table
// connection and a job emptied of its files.
class PathArgumentChoosers : public RunEngine
{
protected:
    PathArgumentChoosers()
    {
        auto* collection = new Collection;
        collection->SetName("C1");
        document.GetDatabase().AddCollection(collection);
        // The order matters: the tests expect index 0 to be C1::a.txt and index 1 to be C1::b.txt.
        for (const char* name : {"a.txt", "b.txt"}) {
            auto* file = new EmbeddedFile;
            file->SetName(name);
            collection->GetEmbeddedFiles().Add(file);
        }
        auto* plan = new EmbeddedMP;
        plan->SetName("sub.mp");
        collection->GetEmbeddedMPs().Add(plan);
    }

    // The argument, with a value, in the mode.
    template <class Argument> std::unique_ptr<Argument> Make(const char* mode, const char* value = "old")
    {
        auto argument = std::make_unique<Argument>();
        argument->SetMode(0, 0, mode, nullptr);
        // The default "old" equals none of the scripted answers, so a kept value can be told from
        // a taken one.
        argument->SetValueText(value);
        return argument;
    }

    // The chooser answers with the entry at index (-1: cancelled); its entries are kept.
    void AnswerChooser(int index, std::vector<std::string>* entries = nullptr)
    {
        // The handler runs later, inside Edit, so index is captured by value and the vector behind
        // entries must outlive that call.
        ui.AnswerModal<DSelectEmbeddedItem>([index, entries](DSelectEmbeddedItem& chooser) {
            auto& list = static_cast<CListBox&>(platform::UserActions::Control(chooser, IDC_NAME_CHOOSER_LIST));
            // A null entries skips the loop. Texts are appended, never cleared, so a caller that
            // reuses its vector has to empty it first.
            for (int i = 0; entries && i < list.GetCount(); ++i) {
                CString text;
                list.GetText(i, text);
                entries->push_back(text.GetString());
            }
            if (index < 0) {
                platform::UserActions::Click(chooser, IDCANCEL);
                return;
            }
            platform::UserActions::Select(chooser, IDC_NAME_CHOOSER_LIST, index);
            platform::UserActions::Click(chooser, IDOK);
        });
    }
};

TEST_F(PathArgumentChoosers, BrowseTakesTheChosenFolderOrFileAndCancelKeepsTheValue)
{
    auto directory = Make<MPDirectoryPathArgument>("Browse");
    ui.AnswerFolder("/data/parts");
    directory->Edit();
    EXPECT_EQ(directory->GetValueText(), CString("/data/parts"));
    // An empty folder stands for a cancelled chooser.
    ui.AnswerFolder("");
    directory->Edit();
    EXPECT_EQ(directory->GetValueText(), CString("/data/parts"));
    EXPECT_EQ(ui.Prompts().back().text, CString("Select a Directory:"));

    auto file = Make<MPFilePathArguement>("Browse");
    auto plan = Make<MPFilePathEmbeddedArguement>("Browse");
    auto program = Make<MPFilePathEmbeddedExternalProgramFileArguement>("Browse");
    // Base pointers take the three types through the same checks; the unique_ptrs above keep
    // ownership, and the type code in the message tells which one failed.
    for (MPArguement* argument : std::vector<MPArguement*>{file.get(), plan.get(), program.get()}) {
        ui.AnswerFile("/data/job.vx");
        argument->Edit();
        EXPECT_EQ(argument->GetValueText(), CString("/data/job.vx")) << argument->GetTypeCode();
        EXPECT_EQ(ui.Prompts().back().text, CString("Pick File"));
        // An empty list is the cancelled answer. The value to keep is now the path taken just
        // before, not "old".
        ui.AnswerFile(std::vector<CString>{});
        argument->Edit();
        EXPECT_EQ(argument->GetValueText(), CString("/data/job.vx")) << argument->GetTypeCode();
    }

    // A typed mode opens nothing.
    auto typed = Make<MPFilePathArguement>("Enter Path");
    // No answer is queued here, so a dialog opened by mistake would find none.
    typed->Edit();
    EXPECT_EQ(typed->GetValueText(), CString("old"));
}

TEST_F(PathArgumentChoosers, EmbeddedChoosersListTheJobsFilesOrPlansByCollection)
{
    auto file = Make<MPFilePathArguement>("Existing Embedded File");
    std::vector<std::string> entries;
    AnswerChooser(1, &entries);
    file->Edit();
    EXPECT_EQ(entries, (std::vector<std::string>{"C1::a.txt", "C1::b.txt"}));
    EXPECT_EQ(file->GetValueText(), CString("C1::b.txt"));
    AnswerChooser(-1);
    file->Edit();
    EXPECT_EQ(file->GetValueText(), CString("C1::b.txt"));

    // The older program path also opens the chooser for its stored embedded mode.
    auto program = Make<MPFilePathEmbeddedExternalProgramFileArguement>("Embedded External Program File");
    AnswerChooser(0);
    program->Edit();
    EXPECT_EQ(program->GetValueText(), CString("C1::a.txt"));

    auto plan = Make<MPFilePathEmbeddedArguement>("Embedded MP");
    // Without this the two file entries from the first chooser would still precede C1::sub.mp.
    entries.clear();
    AnswerChooser(0, &entries);
    plan->Edit();
    EXPECT_EQ(entries, (std::vector<std::string>{"C1::sub.mp"}));
    EXPECT_EQ(plan->GetValueText(), CString("C1::sub.mp"));
    // OK with nothing chosen keeps the value.
    ui.AnswerModal<DSelectEmbeddedItem>([](DSelectEmbeddedItem& chooser) { platform::UserActions::Click(chooser, IDOK); });
    plan->Edit();
    EXPECT_EQ(plan->GetValueText(), CString("C1::sub.mp"));
}

// The plan chooser picks one plan; the file chooser's list allows an extended selection.
TEST(EmbeddedChooserTemplates, OnePlanOrAnExtendedSelectionOfFiles)
{
    const auto listStyle = [](UINT dialog) {
        const platform::DialogTemplate* found = platform::DialogTemplate::Find(dialog);
        // EXPECT rather than ASSERT, since a fatal assertion returns void and this lambda returns
        // a style; the loop below therefore has to cope with null and walks an empty vector.
        EXPECT_NE(found, nullptr) << dialog;
        for (const platform::ControlTemplate& control : found ? found->GetControls() : std::vector<platform::ControlTemplate>{})
            if (control.id == 4587)
                return control.style;
        // Zero also means that the list box was not found. It would satisfy the check that 568
        // lacks LBS_EXTENDEDSEL, so the LBS_NOTIFY check on the same dialog is what proves the box
        // exists.
        return DWORD(0);
    };
    EXPECT_EQ(listStyle(568) & LBS_EXTENDEDSEL, 0u);
    EXPECT_NE(listStyle(568) & LBS_NOTIFY, 0u);
    EXPECT_NE(listStyle(569) & LBS_EXTENDEDSEL, 0u);
}

TEST_F(PathArgumentChoosers, TheOlderProgramPathIsAFilePathOfItsOwnType)
{
    MPFilePathEmbeddedExternalProgramFileArguement program;
    EXPECT_EQ(program.GetTypeCode(), 122);
    EXPECT_EQ(program.GetTypeName(), CString("File Path or Embedded File"));
    // Clone hands back a raw pointer that the caller owns. The cast below fails if the copy is
    // only the plain file path type.
    std::unique_ptr<MPArguement> copy(program.Clone());
    EXPECT_NE(dynamic_cast<MPFilePathEmbeddedExternalProgramFileArguement*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetTypeCode(), 122);
}

TEST_F(PathArgumentChoosers, BrowsingForTablesTellsAFailedConnection)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 2182);
    MPArguement& table = *step.GetArgumentAt(1);
    table.SetMode(0, 0, "Browse", nullptr);
    // Argument 0 holds the connection string that browsing in argument 1 uses; a driver that does
    // not exist makes the connection fail.
    SetText(step, 0, "Driver=NoSuchDriver");
    ui.AnswerMessageBox(IDOK, "Unable to connect using the specified connection string\n\n");
    table.Edit();
    EXPECT_EQ(table.GetValueText(), CString());
}

// Both choosers list in box 4587; OK with no entries answers OK with no name, which picks nothing.
TEST_F(PathArgumentChoosers, AJobWithoutEmbeddedItemsPicksNothing)
{
    CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        while (database[c].GetEmbeddedFiles().GetSize() > 0)
            database[c].GetEmbeddedFiles().DeleteAt(EmbeddedFileIndex(0));
    // Stays 0 if the chooser never opens or if it ends with a name chosen, so IDOK at the end
    // proves both that it ran and that it picked nothing.
    int answered = 0;
    ui.AnswerModal<DSelectEmbeddedItem>([&answered](DSelectEmbeddedItem& chooser) {
        auto& list = static_cast<CListBox&>(platform::UserActions::Control(chooser, 4587));
        EXPECT_EQ(list.GetCount(), 0);
        platform::UserActions::Click(chooser, IDOK);
        answered = chooser.m_chosen.IsEmpty() ? IDOK : 0;
    });
    CString name = "kept";
    EXPECT_FALSE(document.PickEmbeddedFile(name));
    EXPECT_EQ(answered, IDOK);
    EXPECT_EQ(name, CString("kept"));
}

} // namespace path_argument_choosers_test
