// "Delete All" of an object folder in the job tree: every object of the folder's class goes, the
// working frame stays, and the job log lists what was deleted.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/ViewHint.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "olmarek/LogWrapper.h"
#include "platform/doc/CView.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

namespace
{

// Keeps the hint of each update in order of arrival, so a test can tell whether a redraw was asked
// for and which hint came last.
class RecordingView : public CView
{
public:
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
    std::vector<LPARAM> hints;
};

// Members are destroyed in reverse order of declaration: the view and the frame go before the
// document and the application, and the host goes last. The pointers that link them are therefore
// undone in TearDown, while both ends still exist.
class DeleteObjectsByType : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new job has to exist first, because collection 0, fetched below, comes from it.
        document.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        collection = document.GetDatabase().GetAt(0);
        collection->SetName("A");
        // Without this the "Lines" folder would be missing from a job that has no lines, and the
        // test that deletes from an empty folder would find no node to click.
        document.SetHideEmptyCategories(false);
        document.AddView(&view);
    }
    void TearDown() override
    {
        document.RemoveView(&view);
        application.m_pMainWnd = nullptr;
    }
    // The object is named before it joins the list. The returned reference lets a caller go on
    // filling it, as the point group test does with AddTarget.
    template <class T> T& Add(const char* name)
    {
        T* object = new T;
        object->SetName(name);
        collection->GetBlobs().Add(object);
        return *object;
    }
    // Looks through the direct children of the collection's tree item and compares the whole
    // label. The result is null when no folder has that label.
    HTREEITEM Folder(const CString& label) const
    {
        for (HTREEITEM child = tree->GetChildItem(collection->GetTreeItem()); child;
             child = tree->GetNextSiblingItem(child))
            if (tree->GetItemText(child) == label)
                return child;
        return nullptr;
    }
    // The folder's "Delete All", with the answers queued after host.AnswerMenu(ID_DELETE).
    void DeleteAllOf(const char* folder)
    {
        // The tree has to catch up with the objects added since the last update. The node is
        // looked up afresh on each call, so no handle is kept from before the update.
        document.UpdateTree();
        HTREEITEM node = Folder(folder);
        // A failed assertion here leaves this helper but not the calling test, which goes on to
        // its own checks.
        ASSERT_NE(node, nullptr) << folder;
        tree->RightClickByOperator(node);
        // Messages still waiting after the click are handled here, so the caller sees the finished
        // deletion.
        platform::EventLoop::Get().PumpWaiting();
    }
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        CollectionBlobs& objects = collection->GetBlobs();
        // The qualified GetAt takes a plain position, where the list's own GetAt is called with a
        // BlobIndex. Names come out in stored order, with the working frame at 0.
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            names.push_back(objects.BKWObArray<Blob>::GetAt(i)->GetName());
        return names;
    }

    MenuRecordingHost host;
    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame frame;
    RecordingView view;
    CVXTree* tree = nullptr;
    Collection* collection = nullptr;
};

TEST_F(DeleteObjectsByType, FramesGoButTheWorkingFrameStays)
{
    // The new job's WORLD frame is the working frame (it counts in the question); three more frames
    // follow each other, then a line.
    Add<Frame>("F1");
    Add<Frame>("F2");
    Add<Frame>("F3");
    Add<Line>("L1");
    // The log may already hold entries of the new job, so the test compares against this count and
    // not against zero.
    const int logged = document.GetJobLog().GetCount();

    // The question counts F1, F2, F3 and the working frame, which makes 4, although only 3 can go.
    // The second box reports the frame that was kept.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, "Are you sure you want to DELETE 4 objects\nof this type?")
        .AnswerMessageBox(IDOK, "Working frame not deleted.");
    // Hints from building the job are dropped, so what is found below came from the deletion.
    view.hints.clear();
    DeleteAllOf("Frames");
    // Nothing left in the queue means that the menu and both boxes really appeared.
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_FALSE(view.hints.empty()) << "the view draws the job without the frames";
    EXPECT_EQ(view.hints.back(), ViewHint::Redraw);
    // Five objects less three frames leaves the working frame at 0 and the line, which moves up
    // from 4 to 1.
    ASSERT_EQ(Names().size(), 2u);
    EXPECT_EQ(Names()[1], CString("L1"));
    EXPECT_TRUE(collection->GetBlobs().BKWObArray<Blob>::GetAt(0)->IsKindOf(RUNTIME_CLASS(Frame)));
    // Compares addresses: the job's working frame reference still leads to the very object at
    // position 0.
    EXPECT_TRUE(document.GetDatabase().GetBlob(document.GetWorkingFrameRef()) ==
                collection->GetBlobs().BKWObArray<Blob>::GetAt(0));

    const LogWrapper& log = document.GetJobLog();
    // The whole deletion makes a single entry, with one line for each deleted object.
    ASSERT_EQ(log.GetCount(), logged + 1);
    const LogEntry& entry = log.GetEntry(log.GetCount() - 1);
    EXPECT_EQ(entry.GetTitle(), CString("Deleted multiple objects by type."));
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eDataChange);
    ASSERT_EQ(entry.GetLines().GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        CString expected;
        // For i = 0 this gives "Frame: A::F1": class, collection and object name. The working
        // frame has no line.
        expected.Format("Frame: A::F%d", i + 1);
        EXPECT_EQ(entry.GetLines()[i], expected);
    }
}

TEST_F(DeleteObjectsByType, PointGroupsAllGoWhenConfirmed)
{
    // One group holds a point and the other is empty, so the deletion must not depend on the
    // contents.
    Add<Container>("G1").AddTarget(Vector(1, 2, 3), "P1", 0);
    Add<Container>("G2");
    Add<Line>("L1");

    // Answering no keeps all four objects: the working frame, G1, G2 and L1.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDNO, "2 objects");
    DeleteAllOf("Point Groups");
    EXPECT_EQ(Names().size(), 4u);

    view.hints.clear();
    // The declined run used up its answers, so the menu choice and the reply are queued again.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, "2 objects");
    DeleteAllOf("Point Groups");
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_EQ(Names().size(), 2u);
    EXPECT_EQ(Names()[1], CString("L1"));
    ASSERT_FALSE(view.hints.empty()) << "the view draws the job without the groups";
    EXPECT_EQ(view.hints.back(), ViewHint::Redraw);
}

TEST_F(DeleteObjectsByType, NothingOfTheKindIsSaidAndNotLogged)
{
    const int logged = document.GetJobLog().GetCount();
    // The folder is there but empty, so a notice takes the place of the question and the log does
    // not grow.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDOK, "No Objects to Delete!");
    DeleteAllOf("Lines");
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(document.GetJobLog().GetCount(), logged);
}

} // namespace
