// An embedded file's commands in the job tree: its "File" popup, rename with the extension question,
// export and re-import, delete, and the notes of "Embedded Properties".
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/DEmbeddedFileProperties.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace
{

// Drives the commands through the tree as an operator would. The fixture opens a main window on a
// document whose one named collection holds two embedded files. A test first queues on the
// recording host which menu entry to take and how to answer the dialogs that follow, then Choose
// right-clicks the file's node and lets the event loop run. Results are checked on the stored
// file, the tree and the disk. Order matters: an answer has to be queued before the click that
// needs it. The failing-write test alone calls the export directly.
std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

class EmbeddedFileCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        // Points at the fixture's own frame, so TearDown has to clear it again.
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        collection = document.GetDatabase().GetAt(0);
        // The delete question shows this name in front of the file's, as in 'A::layout.pdf'.
        collection->SetName("A");
        // The order of adding fixes the indexes the tests use: layout.pdf is File(0), notes.txt is
        // File(1).
        files().AddContent("layout.pdf", Bytes("first"));
        files().AddContent("notes.txt", Bytes("second"));
        document.UpdateTree();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, the frame before the application, which would
        // otherwise be left with a pointer to a dead window.
        application.m_pMainWnd = nullptr;
    }
    CollectionEmbeddedFiles& files() { return collection->GetEmbeddedFiles(); }
    // Looks the file up anew at each call, so a test holds no reference across a delete. The index
    // must exist, as the result is dereferenced unchecked.
    EmbeddedFile& File(int i) { return *files().GetAt(EmbeddedFileIndex(i)); }
    // Searches the direct children only and compares the whole label; null when none matches.
    HTREEITEM Child(HTREEITEM node, const CString& label) const
    {
        for (HTREEITEM child = tree->GetChildItem(node); child; child = tree->GetNextSiblingItem(child))
            if (tree->GetItemText(child) == label)
                return child;
        return nullptr;
    }
    // The file's node, with its folder expanded.
    HTREEITEM Node(const CString& name)
    {
        HTREEITEM folder = Child(collection->GetTreeItem(), "Embedded Files");
        EXPECT_NE(folder, nullptr);
        tree->ExpandByOperator(folder, true);
        // Null when the file has no node, which the delete test relies on.
        return Child(folder, name);
    }
    // The popup command on the file's node; the answers to what it asks are queued by the caller
    // after host.AnswerMenu(command).
    void Choose(const CString& name)
    {
        HTREEITEM node = Node(name);
        // Ends Choose only; the calling test runs on and fails at its own checks as well.
        ASSERT_NE(node, nullptr) << name.GetString();
        tree->RightClickByOperator(node);
        platform::EventLoop::Get().PumpWaiting();
    }
    // The handler runs later, when the box opens, and holds just the pointer, so the name must
    // live until then; string literals do.
    void AnswerName(const char* name)
    {
        host.AnswerModal<DAskUser>([name](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, CString("Embedded file name:"));
            box.m_strText = name;
            box.EndDialog(IDOK);
        });
    }

    // Declared first and so destroyed last: the host outlives the application, document and frame.
    MenuRecordingHost host;
    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame frame;
    // Borrowed: the tree belongs to the frame and the collection to the document.
    CVXTree* tree = nullptr;
    Collection* collection = nullptr;
    ScratchFolder scratch;
};

TEST_F(EmbeddedFileCommands, ThePopupOffersTheFileCommands)
{
    // Some entry has to be chosen to get past the popup; Properties closed with Cancel leaves the
    // file as it was.
    host.AnswerMenu(ID_PROPERTIES).AnswerModal<DEmbeddedFileProperties>([](DEmbeddedFileProperties& dialog) {
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    Choose("layout.pdf");
    host.VerifyAllAnswersUsed();
    // Checks presence only, so further entries or another order would pass.
    for (const char* entry : {"Open", "Rename", "Re-Import", "Export", "Delete", "Properties"})
        EXPECT_NE(std::find(host.entries.begin(), host.entries.end(), CString(entry)), host.entries.end()) << entry;
}

TEST_F(EmbeddedFileCommands, RenameAsksOnlyWhenTheExtensionChanges)
{
    // A refused change keeps a.pdf and an accepted one gives a.doc. No question comes when the old
    // name has no extension, or when the extensions differ in case only: a.PDF becomes b.pdf at
    // once.
    struct Case {
        const char* from;
        const char* to;
        int answer; // 0: no question
        const char* result;
    } cases[] = {
        {"a.pdf", "a.doc", IDNO, "a.pdf"},
        {"a.pdf", "a.doc", IDYES, "a.doc"},
        {"a", "a.doc", 0, "a.doc"},
        {"a.PDF", "b.pdf", 0, "b.pdf"},
    };
    for (const Case& c : cases) {
        // The row before left its own result as the name. The label has to follow too, since
        // Choose finds the node by it.
        File(0).SetName(c.from);
        document.UpdateTree();
        File(0).UpdateTreeLabel();
        host.AnswerMenu(ID_RENAME);
        AnswerName(c.to);
        // Queued after the name because it is asked after it. The fixed text fits both asking
        // rows, which go from pdf to doc.
        if (c.answer)
            host.AnswerMessageBox(c.answer, "Change extension from 'pdf' to 'doc' ?");
        Choose(c.from);
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(File(0).GetName(), CString(c.result)) << c.from << " -> " << c.to;
        EXPECT_NE(Node(c.result), nullptr) << c.result;
    }
}

TEST_F(EmbeddedFileCommands, ExportWritesTheBytesAndReImportKeepsTheName)
{
    const CString exported((scratch / "out.pdf").c_str());
    // In this popup Export carries the id ID_ADD_WATCH_WINDOW and Re-Import the id ID_ADD_ITEM.
    host.AnswerMenu(ID_ADD_WATCH_WINDOW).AnswerFile(exported);
    Choose("layout.pdf");
    EXPECT_EQ(ScratchFolder::Read(exported.GetString()), "first");

    // Differs from layout.pdf in both stem and extension, so a name taken over from the imported
    // path would show.
    const std::string other = scratch / "other.bin";
    ScratchFolder::Write(other, "replaced bytes");
    host.AnswerMenu(ID_ADD_ITEM).AnswerFile(CString(other.c_str()));
    Choose("layout.pdf");
    EXPECT_EQ(File(0).GetName(), CString("layout.pdf"));
    EXPECT_EQ(File(0).GetContent(), Bytes("replaced bytes"));

    // A failed load must leave the content of the import before it in place.
    host.AnswerMenu(ID_ADD_ITEM)
        .AnswerFile(CString((scratch / "missing.bin").c_str()))
        .AnswerMessageBox(IDOK, "Error loading file.");
    Choose("layout.pdf");
    EXPECT_EQ(File(0).GetContent(), Bytes("replaced bytes"));
    host.VerifyAllAnswersUsed();
}

// Content that no longer reads back (a damaged job) is not exported: the earlier file at the path
// stays as it was and the operator is told.
TEST_F(EmbeddedFileCommands, ExportOfContentThatDoesNotReadBackKeepsTheEarlierFile)
{
    // A stored file record written by hand, in the order Serialize reads it back. The length
    // counts the literal's closing zero: 14 characters and 1 make 15 bytes.
    CMemFile record;
    {
        CArchive ar(&record, CArchive::store);
        ar << BYTE(1) << CString("layout.pdf");
        CStringArray().Serialize(ar);
        const char junk[] = "not compressed";
        ar << DWORD(sizeof junk);
        ar.Write(junk, sizeof junk);
        // Closing writes out what the archive still buffers, before the record is rewound and
        // read.
        ar.Close();
    }
    record.SeekToBegin();
    {
        CArchive ar(&record, CArchive::load);
        // Loads over the existing file. The name in the record is the same, so the tree's label
        // still finds it.
        File(0).Serialize(ar);
    }
    const std::string earlier = scratch / "out.pdf";
    ScratchFolder::Write(earlier, "earlier export");
    host.AnswerMenu(ID_ADD_WATCH_WINDOW)
        .AnswerFile(CString(earlier.c_str()))
        .AnswerMessageBox(IDOK, "Error exporting file.");
    Choose("layout.pdf");
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(ScratchFolder::Read(earlier), "earlier export");
}

// A write that fails part way (here the process may write no file beyond 3 bytes) answers false and
// leaves the earlier file at the path as it was.
TEST_F(EmbeddedFileCommands, AnExportWhoseWriteFailsSaysSoAndKeepsTheEarlierFile)
{
    const std::string earlier = scratch / "out.txt";
    ScratchFolder::Write(earlier, "earlier export");
    // By default this signal kills the process; ignored, the write past the limit returns an error
    // that the export can report.
    const auto keptHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
    rlimit small = kept;
    // Only the soft limit goes down, so it can be raised again without privileges. "second" has 6
    // bytes, so the write breaks off after 3.
    small.rlim_cur = 3;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept in a variable and checked after the limit is lifted, because the limit holds for
    // whatever file the process writes, the test's own output included.
    const bool exported = File(1).ExportToFile(CString(earlier.c_str()));
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, keptHandler);
    EXPECT_FALSE(exported);
    EXPECT_EQ(ScratchFolder::Read(earlier), "earlier export");
}

TEST_F(EmbeddedFileCommands, DeleteAsksWithTheFullNameAndRenumbersTheRest)
{
    // Answering No must leave both files; the same question is then answered with Yes.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDNO, "Embedded File, 'A::layout.pdf'?");
    Choose("layout.pdf");
    EXPECT_EQ(files().GetSize(), 2u);

    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, "Embedded File, 'A::layout.pdf'?");
    Choose("layout.pdf");
    host.VerifyAllAnswersUsed();
    ASSERT_EQ(files().GetSize(), 1u);
    EXPECT_EQ(File(0).GetName(), CString("notes.txt"));
    // notes.txt was at index 1 and moves down to 0.
    EXPECT_EQ(File(0).GetIndex().GetIndex(), 0);
    EXPECT_EQ(Node("layout.pdf"), nullptr);
    EXPECT_NE(Node("notes.txt"), nullptr);
}

TEST_F(EmbeddedFileCommands, PropertiesEditTheNotes)
{
    CStringArray none;
    // A file without notes answers false, not true with an empty list.
    EXPECT_FALSE(File(1).GetNotes(none));
    host.AnswerMenu(ID_PROPERTIES).AnswerModal<DEmbeddedFileProperties>([](DEmbeddedFileProperties& dialog) {
        // The CR LF typed into the box separates two entries of the stored list.
        platform::UserActions::Type(dialog, IDC_EMBEDDED_FILE_NOTES, "first line\r\nsecond line");
        platform::UserActions::Click(dialog, IDOK);
    });
    Choose("notes.txt");
    CStringArray notes;
    ASSERT_TRUE(File(1).GetNotes(notes));
    ASSERT_EQ(notes.GetSize(), 2);
    EXPECT_EQ(notes[0], CString("first line"));
    EXPECT_EQ(notes[1], CString("second line"));

    // The typed text would become the first note if Cancel stored it, so checking notes[0] is
    // enough.
    host.AnswerMenu(ID_PROPERTIES).AnswerModal<DEmbeddedFileProperties>([](DEmbeddedFileProperties& dialog) {
        platform::UserActions::Type(dialog, IDC_EMBEDDED_FILE_NOTES, "discarded");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    Choose("notes.txt");
    ASSERT_TRUE(File(1).GetNotes(notes));
    EXPECT_EQ(notes[0], CString("first line"));
    host.VerifyAllAnswersUsed();
}

} // namespace
