// Points made from picked points and planes through the selection bodies and the grid command.
#include "document/CTDoc.h"
#include "document/constructions/DGridOfPoints.h"
#include "document/constructions/DShiftPoint.h"
#include "document/constructions/DShiftPointsCylindric.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/olmarek/StopOnFirstStep.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using platform::UserActions;

// Runs point-making commands on a fresh document and checks the groups they leave in the active
// collection. A test builds its groups and reference objects, picks objects into numbered slots
// and points into pointPicks, queues answers on ui and then calls Run, which hands document, view
// and mode to the command body. Answers must be queued before the command starts, because a modal
// dialog is answered while the command is still running. Results are found again by group name.
// The grid test uses no picks: it goes through DGridOfPoints and, for a moved frame, straight to
// the document.
class PointConstructions : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use the active
    // collection without checking it.
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Adds a group whose points are named "1", "2" and so on in list order. The numbering restarts
    // for each group, so the first points of two groups share the name "1"; the shift test needs
    // that clash. An empty list gives an empty group.
    Container& AddGroup(const char* name, std::initializer_list<Vector> positions)
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        int i = 1;
        for (const Vector& p : positions) {
            CString pointName;
            pointName.Format("%d", i++);
            group->AddTarget(p, pointName, 0.0);
        }
        return *group;
    }

    // Places the object with its origin at the given point and its Z axis along z, which is the
    // direction the commands then read from it. z need not have unit length: the shift test passes
    // (0, 1, 1).
    template <class T> T& AddObject(const char* name, const Vector& origin, const Vector& z)
    {
        auto* object = new T;
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // Null both when no group has the name and when the object found is not a Container, so a test
    // asserts on the result before using it.
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? dynamic_cast<Container*>(Objects().GetAt(found)) : nullptr;
    }

    // There is no null check on the target, so tests assert the size of the group before they ask
    // for a point by index.
    static Vector PositionOf(const Container& group, int i)
    {
        return *group.GetTargets().GetTarget(TargetIndex(i))->GetPosition();
    }
    static CString NameOf(const Container& group, int i)
    {
        return group.GetTargets().GetTarget(TargetIndex(i))->GetName();
    }

    // Fills the slots from 0 in list order, and the order counts: the section command gets the
    // point group first and the plane second. Slots beyond the list are not cleared and keep what
    // an earlier call put there.
    void Pick(std::initializer_list<BlobRef> picks)
    {
        int i = 0;
        for (const BlobRef& pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, pick);
    }
    // Appends to the point picks rather than replacing them, so calls for two groups pick the
    // points of both, first group first.
    void PickPoints(const Container& group)
    {
        for (int i = 0; i < int(group.GetTargets().GetSize()); ++i)
            doc.m_pSelection->pointPicks.Add(TargetRef(group.GetRef(), TargetIndex(i)));
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Declared before the document and the view, so the scripted answers exist before either is
    // built and outlast both.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
};

TEST_F(PointConstructions, SectionCrossingsInterpolateEachSignChangeOfThePolyline)
{
    // Heights over the plane z = 1 are -2, 2, 0, 1 and -3. The sign changes from the 1st to the
    // 2nd point, at 2/4 of the way, so x = 0 + 0.5 * 2 = 1, and from the 4th to the 5th, at 1/4 of
    // the way, so x = 6 + 0.25 * 2 = 6.5.
    Container& zigzag = AddGroup("Z", {{0, 0, -1}, {2, 0, 3}, {4, 0, 1}, {6, 0, 2}, {8, 0, -2}});
    Plane& plane = AddObject<Plane>("Section", Vector(0, 0, 1), Vector(0, 0, 1));
    Pick({zigzag.GetRef(), plane.GetRef()});
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsPlaneSectionCrossing", SelectionMode::ConstructPointsPlaneSectionCrossing));

    // Crossings of z = 1 between the 1st/2nd and the 4th/5th points; the 3rd lies on the plane and
    // makes none on either side.
    Container* crossings = Group("GP intersection");
    ASSERT_NE(crossings, nullptr);
    // The size is asserted first because the lookups by index below would dereference a missing
    // target.
    ASSERT_EQ(crossings->GetTargets().GetSize(), 2u);
    EXPECT_EQ(NameOf(*crossings, 0), "p0");
    EXPECT_EQ(NameOf(*crossings, 1), "p1");
    ExpectVectorNear(PositionOf(*crossings, 0), Vector(1, 0, 1));
    ExpectVectorNear(PositionOf(*crossings, 1), Vector(6.5, 0, 1));

    // A group wholly on one side still gets its (empty) group, named uniquely.
    Container& above = AddGroup("A", {{0, 0, 2}, {1, 0, 5}});
    Pick({above.GetRef(), plane.GetRef()});
    Run("CTDoc::OnConstructPointsPlaneSectionCrossing", SelectionMode::ConstructPointsPlaneSectionCrossing);
    // The first run's group still holds the plain name, so this one carries a "*".
    ASSERT_NE(Group("GP intersection*"), nullptr);
    EXPECT_EQ(Group("GP intersection*")->GetTargets().GetSize(), 0u);
}

TEST_F(PointConstructions, ShiftAlongAnObjectsDirectionKeepsNamesUniqueInTheGroup)
{
    Container& first = AddGroup("G1", {{1, 2, 3}});
    Container& second = AddGroup("G2", {{4, 5, 6}});
    // The direction has length sqrt(2). The expected positions hold only if the command normalises
    // it before applying the distance.
    Plane& plane = AddObject<Plane>("Tilted", Vector(), Vector(0, 1, 1));
    Pick({plane.GetRef()});
    PickPoints(first);
    PickPoints(second);
    // The distance is a static that outlives the dialog and is shared by tests in the same
    // process, so it is set to a known value before the dialog opens and put back at the end.
    DShiftPoint::s_shift = 0.0;
    ui.AnswerModal<DShiftPoint>([](DShiftPoint& dialog) {
        // The count covers the picks from both groups, and is already in place when the dialog
        // opens.
        EXPECT_EQ(dialog.m_strCount, "2 shifted points will be created.");
        EXPECT_EQ(dialog.m_strGroup, "Shifted Points");
        UserActions::Type(dialog, IDC_SHIFT_DISTANCE, "2");
        UserActions::Click(dialog, IDOK);
    });
    Run("CTDoc::OnConstructPointsShiftPointsInADirecton", SelectionMode::ConstructPointsShiftPointsInADirecton);

    Container* shifted = Group("Shifted Points");
    ASSERT_NE(shifted, nullptr);
    ASSERT_EQ(shifted->GetTargets().GetSize(), 2u);
    EXPECT_EQ(NameOf(*shifted, 0), "1");
    // Both source points are named "1". The second one to arrive gets the "*", so the order of the
    // PickPoints calls decides which point keeps its name.
    EXPECT_EQ(NameOf(*shifted, 1), "1*");
    // A distance of 2 along (0, 1, 1) / sqrt(2) adds 2 / sqrt(2) = sqrt(2) to y and to z and
    // nothing to x.
    const double s = std::sqrt(2.0);
    ExpectVectorNear(PositionOf(*shifted, 0), Vector(1, 2 + s, 3 + s));
    ExpectVectorNear(PositionOf(*shifted, 1), Vector(4, 5 + s, 6 + s));
    // The distance is kept for the next run.
    EXPECT_DOUBLE_EQ(DShiftPoint::s_shift, 2.0);
    DShiftPoint::s_shift = 0.0;
}

TEST_F(PointConstructions, ShiftingNeedsAnObjectWithADirection)
{
    Container& points = AddGroup("G", {{1, 2, 3}});
    // A point group stands in the slot where the shift commands look for an object with a
    // direction.
    Pick({points.GetRef()});
    PickPoints(points);
    const unsigned long before = Objects().GetSize();
    // Just the start of the message is given; it stops before the type name, so the test does not
    // depend on how the type is worded. The second command is checked by the end of its message.
    // No dialog answer is queued, as the refusal comes before any dialog.
    ui.AnswerMessageBox(IDOK, "Feature 'G' of type '");
    Run("CTDoc::OnConstructPointsShiftPointsInADirecton", SelectionMode::ConstructPointsShiftPointsInADirecton);
    ui.AnswerMessageBox(IDOK, "does not have directional information.");
    Run("CTDoc::OnConstructPointsShiftPointsInCylindricCoordinates",
        SelectionMode::ConstructPointsShiftPointsInCylindricCoordinates);
    EXPECT_EQ(Objects().GetSize(), before);
}

TEST_F(PointConstructions, CylindricShiftMovesRadiallyInTheObjectsFrameAndLeavesAxisPointsOnTheAxis)
{
    // A cylinder along world X through (0, 1, 0): its frame's Z is world X.
    auto& cylinder = AddObject<Cylinder>("C", Vector(0, 1, 0), Vector(1, 0, 0));
    // Relative to the axis through y = 1, z = 0 the points lie at (0, 3), (0, 0) and (3, 4) in y
    // and z, so their radii are 3, 0 and 5.
    Container& points = AddGroup("G", {{2, 1, 3}, {5, 1, 0}, {1, 4, 4}});
    Pick({cylinder.GetRef()});
    PickPoints(points);
    ui.AnswerModal<DShiftPointsCylindric>([](DShiftPointsCylindric& dialog) {
        EXPECT_EQ(dialog.m_strObject, "Object: C\n");
        EXPECT_EQ(dialog.m_strGroup, "Shifted Points (cyl)");
        // The distance field carries the radial shift and the planar field the shift along the
        // axis, here world X.
        UserActions::Type(dialog, IDC_SHIFT_DISTANCE, "1");
        UserActions::Type(dialog, IDC_SHIFT_PLANAR, "0.5");
        UserActions::Click(dialog, IDOK);
    });
    Run("CTDoc::OnConstructPointsShiftPointsInCylindricCoordinates",
        SelectionMode::ConstructPointsShiftPointsInCylindricCoordinates);

    Container* shifted = Group("Shifted Points (cyl)");
    ASSERT_NE(shifted, nullptr);
    // The point on the axis has no radial direction to move in, yet it is kept in the result
    // rather than dropped.
    ASSERT_EQ(shifted->GetTargets().GetSize(), 3u);
    // Radius 3 -> 4 about the axis, 0.5 further along it.
    ExpectVectorNear(PositionOf(*shifted, 0), Vector(2.5, 1, 4));
    // On the axis: only the planar shift.
    ExpectVectorNear(PositionOf(*shifted, 1), Vector(5.5, 1, 0));
    // Radius 5 (3, 4) -> 6 (3.6, 4.8).
    ExpectVectorNear(PositionOf(*shifted, 2), Vector(1.5, 1 + 3.6, 4.8));
}

TEST_F(PointConstructions, CopiesAreNamedAfterTheirGroupsAndANewNameIsRequired)
{
    Container& source = AddGroup("G", {{1, 0, 0}, {2, 0, 0}});
    // Gives the second point offsets of its own, so the test can tell a copy of the whole target
    // from a copy of its position alone.
    source.GetTargets().GetTarget(TargetIndex(1))->SetOffsets(0.25, 0.5);
    PickPoints(source);
    ui.AnswerModal<DAskUser>([](DAskUser& dialog) {
        UserActions::Type(dialog, olmarek::IDC_ASK_VALUE, "Copies");
        UserActions::Click(dialog, IDOK);
    });
    Run("CTDoc::OnConstructPointsFromExistingPointsCopy", SelectionMode::ConstructPointsFromExistingPointsCopy);
    Container* copies = Group("Copies");
    ASSERT_NE(copies, nullptr);
    ASSERT_EQ(copies->GetTargets().GetSize(), 2u);
    // The name is made of group, "-" and point name, which keeps points called "1" in different
    // groups apart.
    EXPECT_EQ(NameOf(*copies, 0), "G-1");
    EXPECT_EQ(NameOf(*copies, 1), "G-2");
    ExpectVectorNear(PositionOf(*copies, 1), Vector(2, 0, 0));
    EXPECT_DOUBLE_EQ(copies->GetTargets().GetTarget(TargetIndex(1))->GetOffset2(), 0.5);

    ui.AnswerModal<DAskUser>([](DAskUser& dialog) {
        // "G" is the name of the source group itself, so accepting it would mix the copies with
        // their originals.
        UserActions::Type(dialog, olmarek::IDC_ASK_VALUE, "G");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "You must specify a new groupname");
    // Taken after the first run, so that the "Copies" group is already in the count. Together with
    // the size of the source it shows that the refused run added neither a group nor a point.
    const unsigned long before = Objects().GetSize();
    Run("CTDoc::OnConstructPointsFromExistingPointsCopy", SelectionMode::ConstructPointsFromExistingPointsCopy);
    EXPECT_EQ(Objects().GetSize(), before);
    EXPECT_EQ(source.GetTargets().GetSize(), 2u);
}

TEST_F(PointConstructions, GridCommandLaysPointsOutInTheWorkingFrame)
{
    // Occupies the initial group name with an empty group, which must still be empty after the
    // command.
    AddGroup("PointGrid", {});
    ui.AnswerModal<DGridOfPoints>([](DGridOfPoints& dialog) {
        EXPECT_EQ(dialog.m_strGroup, "PointGrid") << "the initial name, taken or not";
        // One column and three rows: y runs from 0 to 50 in two steps of 25, which puts the second
        // point at (0, 25, 0).
        UserActions::Type(dialog, IDC_GRID_X_COUNT, "1");
        UserActions::Type(dialog, IDC_GRID_Y_COUNT, "3");
        UserActions::Click(dialog, IDOK);
    });
    DGridOfPoints::RunCommand(doc);
    Container* grid = Group("PointGrid*");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetTargets().GetSize(), 3u);
    // The prefix is followed by the X index and the Y index, both counted from 0 and padded to
    // three digits.
    EXPECT_EQ(NameOf(*grid, 2), "p000-002");
    ExpectVectorNear(PositionOf(*grid, 1), Vector(0, 25, 0));
    EXPECT_EQ(Group("PointGrid")->GetTargets().GetSize(), 0u);

    // A typed name of an existing group: that group's points of the grid's names stay where they are.
    Container& fixture = AddGroup("Fixture", {});
    // Has the same name as the first grid point, so writing the grid into this group would move it
    // away from (7, 7, 7).
    fixture.AddTarget(Vector(7, 7, 7), "p000-000", 0.0);
    ui.AnswerModal<DGridOfPoints>([](DGridOfPoints& dialog) {
        UserActions::Type(dialog, IDC_GRID_GROUP, "Fixture");
        UserActions::Type(dialog, IDC_GRID_X_COUNT, "2");
        UserActions::Type(dialog, IDC_GRID_Y_COUNT, "1");
        UserActions::Click(dialog, IDOK);
    });
    DGridOfPoints::RunCommand(doc);
    ASSERT_EQ(fixture.GetTargets().GetSize(), 1u);
    ExpectVectorNear(PositionOf(fixture, 0), Vector(7, 7, 7));
    Container* own = Group("Fixture*");
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->GetTargets().GetSize(), 2u);
    EXPECT_EQ(NameOf(*own, 0), "p000-000");

    // A moved frame, counts of 0 acting as 1, and a second run moving the same points.
    Transform frame;
    frame.Set(Vector(10, 0, 0), Vector(1, 0, 0));
    // The numbers are X from 5 to 9 with count 0, then Y from 0 to 50 with count 2. A count of 0
    // gives one column at the lower X bound, so the points are (5, 0) and (5, 50) in the frame.
    doc.LayoutPointGrid(frame, "Q", "q", 5, 9, 0, 0, 50, 2);
    // Called directly, the layout reuses an existing group: the size stays 2 and no "Q*" is looked
    // for. Finding a free group name belongs to the command path tested above.
    doc.LayoutPointGrid(frame, "Q", "q", 5, 9, 0, 0, 50, 2);
    Container* moved = Group("Q");
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(moved->GetTargets().GetSize(), 2u);
    EXPECT_EQ(NameOf(*moved, 1), "q000-001");
    ExpectVectorNear(PositionOf(*moved, 0), frame * Vector(5, 0, 0));
    ExpectVectorNear(PositionOf(*moved, 1), frame * Vector(5, 50, 0));
}

TEST_F(PointConstructions, UncertaintyFieldsBecomeGroupsOfTheirSamples)
{
    Container& points = AddGroup("G", {{1, 1, 1}, {2, 2, 2}});
    TarvoUncertaintyField& field = points.GetTargets().GetTarget(TargetIndex(0))->GetUncertaintyField();
    // Samples are offsets from the point, not positions: (0, -0.2, 0) on the point (1, 1, 1)
    // becomes (1, 0.8, 1).
    field.AddSample(Vector(0.1, 0, 0));
    field.AddSample(Vector(0, -0.2, 0));
    PickPoints(points);
    // The second point has no samples and counts as skipped. The total of 2 counts the samples and
    // leaves out the actual point, although that goes into the group as well.
    ui.AnswerMessageBox(IDOK, "1 points skipped (no uncertainty fields)\n1 groups created to hold fields\n2 total field "
                              "points created");
    Run("CTDoc::OnAnalysisCoordinateUncertaintyCreatePointGroupsFrom",
        SelectionMode::AnalysisCoordinateUncertaintyCreatePointGroupsFrom);
    Container* samples = Group("G::1 uncertainty field");
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->GetTargets().GetSize(), 3u);
    EXPECT_EQ(NameOf(*samples, 0), "G::1 actual point");
    // Field points are numbered from 0, so the second sample, third in the group after the actual
    // point, has number 1.
    EXPECT_EQ(NameOf(*samples, 2), "FieldPt 00001");
    // Samples are kept in single precision.
    ExpectVectorNear(PositionOf(*samples, 2), Vector(1, 0.8, 1), 1e-6);
}

TEST_F(PointConstructions, AStopEndsTheUncertaintyWalkBeforeTheNextPoint)
{
    Container& points = AddGroup("G", {{1, 1, 1}, {2, 2, 2}});
    // Both points get a sample, so a missing second group can come from the stop alone and not
    // from an empty field.
    for (int i = 0; i < 2; ++i)
        points.GetTargets().GetTarget(TargetIndex(i))->GetUncertaintyField().AddSample(Vector(0.1, 0, 0));
    PickPoints(points);
    // Has to be alive while the command runs. The point in progress is finished and the walk ends
    // before the next one.
    StopOnFirstStep stop;
    // The summary still appears after a stop. The point that was not reached is not counted as
    // skipped.
    ui.AnswerMessageBox(IDOK, "0 points skipped (no uncertainty fields)\n1 groups created to hold fields\n1 total");
    Run("CTDoc::OnAnalysisCoordinateUncertaintyCreatePointGroupsFrom",
        SelectionMode::AnalysisCoordinateUncertaintyCreatePointGroupsFrom);
    EXPECT_NE(Group("G::1 uncertainty field"), nullptr);
    EXPECT_EQ(Group("G::2 uncertainty field"), nullptr);
}
} // namespace
