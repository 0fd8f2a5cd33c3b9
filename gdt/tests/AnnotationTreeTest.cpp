// An annotation in the job tree: its node and popup, show and highlight, delete with its question,
// rename, the feature-check command's log, and picks by double click.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/VXTreeBase.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::UserActions;

namespace
{

class AnnotationTree : public ::testing::Test
{
protected:
    // The failure handler goes in first so that problems during document and frame setup are
    // reported too. The frame is loaded on an existing document, and the tree and the collection
    // are looked up after those two are in place.
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        doc.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, doc, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        collection = doc.GetDatabase().GetAt(0);
        for (const char* name : {"N0", "N1", "N2", "N3"})
            Add(*collection, name);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the frame goes before the application.
        // Clearing the pointer first keeps the application from holding a window that no longer
        // exists.
        application.m_pMainWnd = nullptr;
    }
    // The annotation is handed to the collection and not deleted here. The returned reference
    // refers to that same object and ends with its removal.
    static Annotation& Add(Collection& into, const char* name)
    {
        auto* annotation = new Annotation;
        annotation->SetAnnotationName(name);
        into.GetAnnotations().Add(annotation);
        return *annotation;
    }
    Annotation& At(int i) { return *collection->GetAnnotations().GetAt(AnnotationIndex(i)); }
    CString LastLogTitle() const
    {
        // An empty log gives an empty title. Without the test, count - 1 would ask for an entry
        // before the first one.
        const LogWrapper& log = doc.GetJobLog();
        return log.GetCount() ? log.GetEntry(log.GetCount() - 1).GetTitle() : CString();
    }

    // Declared first, so the host is there before the application, document and frame are built
    // and is still there when they are destroyed.
    MenuRecordingHost host;
    CWinApp application{"Veltrane"};
    CTDoc doc;
    CMainFrame frame;
    CVXTree* tree = nullptr;
    Collection* collection = nullptr;
};

} // namespace

TEST_F(AnnotationTree, ThePopupOffersWhatTheKindCanDo)
{
    POINT at{10, 10};
    // Sets up the check mark expected on "HighLight" below. "Show" needs no such step, as a new
    // annotation starts out shown.
    At(0).SetActive(true);
    // The answer must be waiting before the popup opens, since the call returns after the menu has
    // closed. Answering 0 picks no command, so the annotation stays as it was.
    host.AnswerMenu(0);
    At(0).ShowContextMenu(&at, tree);
    EXPECT_TRUE(host.Offers("Show"));
    EXPECT_TRUE(host.Offers("Delete"));
    EXPECT_TRUE(host.Offers("HighLight"));
    EXPECT_FALSE(host.Offers("Properties"));
    EXPECT_FALSE(host.Offers("Make Feature Check"));
    EXPECT_NE(std::find(host.checked.begin(), host.checked.end(), CString("HighLight")), host.checked.end());
    EXPECT_NE(std::find(host.checked.begin(), host.checked.end(), CString("Show")), host.checked.end());
}

TEST_F(AnnotationTree, DeleteAsksAndRenumbersTheCollection)
{
    // The second collection shows that a removal in the first renumbers that one alone.
    auto* other = new Collection;
    other->SetName("B");
    doc.GetDatabase().AddCollection(other);
    Annotation& elsewhere = Add(*other, "M0");
    Add(*other, "M1");
    // Taken before the deletion, to prove later that the same object moved from position 3 to 2
    // and was not replaced by a copy.
    Annotation* third = &At(3);

    // The expected text is the end of the question and includes the qualified name, so the user is
    // asked about the right annotation in the right collection.
    host.AnswerMessageBox(IDNO, "A::N2'?");
    At(2).Delete();
    EXPECT_EQ(collection->GetAnnotations().GetSize(), 4u) << "No keeps the job";

    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE");
    At(2).Delete();
    // From here on position 2 holds the former N3, whose stored index must follow its new place.
    // The other collection keeps its indices 0 and 1.
    ASSERT_EQ(collection->GetAnnotations().GetSize(), 3u);
    EXPECT_EQ(&At(2), third);
    EXPECT_EQ(third->GetIndex().GetIndex(), 2);
    EXPECT_EQ(third->GetAnnotationName(), "N3");
    EXPECT_EQ(elsewhere.GetIndex().GetIndex(), 0);
    EXPECT_EQ(other->GetAnnotations().GetAt(AnnotationIndex(1))->GetIndex().GetIndex(), 1);
}

TEST_F(AnnotationTree, ChecksAndDatumsFollowTheRemovalOfTheirAnnotation)
{
    auto* other = new Collection;
    other->SetName("B");
    doc.GetDatabase().AddCollection(other);
    Add(*other, "M0");
    // Brings the collection to six annotations, so that index 5 exists and lies behind the one
    // removed.
    Add(*collection, "N4");
    Add(*collection, "N5");
    // Checks made from annotations 1, 3 and 5, a datum from annotation 3 and one from the other
    // collection's annotation 3 (which does not exist: only its collection tells them apart).
    std::vector<FeatureCheckBase*> checks;
    for (int index : {1, 3, 5}) {
        auto* check = new GDTCheckFlatness;
        check->GetAnnotationReference() = AnnotationRef(collection->GetIndex(), AnnotationIndex(index));
        collection->GetFeatureChecks().Add(check);
        checks.push_back(check);
    }
    auto* own = new DatumBase;
    own->GetAnnotationReference() = AnnotationRef(collection->GetIndex(), AnnotationIndex(3));
    collection->GetDatums().Add(own);
    auto* foreign = new DatumBase;
    foreign->GetAnnotationReference() = AnnotationRef(other->GetIndex(), AnnotationIndex(3));
    other->GetDatums().Add(foreign);

    // One removal has to reach the checks and datums of the whole database: the reference to 1
    // stays, the one to 3 becomes invalid in both of its indices, and 5 becomes 4.
    doc.GetDatabase().RemoveAnnotation(At(3).GetAnnotationRef());
    EXPECT_EQ(checks[0]->GetAnnotationReference().GetAnnotationIndex().GetIndex(), 1);
    EXPECT_FALSE(checks[1]->GetAnnotationReference().IsValid());
    EXPECT_EQ(checks[1]->GetAnnotationReference().GetCollectionIndex().GetIndex(), -1);
    EXPECT_EQ(checks[2]->GetAnnotationReference().GetAnnotationIndex().GetIndex(), 4);
    EXPECT_FALSE(own->GetAnnotationReference().IsValid());
    EXPECT_EQ(foreign->GetAnnotationReference().GetAnnotationIndex().GetIndex(), 3);
    EXPECT_EQ(foreign->GetAnnotationReference().GetCollectionIndex().GetIndex(), other->GetIndex().GetIndex());
}

TEST_F(AnnotationTree, RenameShowAndQualifiedName)
{
    // Registered before Rename, because the dialog is modal and the handler has to type and
    // confirm while that call is still running.
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Datum A");
        UserActions::Click(box, IDOK);
    });
    At(1).Rename();
    EXPECT_EQ(At(1).GetAnnotationName(), "Datum A");
    EXPECT_EQ(At(1).GetQualifiedName(), "A::Datum A");
    At(1).ToggleShow();
    EXPECT_TRUE(At(1).IsHidden());
    At(1).ToggleShow();
    EXPECT_FALSE(At(1).IsHidden());
}

TEST_F(AnnotationTree, MakeFeatureCheckShowsAndLogsTheFailure)
{
    // Logging is switched on before the command, as the test reads the failure from the job log.
    doc.SetJobLogging(true);
    AnnotateFlatness* flatness = new AnnotateFlatness;
    flatness->SetAnnotationName("Top");
    collection->GetAnnotations().Add(flatness);
    host.AnswerMessageBox(IDOK, "Feature Check creation not supported for this annotation type");
    flatness->MakeFeatureCheck();
    // The title joins the annotation's name with the same error text that the message box shows,
    // so both must come from the one failed creation.
    EXPECT_EQ(LastLogTitle(), "Make Feature Check FAILED for Annotation: \"Top\", Error: \"Feature Check creation "
                              "not supported for this annotation type\"");
}

TEST_F(AnnotationTree, DoubleClickOffersTheAnnotationToAPendingPick)
{
    host.AnswerMessageBox(IDOK, "Properties not available for this annotation type.");
    EXPECT_EQ(At(1).OnDoubleClick(), 1) << "no selection: the properties";
}

// Saving an edited datum annotation puts the new annotation under the old one's job tree node.
TEST_F(AnnotationTree, ASavedDatumAnnotationTakesOverTheOldNode)
{
    // The view is local to the test and goes before the document does. It must be taken off the
    // document again at the end, or the document would keep a pointer to it.
    CTView view;
    doc.AddView(&view);
    SetCurrentView(&view);
    doc.m_presetViews.RemoveAll();
    PresetView front;
    front.m_strName = "Front";
    doc.m_presetViews.AddCopy(front);
    auto* symbol = new AnnotateDatum;
    symbol->m_upperText = "A";
    symbol->SetAnnotationName("Datum A");
    collection->GetAnnotations().Add(symbol);
    doc.UpdateTree();
    // The handle is kept from before the edit. Comparing against it later tells a node that was
    // taken over from one deleted and built again.
    const HTREEITEM node = symbol->GetTreeItem();
    ASSERT_NE(node, nullptr);
    VXTreeBase::GetJobTree()->SetCurrentItem(symbol);

    symbol->ShowProperties();
    GDTEditorMgr& editors = *doc.m_pGDTEditorMgr;
    ASSERT_EQ(editors.GetTrackers().size(), 1u);
    // The click saves and asks the editor to close; the closing is finished by messages still in
    // the queue. The list of trackers is therefore checked after pumping them.
    UserActions::Click(*editors.GetTrackers()[0]->GetDlg(), IDC_GDT_EDITOR_CREATE);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(editors.GetTrackers().empty());

    // Four annotations from the setup plus the datum: the saved one replaces the old and does not
    // add a sixth. From here the test goes through At(4), because the symbol pointer belongs to
    // the replaced annotation.
    ASSERT_EQ(collection->GetAnnotations().GetSize(), 5u);
    Annotation& saved = At(4);
    EXPECT_EQ(saved.GetAnnotationName(), "Datum A");
    EXPECT_EQ(saved.GetTreeItem(), node);
    // The tree stores the address as a DatabaseItem pointer. The cast matters, since a base class
    // pointer need not have the same numeric value as the Annotation pointer.
    EXPECT_EQ(tree->GetItemData(node), DWORD_PTR(static_cast<DatabaseItem*>(&saved)));
    EXPECT_EQ(tree->GetItemText(node), "Datum A");
    EXPECT_EQ(VXTreeBase::GetJobTree()->GetCurrentItem(), &saved);
    SetCurrentView(nullptr);
    doc.RemoveView(&view);
}
