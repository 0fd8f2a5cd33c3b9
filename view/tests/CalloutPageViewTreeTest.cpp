// The page views' job tree commands and the callout manager's display state: showing, renaming,
// copying and reordering page views, recalling a page's layer, and what removals of collections
// do to the shown page.
#include "document/database/items/BranchCallouts.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/VXLayerManager.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutViewRef.h"
#include "reports/CalloutWrapper.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

using platform::UserActions;

namespace
{

// Fixture for the page view tests. Each test gets its own job and a scripted host that plays the
// operator: a test queues its answers first, then runs the command that opens the boxes, and
// checks the job once the command has returned. The job's document is made the current one before
// the view's first update, and both globals are cleared again at the end.
class CalloutPageViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
    }
    void TearDown() override
    {
        // An answer left in the queue means that an expected prompt never opened, so this check
        // covers prompts a test otherwise only assumes.
        host.VerifyAllAnswersUsed();
        // The job is destroyed after TearDown, so the current view and document must not go on
        // pointing into it.
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }
    // Adds at the end of the job's own collection unless another is given. The page is handed to
    // the collection's list and nothing in the tests frees it.
    CalloutPageView& AddPage(const char* name, Collection* into = nullptr)
    {
        auto* page = new CalloutPageView;
        page->SetName(name);
        (into ? into : job.collection)->GetCallouts().Add(page);
        return *page;
    }
    // Null stands for "display off", so a test can compare one value whether or not a page is
    // shown.
    CalloutPageView* Shown() { return Manager().IsCalloutViewActive() ? Manager().GetActiveCalloutView() : nullptr; }
    // Answers the name prompt: checks the proposal, then types the name (Cancel when null).
    void AnswerName(const CString& proposed, const char* typed)
    {
        // The lambda runs only later, when the box opens. It copies the proposal because callers
        // pass a temporary that is gone by then.
        host.AnswerModal<DAskUser>([proposed, typed](DAskUser& box) {
            CString text;
            box.GetDlgItemText(olmarek::IDC_ASK_VALUE, text);
            EXPECT_EQ(text, proposed);
            // An empty string is not null: it empties the box and still clicks OK. Only a null
            // pointer cancels.
            if (typed)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, typed);
            UserActions::Click(box, typed ? IDOK : IDCANCEL);
        });
    }

    // Declared before the job, so it is destroyed after it and is still there while the job is
    // torn down.
    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(CalloutPageViews, ShowTogglesThePageAndOnlyOnePageIsShown)
{
    CalloutPageView& first = AddPage("First");
    CalloutPageView& second = AddPage("Second");
    first.ToggleShow();
    EXPECT_EQ(Shown(), &first);
    EXPECT_TRUE(first.IsShown() && first.IsHighlighted());
    second.ToggleShow();
    EXPECT_EQ(Shown(), &second);
    EXPECT_FALSE(first.IsShown());
    // Toggling the page that is already shown leaves the callout display altogether; it does not
    // go back to the first page.
    second.ToggleShow();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Manager().GetCurrentViewRef().IsValid()) << "leaving forgets the page";
}

TEST_F(CalloutPageViews, ReorderingKeepsTheShownPageShownAndCopiesGoToTheEnd)
{
    CalloutPageView& first = AddPage("First");
    CalloutPageView& second = AddPage("Second");
    second.ToggleShow();
    // The argument picks the move: 0 up, 1 down, 2 to the top. Here Second goes from index 1 to 0
    // and First slides to 1.
    second.ChangeOrder(2); // Move Top
    EXPECT_EQ(job.collection->GetCallouts().GetAt(CalloutViewIndex(ArrayIndex(0))), &second);
    EXPECT_EQ(first.GetIndex().GetIndex(), 1);
    // The display has to follow the page itself. Index 1, where Second stood when it was shown,
    // now holds First.
    EXPECT_EQ(Shown(), &second);
    second.ChangeOrder(0); // Move Up at the top: nothing
    EXPECT_EQ(second.GetIndex().GetIndex(), 0);
    first.ChangeOrder(1); // Move Down at the bottom: nothing
    EXPECT_EQ(first.GetIndex().GetIndex(), 1);

    // The source stands at index 0, yet its copy lands at index 2, behind First. The copy's name
    // ends in a space, which the comparison includes.
    second.Copy();
    ASSERT_EQ(job.collection->GetCallouts().GetSize(), 3u);
    EXPECT_EQ(job.collection->GetCallouts().GetAt(CalloutViewIndex(ArrayIndex(2)))->GetName(),
              CString("Second (copy) "));
    EXPECT_EQ(Shown(), &second);

    // Rename proposes the page's present name, so the prompt is expected to open with "First".
    AnswerName("First", "Renamed");
    first.Rename();
    EXPECT_EQ(first.GetName(), CString("Renamed"));
}

TEST_F(CalloutPageViews, ShowingAPageWithItsLayerShowsOnlyThatLayersObjects)
{
    VXLayerManager& layers = job.document.GetLayerManager();
    layers.m_layers.Add(new LayerItem("Top", 5));
    Blob& onTop = job.AddSegment("T", Vector(0, 0, 0), Vector(10, 0, 0));
    // The number 5 ties the object to the layer "Top" added above. The second object is never put
    // on that layer.
    onTop.GetLayerData().AddLayer(5, true);
    Blob& other = job.AddSegment("O", Vector(0, 10, 0), Vector(10, 10, 0));
    // The page properties dialog names the layer; here a page of the test names it.
    struct LayeredPage : CalloutPageView {
        void SetLayer(const char* name) { m_layerName = name; }
    };
    auto* page = new LayeredPage;
    job.collection->GetCallouts().Add(page);
    page->m_showOnlyLayer = 1;

    struct Case {
        const char* layer;
        bool otherVisible;
    };
    // "Missing" matches no layer, so nothing is hidden. "top" finds "Top" despite the different
    // case, and the object outside the layer disappears.
    for (const Case c : {Case{"Missing", true}, Case{"top", false}}) {
        // Each round starts with the object visible, so a hidden one can only be the work of Show.
        other.SetVisible(true, true);
        page->SetLayer(c.layer);
        page->Show();
        EXPECT_TRUE(onTop.IsVisible()) << c.layer;
        EXPECT_EQ(other.IsVisible(), c.otherVisible) << c.layer;
        Manager().LeaveCalloutView();
    }
}

TEST_F(CalloutPageViews, RemovingACollectionBeforeTheShownPageKeepsItShownRemovingItsOwnSwitchesOff)
{
    auto* second = new Collection;
    second->SetName("B");
    job.document.GetDatabase().AddCollection(second);
    auto* third = new Collection; // the job keeps at least one collection
    third->SetName("C");
    job.document.GetDatabase().AddCollection(third);
    CalloutPageView& page = AddPage("InB", second);
    page.ToggleShow();
    ASSERT_EQ(Shown(), &page);

    // The collections stand as the job's own at 0, B at 1 and C at 2, so removing the first moves
    // B to 0.
    ASSERT_TRUE(job.document.GetDatabase().RemoveCollection(job.collection->GetRef()));
    EXPECT_EQ(Shown(), &page);
    // The manager's reference must be shifted with the collection: left at 1, it would now name C.
    EXPECT_EQ(Manager().GetCurrentViewRef().GetCollectionIndex().GetIndex(), 0);

    ASSERT_TRUE(job.document.GetDatabase().RemoveCollection(second->GetRef()));
    EXPECT_FALSE(Manager().IsCalloutViewActive());
    EXPECT_FALSE(Manager().GetCurrentViewRef().IsValid());
}

// Deleting a page view before the shown one, or moving one out of its collection, leaves the same
// page shown; deleting the shown page switches the display off.
TEST_F(CalloutPageViews, TheShownPageStaysShownUntilItIsDeleted)
{
    auto* other = new Collection;
    other->SetName("B");
    job.document.GetDatabase().AddCollection(other);
    CalloutPageView& first = AddPage("First");
    CalloutPageView& second = AddPage("Second");
    CalloutPageView& third = AddPage("Third");
    third.ToggleShow();

    // The first answer is No and the same question is then asked again, so the two calls differ
    // only in the operator's choice.
    host.AnswerMessageBox(IDNO, "Are you sure you want to DELETE\ncallout view, 'First'?");
    first.Delete();
    EXPECT_EQ(job.collection->GetCallouts().GetSize(), 3u) << "No keeps the page view";
    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\ncallout view, 'First'?");
    first.Delete();
    EXPECT_EQ(Shown(), &third);
    EXPECT_EQ(Manager().GetCurrentViewRef(), third.MakeRef());
    // Third moved from index 2 to 1 when First went, and the manager's reference has to match its
    // new place.
    EXPECT_EQ(third.GetIndex().GetIndex(), 1);

    // Second stands at index 0, so moving it out shifts Third once more, from 1 to 0.
    ASSERT_TRUE(job.document.GetDatabase().MoveCalloutView(second.MakeRef(), other->GetRef()));
    EXPECT_EQ(Shown(), &third) << "a page moved out before the shown one";
    ASSERT_TRUE(job.document.GetDatabase().MoveCalloutView(third.MakeRef(), other->GetRef()));
    EXPECT_EQ(Shown(), &third) << "the shown page moved";
    EXPECT_EQ(Manager().GetCurrentViewRef(), third.MakeRef());
    // Index 1 is collection B: the display followed the page into another collection.
    EXPECT_EQ(third.MakeRef().GetCollectionIndex().GetIndex(), 1);

    host.AnswerMessageBox(IDYES, "callout view, 'Third'?");
    third.Delete();
    EXPECT_FALSE(Manager().IsCalloutViewActive());
    EXPECT_FALSE(Manager().GetCurrentViewRef().IsValid());
    // Second, moved here earlier, is what remains after Third is deleted.
    EXPECT_EQ(other->GetCallouts().GetSize(), 1u);
}

TEST_F(CalloutPageViews, EnteringWithoutAPageAsksForTheNameOfANewOne)
{
    AnswerName("Callout 1", nullptr);
    Manager().EnterCalloutView();
    EXPECT_EQ(job.collection->GetCallouts().GetSize(), 0u) << "cancel makes nothing";
    EXPECT_FALSE(Manager().IsCalloutViewActive());

    AnswerName("Callout 1", "Front");
    Manager().EnterCalloutView();
    ASSERT_EQ(job.collection->GetCallouts().GetSize(), 1u);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetName(), CString("Front"));

    Manager().LeaveCalloutView();
    // One page exists now, so the proposal has gone on from "Callout 1" to "Callout 2".
    AnswerName("Callout 2", "");
    // OK with an empty name returns true but adds no page, so the return value alone does not tell
    // whether a page was made.
    EXPECT_TRUE(Manager().CreateNamedCalloutView("Name?")) << "an empty name is no failure";
    EXPECT_EQ(job.collection->GetCallouts().GetSize(), 1u);
}

TEST_F(CalloutPageViews, TheCalloutsFolderAddsANamedPageFromTheDefaultsAndShowsIt)
{
    AddPage("Existing").ToggleShow();
    // Changed before the page is made, so that the value 6 found in the new page can be traced to
    // the defaults.
    Manager().GetDefaultPageView().m_leaderThickness = 6;
    BranchCallouts folder(job.collection);
    AnswerName("Callout 2", "Side");
    folder.AddNew();
    ASSERT_EQ(job.collection->GetCallouts().GetSize(), 2u);
    CalloutPageView* added = job.collection->GetCallouts().GetAt(CalloutViewIndex(ArrayIndex(1)));
    EXPECT_EQ(added->GetName(), CString("Side"));
    EXPECT_EQ(added->m_leaderThickness, 6);
    EXPECT_EQ(Shown(), added);

    AnswerName("Callout 3", nullptr);
    folder.AddNew();
    EXPECT_EQ(job.collection->GetCallouts().GetSize(), 2u);
    EXPECT_EQ(Shown(), added) << "cancel changes nothing";
}

TEST_F(CalloutPageViews, TheCalloutsFolderRecordsTheCurrentViewInTheNewPage)
{
    PresetView side;
    // Capturing first fills every field from the present view, so that only the rotation differs
    // when it is applied again.
    job.view.CapturePresetView(side);
    side.m_rotation = Vector(0.0, 90.0, 0.0);
    job.view.ApplyPresetView(side, FALSE, TRUE);
    // The defaults get a clearly different rotation. Had the new page taken its viewpoint from
    // them, both distance checks below would fail.
    Manager().GetDefaultPageView().m_viewpoint.m_rotation = Vector(-70.0, -45.0, -15.0);

    BranchCallouts folder(job.collection);
    AnswerName("Callout 1", "Front");
    folder.AddNew();
    ASSERT_EQ(job.collection->GetCallouts().GetSize(), 1u);
    CalloutPageView* added = job.collection->GetCallouts().GetAt(CalloutViewIndex(ArrayIndex(0)));
    EXPECT_EQ(Shown(), added);
    EXPECT_NEAR(added->m_viewpoint.m_rotation.Distance(Vector(0.0, 90.0, 0.0)), 0.0, 1e-9)
        << "the page keeps the view the operator was looking at";
    PresetView now;
    job.view.CapturePresetView(now);
    EXPECT_NEAR(now.m_rotation.Distance(Vector(0.0, 90.0, 0.0)), 0.0, 1e-9) << "and the 3-D view stays on it";
}

} // namespace
