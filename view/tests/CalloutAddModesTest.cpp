// The "Add Callout" commands of the shown page: each starts its selection mode, and its picks give
// callouts of the kind, their references and their box places; the list kinds are laid out in
// their dialog, which keeps them on OK and deletes them on Cancel.
#include "document/database/items/CollectionCallouts.h"
#include "objects/Circle.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/GeometryRelationship.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutVector.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "reports/callouts/DCalloutLayout.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

using platform::UserActions;

namespace
{

// Each test starts with a shown, empty callout page and a group of three points. Some tests pick
// through the view; others put references straight into the selection and call the manager, which
// leaves the hit testing out.
class CalloutAddModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Turns a complaint of the scripted host into a test failure that does not stop the test.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        points = &job.AddGroup("G", {Vector(-40, -30, 0), Vector(40, 30, 0), Vector(0, 20, 0)});
        job.view.OnInitialUpdate();
        page = new CalloutPageView;
        page->SetName("Page");
        // A value to recognise: the first test expects a new callout to carry this same 4.
        page->m_leaderThickness = 4;
        job.collection->GetCallouts().Add(page);
        // A fatal failure here keeps the test body from running, so no test works without a shown
        // page. TearDown still runs.
        ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    }
    void TearDown() override
    {
        // Runs after each test, so an answer that was queued but never asked for fails the test
        // that queued it. The current view and document are then cleared while the job still
        // exists, since the members are destroyed only after TearDown.
        host.VerifyAllAnswersUsed();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }
    void Command(UINT id) { job.view.SendMessage(WM_COMMAND, id, 0); }
    void Pick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }
    Vector Position(int point) { return *points->GetTargets().GetAt(static_cast<unsigned long>(point))->GetPosition(); }
    // Where a box goes that sits the offset away from a world point.
    Vector2D BoxAt(const Vector& world, CPoint offset) { return PixelToCalloutPosition(job.Screen(world) + offset); }
    // Makes the reference from the group and a position counted from 0; the position is not
    // checked against the group's size.
    TargetRef PointRef(const Container& group, int point)
    {
        return TargetRef(group.GetRef(), TargetIndex(ArrayIndex(point)));
    }
    // The downcast also accepts classes derived from Kind. A test that needs the exact class
    // compares GetRuntimeClass() as well.
    template <class Kind> Kind& CalloutAt(unsigned long index)
    {
        auto* callout = DYNAMIC_DOWNCAST(Kind, page->m_callouts.GetAt(index));
        EXPECT_NE(callout, nullptr) << index;
        return *callout;
    }

    // Declared before the job, so it outlives it and is there for whatever the job does while
    // being built or destroyed.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* points = nullptr;
    CalloutPageView* page = nullptr;
};

// Layout dialogs open in the language's dialog font.
void ExpectDialogFont(const CDialog& dialog)
{
    EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName());
    EXPECT_EQ(dialog.GetTemplateFontSize(), BKWLang.GetFontSize());
}

// Box positions come out of a conversion from pixels to page coordinates, so they are compared
// with a small tolerance and not for equality.
void ExpectBox(const Callout& callout, const Vector2D& expected)
{
    EXPECT_NEAR(callout.m_boxPosition.x, expected.x, 1e-9);
    EXPECT_NEAR(callout.m_boxPosition.y, expected.y, 1e-9);
}

TEST_F(CalloutAddModes, PointAndComparisonCalloutsSitRightOfAndAboveTheirPoint)
{
    Command(ID_CALLOUT_POINT_COORDINATES);
    ASSERT_EQ(job.Selection().mode, SelectionMode::CalloutSelectPoint);
    Pick(Position(1));
    ASSERT_EQ(page->m_callouts.GetSize(), 1u);
    const CalloutPoint& point = CalloutAt<CalloutPoint>(0);
    // Asks for the exact class, which the downcast in CalloutAt would not prove.
    EXPECT_EQ(point.GetRuntimeClass(), RUNTIME_CLASS(CalloutPoint));
    EXPECT_EQ(point.m_target.GetTargetIndex().GetIndex(), 1);
    EXPECT_EQ(point.m_leaderThickness, 4);
    // The offset is in window pixels, where y grows downwards: 20 is to the right and -30 is above
    // the point.
    ExpectBox(point, BoxAt(Position(1), CPoint(20, -30)));

    Command(ID_CALLOUT_POINT_COMPARISON);
    // The picks are stored in the opposite order: the first one, point 0, ends up in m_target2 and
    // the second, point 2, in m_target. The box hangs on the second pick.
    Pick(Position(0)); // begin
    Pick(Position(2)); // end
    ASSERT_EQ(page->m_callouts.GetSize(), 2u);
    const CalloutPointCompare& compare = CalloutAt<CalloutPointCompare>(1);
    EXPECT_EQ(compare.m_target.GetTargetIndex().GetIndex(), 2) << "the end point";
    EXPECT_EQ(compare.m_target2.GetTargetIndex().GetIndex(), 0) << "the begin point";
    ExpectBox(compare, BoxAt(Position(2), CPoint(20, -30)));
    EXPECT_FALSE(job.Selection().IsActive());
}

TEST_F(CalloutAddModes, WithoutAShownPageNoCommandStartsAModeAndNoPickAddsACallout)
{
    Manager().LeaveCalloutView();
    for (UINT command :
         {ID_CALLOUT_POINT_COORDINATES, ID_CALLOUT_POINT_COMPARISON, ID_CALLOUT_SPC_CHART, ID_CALLOUT_POINT_LABELS,
          ID_CALLOUT_GROUP_COMPARISON, ID_CALLOUT_VECTORS, ID_CALLOUT_RELATIONSHIP, ID_CALLOUT_OBJECT}) {
        Command(command);
        EXPECT_FALSE(job.Selection().IsActive()) << command;
    }
    // A valid point is put into the selection by hand, so the refusal that follows comes from the
    // missing page and not from an empty selection.
    job.Selection().picks.Add(new TargetRef(PointRef(*points, 0)));
    EXPECT_FALSE(Manager().AddPointCallout());
    EXPECT_FALSE(Manager().AddObjectCallout());
    EXPECT_EQ(page->m_callouts.GetSize(), 0u);
}

TEST_F(CalloutAddModes, AnObjectWithoutACentreHasItsBoxLeftOfAndAboveTheViewCentre)
{
    Blob& segment = job.AddSegment("S", Vector(-20, 0, 0), Vector(20, 0, 0));
    Vector centre;
    // Guards the premise: if a segment ever reported a centre, the box would no longer show the
    // fallback tested here.
    ASSERT_FALSE(segment.GetCenter(centre));
    job.Selection().picks.Add(new BlobRef(segment.GetRef()));
    ASSERT_TRUE(Manager().AddObjectCallout());
    EXPECT_EQ(CalloutAt<CalloutObject>(0).m_object, segment.GetRef());
    // The test view is 200 x 150 pixels, so its middle is (100, 75). Going 80 left and 60 up gives
    // pixel (20, 15).
    ExpectBox(CalloutAt<CalloutObject>(0), PixelToCalloutPosition(CPoint(100 - 80, 75 - 60)));

    // A pick that designates no relationship adds nothing.
    job.Selection().Clear();
    // The job has no relationships, so index 3 leads nowhere. The count of 1 below is the object
    // callout from before.
    job.Selection().picks.Add(new RelationshipRef(CollectionIndex(0), RelationshipIndex(ArrayIndex(3))));
    EXPECT_FALSE(Manager().AddRelationshipCallout());
    EXPECT_EQ(page->m_callouts.GetSize(), 1u);
}

TEST_F(CalloutAddModes, GroupComparisonPairsEqualNamesAndTheLayoutPlacesThemAtTheMidpoints)
{
    Container& begin = job.AddGroup("B", {Vector(-40, 0, 0), Vector(10, 10, 0)});
    // The repeated name makes one end point match two begin points, which tests that each match
    // gets its own callout.
    begin.AddTarget(Vector(-30, -20, 0), "P1", 0.0);                                             // a second P1
    Container& end = job.AddGroup("E", {Vector(30, 0, 0), Vector(20, -20, 0), Vector(0, 0, 0)}); // P1 P2 P3
    Command(ID_CALLOUT_GROUP_COMPARISON);
    ASSERT_EQ(job.Selection().mode, SelectionMode::CalloutSelectBeginGroup);
    // Order matters here: the first pick is the begin group and the second the end group.
    job.Selection().picks.Add(new BlobRef(begin.GetRef()));
    job.Selection().picks.Add(new BlobRef(end.GetRef()));

    host.AnswerModal<DCalloutGroupCompareLayout>([](DCalloutGroupCompareLayout& dialog) {
        ExpectDialogFont(dialog);
        // Only the horizontal offset is typed. The expected boxes use (5, -10), so the vertical
        // -10 is the value the dialog already held.
        UserActions::Type(dialog, IDC_CALLOUT_LAYOUT_HORIZONTAL, "5");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Manager().AddGroupCompareCallouts());
    struct Pair {
        int end, begin;
    };
    // The order follows the end group. Its P1 meets begin points 0 and 2, its P2 meets point 1,
    // and P3 has no partner and gives no callout.
    const Pair pairs[] = {{0, 0}, {0, 2}, {1, 1}};
    ASSERT_EQ(page->m_callouts.GetSize(), 3u);
    for (unsigned long i = 0; i < 3; ++i) {
        const CalloutPointCompare& compare = CalloutAt<CalloutPointCompare>(i);
        EXPECT_EQ(compare.m_target, PointRef(end, pairs[i].end)) << i;
        EXPECT_EQ(compare.m_target2, PointRef(begin, pairs[i].begin)) << i;
        EXPECT_TRUE(compare.m_showTarget && !compare.m_showGroup && !compare.m_showTarget2) << i;
        // For the first pair, (30, 0, 0) and (-40, 0, 0) give the midpoint (-5, 0, 0); for the
        // second, (30, 0, 0) and (-30, -20, 0) give (0, -10, 0).
        const Vector mid = (*end.GetTargets().GetAt(static_cast<unsigned long>(pairs[i].end))->GetPosition() +
                            *begin.GetTargets().GetAt(static_cast<unsigned long>(pairs[i].begin))->GetPosition()) *
                           0.5;
        ExpectBox(compare, BoxAt(mid, CPoint(5, -10)));
    }
}

TEST_F(CalloutAddModes, CancellingALayoutLeavesThePageAsItWas)
{
    // A callout that was there before the command. Cancel must take away the three new ones and
    // leave this one.
    page->m_callouts.Add(new Callout);
    Command(ID_CALLOUT_POINT_LABELS);
    ASSERT_EQ(job.Selection().mode, SelectionMode::CalloutPointsToLabel);
    for (int i = 0; i < 3; ++i)
        job.Selection().pointPicks.Add(new TargetRef(PointRef(*points, i)));
    bool shownBeforeCancel = false;
    host.AnswerModal<DCalloutPointLabels>([&](DCalloutPointLabels& dialog) {
        // One old callout plus three new ones: they are on the page while the dialog is still
        // open, so Cancel has to remove them again.
        shownBeforeCancel = page->m_callouts.GetSize() == 4;
        ExpectDialogFont(dialog);
        UserActions::Click(dialog, IDC_CALLOUT_LAYOUT_SPHERICAL);
        CString label;
        dialog.GetDlgItemText(IDC_CALLOUT_LAYOUT_ROW3, label);
        EXPECT_EQ(label, CString("Phi"));
        UserActions::Click(dialog, IDCANCEL);
    });
    // The result is true even though the dialog was cancelled; it does not tell whether callouts
    // were kept.
    EXPECT_TRUE(Manager().AddPointLabelCallouts());
    EXPECT_TRUE(shownBeforeCancel) << "the dialog works on the added callouts";
    ASSERT_EQ(page->m_callouts.GetSize(), 1u);
    EXPECT_EQ(page->m_callouts.GetAt(0)->GetRuntimeClass(), RUNTIME_CLASS(Callout));

    // Two groups without a common name: nothing added and no dialog.
    Container& other = job.AddGroup("H", {Vector(1, 1, 0)});
    // The rename removes the one name this group shared with the fixture's points.
    other.GetTargets().GetAt(0)->SetName("Q");
    job.Selection().Clear();
    job.Selection().picks.Add(new BlobRef(points->GetRef()));
    job.Selection().picks.Add(new BlobRef(other.GetRef()));
    // No dialog answer is queued for this call. Unlike the cancelled layout above, having nothing
    // to lay out returns false.
    EXPECT_FALSE(Manager().AddGroupCompareCallouts());
    EXPECT_EQ(page->m_callouts.GetSize(), 1u);
}

TEST_F(CalloutAddModes, VectorCalloutsAreLaidOutAgainstTheirBasePoints)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("V");
    vectors->AddNamedVector("v1", Vector(-20, 10, 0), Vector(0.1, 0, 0));
    vectors->AddNamedVector("v2", Vector(30, -10, 0), Vector(0, 0.1, 0));
    job.collection->GetBlobs().Add(vectors);
    for (int i = 0; i < 2; ++i)
        job.Selection().vectorPicks.Add(new VectorRef(vectors->GetRef(), VectorIndex(ArrayIndex(i))));
    // The container holds two vectors, so index 7 designates none. It must be passed over without
    // stopping the two valid picks, hence two callouts below.
    job.Selection().vectorPicks.Add(new VectorRef(vectors->GetRef(), VectorIndex(ArrayIndex(7)))); // no vector
    host.AnswerModal<DCalloutVectorsLayout>([](DCalloutVectorsLayout& dialog) {
        ExpectDialogFont(dialog);
        // The click toggles a box that starts checked. The checks below see the magnitude gone and
        // the X component still shown, so the choice touches just its own row.
        UserActions::Click(dialog, IDC_CALLOUT_LAYOUT_MAGNITUDE); // off
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Manager().AddVectorCallouts());
    ASSERT_EQ(page->m_callouts.GetSize(), 2u);
    const Vector bases[] = {Vector(-20, 10, 0), Vector(30, -10, 0)};
    for (unsigned long i = 0; i < 2; ++i) {
        const CalloutVector& vector = CalloutAt<CalloutVector>(i);
        EXPECT_EQ(vector.m_vector.GetVectorIndex().GetIndex(), int(i));
        EXPECT_FALSE(vector.m_showMag);
        EXPECT_TRUE(vector.m_showDX);
        // The box is measured from the vector's base point, not from its tip, with the offset the
        // dialog had when it opened.
        ExpectBox(vector, BoxAt(bases[i], CPoint(20, -10)));
    }
}

TEST_F(CalloutAddModes, ARelationshipCalloutPointsAtItsGeometryAndAPlainKindHasNoAnchor)
{
    auto* circle = new Circle;
    Transform placement;
    placement.Set(Vector(30, -20, 0), Vector(0, 0, 1));
    circle->SetTransform(placement);
    job.collection->GetBlobs().Add(circle);
    auto* geometry = new GeometryRelationship;
    // Ties the relationship to circles before a circle is given as its nominal.
    ASSERT_TRUE(geometry->SetTypeFromObjectClass(RUNTIME_CLASS(Circle)));
    job.collection->GetRelationships().AddRelationship(geometry);
    geometry->SetPointsAndNominal(BKWObArray<BlobRef>(), BKWObArray<TargetRef>(), circle->GetRef());
    auto* plain = new Relationship;
    job.collection->GetRelationships().AddRelationship(plain);

    Command(ID_CALLOUT_RELATIONSHIP);
    ASSERT_EQ(job.Selection().mode, SelectionMode::CalloutSelectRelationship);
    job.Selection().picks.Add(new RelationshipRef(geometry->GetRef()));
    ASSERT_TRUE(Manager().AddRelationshipCallout());
    // Without this the circle's relationship would still be the first pick when the plain one is
    // added.
    job.Selection().Clear();
    job.Selection().picks.Add(new RelationshipRef(plain->GetRef()));
    ASSERT_TRUE(Manager().AddRelationshipCallout());

    ASSERT_EQ(page->m_callouts.GetSize(), 2u);
    CalloutRelationship& onGeometry = CalloutAt<CalloutRelationship>(0);
    EXPECT_EQ(onGeometry.m_relationship, geometry->GetRef());
    // The box goes to the fallback place at pixel (20, 15), although this callout has an anchor.
    // Box and anchor are found separately: the anchor is the circle's centre on the screen.
    ExpectBox(onGeometry, PixelToCalloutPosition(CPoint(100 - 80, 75 - 60)));
    CPoint anchor;
    ASSERT_TRUE(onGeometry.GetAnchor(&anchor));
    EXPECT_EQ(anchor, job.Screen(Vector(30, -20, 0)));
    // The plain relationship refers to no geometry, so its callout is still added but reports that
    // it has nothing to point at.
    EXPECT_FALSE(CalloutAt<CalloutRelationship>(1).GetAnchor(&anchor));
}

} // namespace
