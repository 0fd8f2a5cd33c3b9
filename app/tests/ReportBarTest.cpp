// The report bar: quick report pages opened from the job tree, kept current, closed with their
// items, moved by the tab menu, and stored with the job.
#include "app/tests/MainFrameFixture.h"

#include "controls/CVXTree.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionRef.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "objects/Plane.h"
#include "olmarek/BKWObArray.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DQuickReportGrid.h"
#include "reports/GReportTable.h"
#include "reports/QuickReportControlBar.h"
#include "reports/QuickReportTabPageContainer.h"
#include "testsupport/platform/ScratchFolder.h"

#include <chrono>
#include <string>
#include <vector>

namespace
{

class ReportBar : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        tree = &frame->GetTreeBar().GetTree();
        frame->GetReportBar().ShowWindow(SW_SHOW);
    }

    Plane& AddPlane(const char* name)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Job().GetDatabase().GetActiveCollection()->GetBlobs().Add(plane);
        plane->InsertIntoTree(TVI_ROOT);
        tree->SetItemText(plane->GetTreeItem(), CString("Tree ") + name);
        return *plane;
    }
    void Pump() { platform::EventLoop::Get().PumpWaiting(); }
    QuickReportTabPageContainer& Tabs() { return frame->GetReportTabs(); }
    QuickReportControlBar& Bar() { return frame->GetReportBar(); }
    DQuickReportGrid* Page(int tab) { return dynamic_cast<DQuickReportGrid*>(Tabs().PageHwndGet(tab)); }
    std::vector<std::string> TabTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Tabs().PageGetCount(); ++i)
            texts.emplace_back(Tabs().PageTextGet(i).GetString());
        return texts;
    }
    void Open(Plane& plane, bool select = true) { ASSERT_TRUE(frame->ShowQuickReport(&plane, nullptr, false, select)); }
    void Press(DQuickReportGrid& page, UINT button)
    {
        auto* control = dynamic_cast<CButton*>(page.GetDlgItem(int(button)));
        ASSERT_NE(control, nullptr);
        control->Click();
    }

    CVXTree* tree = nullptr;
};

TEST_F(ReportBar, SelectingATreeItemShowsItsReportInTheSelectedPageWhileTheBarShows)
{
    Plane& a = AddPlane("A");
    Plane& b = AddPlane("B");
    tree->ClickByOperator(a.GetTreeItem());
    Pump();
    ASSERT_EQ(TabTexts(), std::vector<std::string>{"Tree A"});
    EXPECT_TRUE(Page(0)->ShowsItem(&a));
    EXPECT_FALSE(Page(0)->NeedsRefresh()) << "the visible page refilled";
    EXPECT_GT(Page(0)->GetGrid().GetRowCount(), 2u);

    tree->ClickByOperator(b.GetTreeItem());
    Pump();
    ASSERT_EQ(TabTexts(), std::vector<std::string>{"Tree B"}) << "the selected page is replaced";
    EXPECT_EQ(Bar().GetPages().size(), 1u);
    EXPECT_TRUE(Page(0)->ShowsItem(&b));

    frame->GetReportBar().ShowWindow(SW_HIDE);
    tree->ClickByOperator(a.GetTreeItem());
    EXPECT_TRUE(Page(0)->ShowsItem(&b)) << "a hidden bar does not follow the tree";
    frame->GetReportBar().SetAutoHide(true);
    tree->ClickByOperator(a.GetTreeItem());
    EXPECT_TRUE(Page(0)->ShowsItem(&a)) << "an auto-hidden bar counts as shown";
}

TEST_F(ReportBar, StalePagesRefillOnlyWhenTheyAreTheVisibleOne)
{
    Plane& a = AddPlane("A");
    Plane& b = AddPlane("B");
    Open(a);
    Open(b, false);
    Pump();
    DQuickReportGrid* pageA = Page(0);
    DQuickReportGrid* pageB = Page(1);
    EXPECT_FALSE(pageA->NeedsRefresh());
    EXPECT_TRUE(pageB->NeedsRefresh()) << "a page built behind another waits";

    const ROWCOL unfilled = pageB->GetGrid().GetRowCount();
    EXPECT_TRUE(frame->RefreshAllQuickReports(false)) << "B is still waiting";
    Pump();
    EXPECT_TRUE(pageB->NeedsRefresh()) << "B is not the visible page";
    a.UpdateQuickReports();
    EXPECT_TRUE(pageA->NeedsRefresh());
    Pump();
    EXPECT_FALSE(pageA->NeedsRefresh());

    EXPECT_TRUE(frame->RefreshAllQuickReports(true));
    Pump();
    EXPECT_FALSE(pageA->NeedsRefresh());
    EXPECT_TRUE(pageB->NeedsRefresh());
    EXPECT_EQ(pageB->GetGrid().GetRowCount(), unfilled);

    ASSERT_TRUE(Tabs().SelectPageByOperator(1));
    Pump();
    EXPECT_FALSE(pageB->NeedsRefresh());
    EXPECT_GT(pageB->GetGrid().GetRowCount(), 2u);
}

TEST_F(ReportBar, DeletingAnItemClosesEveryPageThatShowsIt)
{
    Plane& a = AddPlane("A");
    Plane& b = AddPlane("B");
    Open(a);
    Press(*Page(0), IDC_QR_NEW_TAB);
    Open(b);
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"Tree A", "Tree A", "Tree B"}));

    Job().GetDatabase().RemoveBlob(a.GetRef());
    ASSERT_EQ(TabTexts(), std::vector<std::string>{"Tree B"});
    ASSERT_EQ(Bar().GetPages().size(), 1u);
    EXPECT_EQ(Bar().GetPages()[0], Page(0));
}

// The pages go whose item the reference addresses; the page decides.
TEST_F(ReportBar, ClosingTheReportsOfAReferenceTakesThePagesOfItsItemOnly)
{
    Plane& a = AddPlane("A");
    Plane& b = AddPlane("B");
    Open(a);
    Press(*Page(0), IDC_QR_NEW_TAB);
    Open(b);
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"Tree A", "Tree A", "Tree B"}));

    EXPECT_FALSE(Bar().ClosePagesOfReference(BlobRef(a.GetRef().GetCollectionIndex(), BlobIndex(0)), Tabs()))
        << "the job's frame has no page";
    // References that designate no item, or an item of another kind at A's place, close nothing.
    const CollectionIndex collection = a.GetRef().GetCollectionIndex();
    const BlobRef pastTheObjects(collection, BlobIndex(99));
    const BlobRef noCollection(CollectionIndex(42), a.GetRef().GetBlobIndex());
    const PictureRef picture(collection, PictureIndex(a.GetRef().GetBlobIndex().GetIndex()));
    for (const CollectionRef* other : std::vector<const CollectionRef*>{&pastTheObjects, &noCollection, &picture}) {
        EXPECT_FALSE(Bar().ClosePagesOfReference(*other, Tabs()));
        EXPECT_EQ(TabTexts().size(), 3u);
    }
    EXPECT_TRUE(Bar().ClosePagesOfReference(a.GetRef(), Tabs()));
    ASSERT_EQ(TabTexts(), std::vector<std::string>{"Tree B"});
    EXPECT_TRUE(Page(0)->ShowsItem(&b));
    EXPECT_FALSE(Bar().ClosePagesOfReference(a.GetRef(), Tabs()));
}

// The frame closes the pages of every item of a collection: a plain reference to the collection or
// a typed one of any of its items; pages of another collection stay.
TEST_F(ReportBar, ClosingTheReportsOfACollectionTakesThePagesOfAllItsItems)
{
    CollectionArray& database = Job().GetDatabase();
    Plane& a = AddPlane("A");
    auto* picture = new PictureItem;
    database.GetActiveCollection()->GetPictures().Add(picture);
    auto* other = new Collection;
    other->SetName("Other");
    database.AddCollection(other);
    auto* otherPicture = new PictureItem;
    other->GetPictures().Add(otherPicture);
    const CollectionRef collection(a.GetRef().GetCollectionIndex());
    const BlobRef object = a.GetRef();
    const struct {
        const char* what;
        const CollectionRef& reference;
    } cases[] = {{"the collection", collection}, {"one of its objects", object}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(a);
        ASSERT_TRUE(frame->ShowQuickReport(picture, nullptr, false, true));
        ASSERT_TRUE(frame->ShowQuickReport(otherPicture, nullptr, false, true));
        ASSERT_EQ(Tabs().PageGetCount(), 3);
        EXPECT_TRUE(frame->CloseQuickReportsOfCollection(c.reference));
        ASSERT_EQ(Tabs().PageGetCount(), 1);
        EXPECT_TRUE(Page(0)->ShowsItem(otherPicture));
        EXPECT_FALSE(frame->CloseQuickReportsOfCollection(c.reference));
        frame->ClearReportBar(false);
    }
}

// Removing a collection closes the pages of its items, also of those the object database does not
// release one by one; a later collection's page, whose items move down into the removed place, stays.
TEST_F(ReportBar, RemovingACollectionClosesThePagesOfItsItemsOnly)
{
    CollectionArray& database = Job().GetDatabase();
    auto* doomed = new Collection;
    doomed->SetName("Doomed");
    const CollectionRef doomedRef = database.AddCollection(doomed);
    auto* picture = new PictureItem;
    doomed->GetPictures().Add(picture);
    ASSERT_TRUE(frame->ShowQuickReport(picture, nullptr, false, true));
    auto* later = new Collection;
    later->SetName("Later");
    database.AddCollection(later);
    auto* laterPicture = new PictureItem;
    later->GetPictures().Add(laterPicture);
    ASSERT_TRUE(frame->ShowQuickReport(laterPicture, nullptr, false, true));
    Open(AddPlane("A"));
    ASSERT_EQ(Tabs().PageGetCount(), 3);

    ASSERT_TRUE(database.RemoveCollection(doomedRef));
    ASSERT_EQ(Tabs().PageGetCount(), 2);
    EXPECT_TRUE(Page(0)->ShowsItem(laterPicture));
    EXPECT_EQ(Bar().GetPages().size(), 2u);
}

TEST_F(ReportBar, TheBarsEmptyingTimerTakesEveryPageOutAndStopsOnlyOtherTimersLeaveThem)
{
    Open(AddPlane("A"));
    Open(AddPlane("B"));
    ASSERT_EQ(Tabs().PageGetCount(), 2);
    Bar().SendMessage(WM_TIMER, QuickReportControlBar::kEmptyTimer + 1, 0);
    EXPECT_EQ(Bar().GetPages().size(), 2u);

    Bar().SetTimer(QuickReportControlBar::kEmptyTimer, 10, nullptr);
    Bar().SendMessage(WM_TIMER, QuickReportControlBar::kEmptyTimer, 0);
    EXPECT_EQ(Tabs().PageGetCount(), 0);
    EXPECT_TRUE(Bar().GetPages().empty());
    // Stopped: no second emptying comes, and a page opened now stays.
    Open(AddPlane("C"));
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(Bar().GetPages().size(), 1u);
}

TEST_F(ReportBar, DeletingARelationshipClosesItsPages)
{
    auto* relationship = new PointToPointRel;
    relationship->SetName("Gap");
    Job().GetDatabase().GetActiveCollection()->GetRelationships().AddRelationship(relationship);
    Open(AddPlane("A"));
    ASSERT_TRUE(frame->ShowQuickReport(relationship, nullptr, false, true));
    ASSERT_EQ(Tabs().PageGetCount(), 2);

    host.AnswerMessageBox(IDYES, "Delete relationship: Gap");
    relationship->Delete();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Tree A"});
    EXPECT_EQ(Bar().GetPages().size(), 1u);
}

// A page of another kind of item goes with a reference of that kind that designates it.
TEST_F(ReportBar, ARelationshipsPageClosesWithItsOwnReference)
{
    auto* relationship = new PointToPointRel;
    relationship->SetName("Gap");
    Job().GetDatabase().GetActiveCollection()->GetRelationships().AddRelationship(relationship);
    Open(AddPlane("A"));
    ASSERT_TRUE(frame->ShowQuickReport(relationship, nullptr, false, true));
    ASSERT_EQ(Tabs().PageGetCount(), 2);

    const RelationshipRef reference = relationship->GetRef();
    EXPECT_FALSE(Bar().ClosePagesOfReference(RelationshipRef(reference.GetCollectionIndex(), RelationshipIndex(7)),
                                             Tabs()));
    EXPECT_EQ(Tabs().PageGetCount(), 2);
    EXPECT_TRUE(Bar().ClosePagesOfReference(reference, Tabs()));
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Tree A"});
}

TEST_F(ReportBar, TheStripsCloseButtonHidesTheBarWithTheLastPageAndANewJobEmptiesIt)
{
    Plane& a = AddPlane("A");
    Open(a);
    Tabs().CloseButtonByOperator();
    EXPECT_EQ(Tabs().PageGetCount(), 0);
    EXPECT_TRUE(Bar().GetPages().empty());
    EXPECT_FALSE(frame->IsQuickReportBarShown());

    frame->SendMessage(WM_COMMAND, ID_REPORT_BAR_VISIBLE, 0);
    ASSERT_TRUE(frame->IsQuickReportBarShown());
    Open(a);
    Open(AddPlane("B"));
    Job().DeleteContents();
    EXPECT_EQ(Tabs().PageGetCount(), 0);
    EXPECT_TRUE(Bar().GetPages().empty());
    EXPECT_TRUE(frame->IsQuickReportBarShown()) << "a new job leaves the bar as it was";
}

TEST_F(ReportBar, TheTabMenuMovesTheClickedTabBeforeAnotherOrToTheEnd)
{
    Plane& a = AddPlane("A");
    Open(a);
    Tabs().RightClickTabByOperator(0, CPoint(10, 10)); // one tab: no menu (an unexpected one fails)

    Open(AddPlane("B"));
    Open(AddPlane("C"));
    host.AnswerMenu(QuickReportTabPageContainer::CManagedTabWnd::kFirstMoveCommand + 0);
    Tabs().RightClickTabByOperator(2, CPoint(10, 10));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Tree C", "Tree A", "Tree B"}));
    EXPECT_EQ(Tabs().PageSelectionGet(), 0) << "the moved tab stays selected";

    host.AnswerMenu(QuickReportTabPageContainer::CManagedTabWnd::kFirstMoveCommand + 3);
    Tabs().RightClickTabByOperator(0, CPoint(10, 10));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Tree A", "Tree B", "Tree C"}));

    host.AnswerMenu(0);
    Tabs().RightClickTabByOperator(1, CPoint(10, 10));
    EXPECT_EQ(Tabs().GetTabWnd().GetMovingIndex(), 1) << "a dismissed menu moves nothing";
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Tree A", "Tree B", "Tree C"}));
}

TEST_F(ReportBar, PageButtonsCloseOtherTabsAndToggleTheCompositeReport)
{
    Plane& a = AddPlane("A");
    Open(a);
    Open(AddPlane("B"));
    Open(AddPlane("C"));
    DQuickReportGrid* pageB = Page(1);
    ASSERT_TRUE(Tabs().SelectPageByOperator(1));
    Press(*pageB, IDC_QR_CLOSE_OTHERS);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Tree B"});
    ASSERT_EQ(Bar().GetPages().size(), 1u);

    Open(a);
    DQuickReportGrid* pageA = Page(1);
    Press(*pageA, IDC_QR_NEW_TAB);
    DQuickReportGrid* copyA = Page(2);
    ASSERT_TRUE(copyA && copyA != pageA && copyA->ShowsItem(&a));
    const bool included = a.IsInCompositeReport();
    Press(*pageA, IDC_QR_COMPOSITE);
    EXPECT_EQ(a.IsInCompositeReport(), !included);
    EXPECT_EQ(pageA->GetCompositeButton().IsToggled(), !included);
    Pump();
    EXPECT_EQ(copyA->GetCompositeButton().IsToggled(), !included) << "the other page of A follows on refill";
}

TEST_F(ReportBar, ANewPageStaysHiddenUntilTheBarHasPlacedIt)
{
    Plane& a = AddPlane("A");
    Collection* active = Job().GetDatabase().GetActiveCollection();
    DQuickReportGrid* page = DQuickReportGrid::Open(&a, &active->GetReportTemplates());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetStyle() & WS_VISIBLE) << "its own first showing is held back";
    ASSERT_TRUE(frame->AddReportBarPage(page, "A", false, true));
    EXPECT_TRUE(page->GetStyle() & WS_VISIBLE) << "the bar shows its selected page";
}

TEST_F(ReportBar, APageShowsStaticCellsWithToolTipsOnWhiteAndNoDefaultButton)
{
    Open(AddPlane("A"));
    DQuickReportGrid* page = Page(0);
    ASSERT_NE(page, nullptr);
    CGridControl& grid = page->GetGrid();
    EXPECT_TRUE(grid.m_toolTips) << "cells show their tool tips";
    EXPECT_EQ(grid.StandardStyle().control.value_or(0), CGXStyle::ControlStatic);
    EXPECT_FALSE(grid.IsUndoEnabled()) << "a page keeps no undo records";
    COLORREF background = 0;
    ASSERT_TRUE(grid.GetProperties().GetColor(CGXProperties::kBackgroundColor, background));
    EXPECT_EQ(background, RGB(255, 255, 255));
    CWnd* enter = page->GetDlgItem(IDC_QR_DEFAULT);
    ASSERT_NE(enter, nullptr);
    EXPECT_FALSE(enter->GetStyle() & WS_VISIBLE) << "the default button is hidden";
}

TEST_F(ReportBar, AReopenedJobShowsItsPagesInTabOrderWithTheSameSelection)
{
    ScratchFolder folder;
    const std::string path = folder / "pages.dov";
    Job().ProcessDeferredUpdates(); // the new job's restore, as the idle work runs it
    Pump();
    frame->ClearReportBar(false); // its working-frame page goes
    std::vector<Plane*> planes;
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
        planes.push_back(&AddPlane(name));
        Open(*planes.back());
    }
    host.AnswerMenu(QuickReportTabPageContainer::CManagedTabWnd::kFirstMoveCommand + 0);
    Tabs().RightClickTabByOperator(3, CPoint(0, 0)); // P4 P1 P2 P3
    ASSERT_TRUE(Tabs().SelectPageByOperator(2));
    ASSERT_TRUE(Job().SaveTo(path.c_str()));

    ASSERT_TRUE(Job().OnOpenDocument(path.c_str()));
    EXPECT_EQ(Tabs().PageGetCount(), 0);
    ASSERT_TRUE(Job().IsQuickReportRestorePending());
    // The restore command that the idle step posts; the main frame hands it to its document.
    Job().ProcessDeferredUpdates();
    Pump();
    std::vector<CString> names;
    for (int i = 0; i < Tabs().PageGetCount(); ++i)
        names.push_back(dynamic_cast<Blob*>(Page(i)->GetItem())->GetName());
    EXPECT_EQ(names, (std::vector<CString>{"P4", "P1", "P2", "P3"}));
    EXPECT_EQ(Tabs().PageSelectionGet(), 2);
}

TEST_F(ReportBar, WithNoStoredPagesTheRestoreCommandShowsTheWorkingFrame)
{
    Plane& b = AddPlane("B");
    ASSERT_TRUE(tree->SelectItem(b.GetTreeItem())); // the tree's selection does not count
    Blob* working = Job().GetWorkingFrameObject();
    ASSERT_NE(working, nullptr);
    ASSERT_EQ(Tabs().PageGetCount(), 0);
    Job().OnCmdMsg(ID_RESTORE_QUICK_REPORTS, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(Tabs().PageGetCount(), 1);
    EXPECT_TRUE(Page(0)->ShowsItem(working));

    frame->ClearReportBar(true);
    Job().OnCmdMsg(ID_RESTORE_QUICK_REPORTS, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Tabs().PageGetCount(), 0) << "a hidden bar opens nothing";
}

// A job item with a report table but no typed reference.
class UnreferencedItem : public DatabaseItem
{
public:
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override
    {
        table.AddTextCell(0, 0, "value");
        return true;
    }
};

TEST_F(ReportBar, StoredPagesSkipItemsWithoutAReferenceAndAnIndexBeyondThePagesSelectsNothing)
{
    Plane& a = AddPlane("A");
    Open(a);
    UnreferencedItem unreferenced;
    ASSERT_TRUE(frame->ShowQuickReport(&unreferenced, nullptr, false, false));
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"Tree A", "Quick Report"}));
    BKWObArray<CollectionRef> stored;
    int selected = 5;
    ASSERT_TRUE(frame->CollectQuickReportPages(stored, selected));
    ASSERT_EQ(stored.GetSize(), 1ul);
    EXPECT_EQ(selected, 0);
    auto* reference = dynamic_cast<BlobRef*>(stored.GetAt(0));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(Job().GetDatabase().GetBlob(*reference), &a);

    frame->ClearReportBar(false);
    frame->RestoreQuickReportPages(stored, 3);
    EXPECT_EQ(Tabs().PageGetCount(), 1);
    EXPECT_EQ(Tabs().PageSelectionGet(), 0) << "the first page came forward by itself; index 3 is ignored";

    frame->ClearReportBar(false);
    frame->CollectQuickReportPages(stored, selected);
    EXPECT_EQ(stored.GetSize(), 0ul);
    EXPECT_EQ(selected, -1);
}

} // namespace
