// 1-D data sets in the job tree: a value's label, the popups, the data set's and the value's
// dialogs, "Add Entry", deleting a set, and the stored form with its values' order.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/DOneD.h"
#include "objects/OneD.h"
#include "olmarek/LogEntry.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/MenuRecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oned_data_set_test
{
using platform::UserActions;

// Each test gets a fresh document holding one set, "Gauge", and reaches it through `set`. The
// user's part is scripted: a test queues answers on `host` first, then calls the method that opens
// the popup, dialog or message box. `host` is declared before `doc`, so it is there before the
// document is built and goes away after it.
class OneDDataSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here ends SetUp and the test body is skipped, so no test runs with `set` still
        // null.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        set = new OneD;
        set->SetName("Gauge");
        Sets().Add(set);
    }
    // The members are destroyed after TearDown, so the current document is cleared while `doc`
    // still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    BKWObArray<OneD>& Sets() { return doc.GetDatabase().GetActiveCollection()->GetOneDs(); }
    // The set's list receives the new item, and the returned reference lets a test call the item
    // directly.
    OneDItem& AddItem(const char* name, double value)
    {
        auto* item = new OneDItem;
        item->m_name = name;
        item->m_value = value;
        set->GetItems().Add(item);
        return *item;
    }

    MenuRecordingHost host;
    CTDoc doc;
    OneD* set = nullptr;
};

TEST_F(OneDDataSet, AValueIsLabelledWithItsNameAndSixDecimals)
{
    EXPECT_EQ(AddItem("A", 1.5).GetTreeLabel(), "A 1.500000");
}

TEST_F(OneDDataSet, TheSetAndTheValuePopupsOfferTheirEntries)
{
    OneDItem& item = AddItem("A", 1.5);
    CWnd tree;
    ASSERT_TRUE(tree.CreateEx(0, nullptr, "tree", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    POINT at{5, 5};
    // Each popup is dismissed without a choice.
    host.AnswerMenu(0).AnswerMenu(0);
    set->ShowContextMenu(&at, &tree);
    EXPECT_EQ(host.entries, (std::vector<CString>{"Sort", "Properties", "Add Entry", "Delete"}));
    item.ShowContextMenu(&at, &tree);
    // The recorded entries are those of the latest popup alone; the set's four entries are gone by
    // now.
    EXPECT_EQ(host.entries, (std::vector<CString>{"Properties", "Show in Report", "Rename", "Delete"}));
    host.VerifyAllAnswersUsed();
}

TEST_F(OneDDataSet, TheSetDialogTakesTheNameAndNotesAndCancelChangesNothing)
{
    set->GetNoteLines().Add("old");
    host.AnswerModal<DOneD>([](DOneD& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_ONED_NOTES, shown);
        // Each note is shown with a line break after it, so a single note already ends in one.
        EXPECT_EQ(shown, "old\r\n");
        UserActions::Type(dialog, IDC_ONED_NAME, "Renamed");
        UserActions::Type(dialog, IDC_ONED_NOTES, "x\r\ny\r\nz\r\n");
        // Both fields were changed before the cancel, so the old name and the single note prove
        // that neither was taken over.
        UserActions::Click(dialog, IDCANCEL);
    });
    set->ShowProperties();
    EXPECT_EQ(set->GetName(), "Gauge");
    ASSERT_EQ(set->GetNoteLines().GetSize(), 1);

    // Three lines with a trailing break are three notes; a line longer than 100 characters is cut.
    const std::string longLine(130, 'n');
    host.AnswerModal<DOneD>([&longLine](DOneD& dialog) {
        UserActions::Type(dialog, IDC_ONED_NAME, "Renamed");
        UserActions::Type(dialog, IDC_ONED_NOTES, CString("first\r\n") + longLine.c_str() + "\r\nthird\r\n");
        UserActions::Click(dialog, IDOK);
    });
    set->ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(set->GetName(), "Renamed");
    ASSERT_EQ(set->GetNoteLines().GetSize(), 3);
    EXPECT_EQ(set->GetNoteLines()[0], "first");
    // Of the 130 characters the last 30 are dropped. They do not become a note of their own, as
    // the count of 3 shows.
    EXPECT_EQ(set->GetNoteLines()[1].GetLength(), 100);
    EXPECT_EQ(set->GetNoteLines()[2], "third");
}

TEST_F(OneDDataSet, AddEntryAppendsAValueAndOpensItsDialogWhichRefusesANonNumber)
{
    // The handler needs `this` because it queues a further answer on `host` while the dialog is
    // open.
    host.AnswerModal<DOneDItem>([this](DOneDItem& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_ONED_ITEM_NAME, shown);
        EXPECT_TRUE(shown.IsEmpty());
        UserActions::Type(dialog, IDC_ONED_ITEM_NAME, "Depth");
        UserActions::Type(dialog, IDC_ONED_ITEM_VALUE, "deep");
        // The answer has to be queued before the click, since the click itself raises the message
        // box.
        host.AnswerMessageBox(IDOK);
        UserActions::Click(dialog, IDOK); // refused: stays open
        UserActions::Type(dialog, IDC_ONED_ITEM_VALUE, "2.25");
        UserActions::Click(dialog, IDOK);
    });
    set->AddNew();
    host.VerifyAllAnswersUsed();
    ASSERT_EQ(set->GetItems().GetSize(), 1u);
    EXPECT_EQ(set->GetItems().GetAt(0)->m_name, "Depth");
    // 2.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(set->GetItems().GetAt(0)->m_value, 2.25);
}

TEST_F(OneDDataSet, DeleteLogsItsQuestionAndOnYesTheSetLeavesTheCollection)
{
    AddItem("A", 1.0);
    const CString question = "Are you sure you want to DELETE\nthe selected object, 'Gauge'?";
    // Answering no keeps the set, yet the question still becomes the newest entry in the job log,
    // line break included.
    host.AnswerMessageBox(IDNO, question);
    set->Delete();
    ASSERT_EQ(Sets().GetSize(), 1u);
    const LogWrapper& log = doc.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), question);

    host.AnswerMessageBox(IDYES, question);
    // `set` is not used again after this call; the check goes through the collection.
    set->Delete();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Sets().GetSize(), 0u);
}

TEST_F(OneDDataSet, AStoredSetKeepsTheOrderOfItsValuesAndNotes)
{
    // The names go in against the alphabet, so a sort while storing or loading would show.
    AddItem("B", 2.0);
    AddItem("A", 1.0);
    set->GetNoteLines().Add("one");
    set->GetNoteLines().Add("two");
    CMemFile file;
    {
        // The inner block ends the storing archive before the file is rewound for reading.
        CArchive ar(&file, CArchive::store);
        set->Serialize(ar);
    }
    file.SeekToBegin();
    OneD read;
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    ASSERT_EQ(read.GetItems().GetSize(), 2u);
    EXPECT_EQ(read.GetItems().GetAt(0)->m_name, "B");
    EXPECT_EQ(read.GetItems().GetAt(1)->m_value, 1.0);
    ASSERT_EQ(read.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(read.GetNoteLines()[1], "two");
}
} // namespace oned_data_set_test
