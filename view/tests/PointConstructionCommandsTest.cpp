// Construct > Point(s) and Point Cloud commands from their menu ids to the object made: the mode's
// steps answered by double-clicks in the view (and Enter), the construction's dialogs by a script,
// the result checked against positions worked out here in closed form.
#include "document/constructions/DAddPoints.h"
#include "document/constructions/DConstructTarget.h"
#include "document/editing/DPointNaming.h"
#include "document/measuring/DProbeOffset.h"
#include "document/surfaces/DShiftedPoint.h"
#include "objects/Circle.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace point_construction_commands_test
{
using platform::UserActions;

// Compares by distance, so one bound covers all three coordinates. A failure is reported but does
// not stop the test.
void ExpectNear(const Vector& actual, const Vector& expected, const std::string& what = {})
{
    EXPECT_LT(actual.Distance(expected), 1e-6)
        << what << ": " << actual.x << " " << actual.y << " " << actual.z << " instead of " << expected.x << " "
        << expected.y << " " << expected.z;
}

// The midpoint of the shortest segment between the infinite lines a0 + s u and b0 + t v.
Vector MutualPerpendicularMidpoint(const Vector& a0, const Vector& a1, const Vector& b0, const Vector& b1)
{
    // Setting the derivatives of |w + s u - t v| squared to zero gives two linear equations in s
    // and t. Their determinant a * c - b * b is zero for parallel lines, so the caller must pass
    // lines that are not parallel. For the skew lines tested below, s is about 0.490 and t about
    // 0.480, which gives a midpoint near (19.60, -0.40, 3.96).
    const Vector u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const double a = u.Dot(u), b = u.Dot(v), c = v.Dot(v), d = u.Dot(w), e = v.Dot(w);
    const double denominator = a * c - b * b;
    const double s = (b * e - c * d) / denominator, t = (a * e - b * d) / denominator;
    return ((a0 + u * s) + (b0 + v * t)) * 0.5;
}

class PointConstructionCommands : public ::testing::Test
{
protected:
    // The line is allocated here and left with the job's collection; nothing in the fixture
    // deletes it. The geometry is updated after the end points are set, so that it is built from
    // them.
    Line& AddLine(const char* name, const Vector& from, const Vector& to)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(from, to);
        line->UpdateGeometry();
        job.collection->GetBlobs().Add(line);
        return *line;
    }
    // The square is centred on the origin given and faces +z. Tests pick it at a corner, half a
    // side away in x and y: for a side of 20 at (80, 20, 3) that is (90, 30, 3).
    Plane& AddPlane(const char* name, const Vector& origin, double side)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        plane->MakeSquareOutline(side);
        Transform placement;
        placement.Set(origin, Vector(0, 0, 1));
        plane->SetTransform(placement);
        plane->UpdateGeometry();
        job.collection->GetBlobs().Add(plane);
        return *plane;
    }
    // Only a translation is set, so the circle stays parallel to the xy plane and centre +
    // (radius, 0, 0) lies on its rim.
    Circle& AddCircle(const char* name, const Vector& centre, double radius)
    {
        auto* circle = new Circle;
        circle->SetName(name);
        Transform placement;
        placement.SetTranslation(centre);
        circle->SetTransform(placement);
        circle->m_radius = radius;
        circle->UpdateGeometry();
        job.collection->GetBlobs().Add(circle);
        return *circle;
    }
    Cloud& AddCloud(const char* name, const std::vector<Vector>& points)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        for (const Vector& point : points)
            cloud->AddPoint(point);
        cloud->SetVisible(true, true);
        cloud->UpdateGeometry();
        job.collection->GetBlobs().Add(cloud);
        return *cloud;
    }
    // Looks among clouds only, so an object of another class with the same name is not taken for
    // the result. Returns null when there is none.
    const Cloud* FindCloud(const char* name)
    {
        BlobIndex index;
        if (!job.collection->GetBlobs().FindByName(name, index, RUNTIME_CLASS(Cloud)))
            return nullptr;
        return dynamic_cast<const Cloud*>(job.collection->GetBlobs().GetAt(index));
    }
    // Queues the answer to one text box, so it must come before the step that opens the box.
    // Several calls answer several boxes in the order queued.
    void AnswerText(const char* text)
    {
        ui.AnswerModal<DAskUser>([text](DAskUser& box) {
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, text);
            UserActions::Click(box, IDOK);
        });
    }
    // Call this once the objects are added, so that the zoom takes them in, and before the first
    // Pick, which turns world positions into pixels through the view's current projection.
    void Show()
    {
        job.view.OnInitialUpdate();
        job.view.ZoomToFit();
        job.view.ForceUpdate(0);
    }
    // Sends the menu command as the window would get it and checks the mode at once. A failed
    // ASSERT leaves only this helper, so the test's later picks still run.
    void Command(UINT id, SelectionMode expected)
    {
        job.view.SendMessage(WM_COMMAND, id, 0);
        ASSERT_EQ(job.Selection().mode, expected) << id;
    }
    // Double-clicks the pixel where the world position is drawn. The position must therefore lie
    // on the visible part of the object meant, clear of others.
    void Pick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }
    // Closes a step that accepts any number of picks; steps with a fixed number of picks go on
    // without it.
    void Enter() { job.view.FinishSelection(); }

    // Answers "Construct New Point" with the group (made beforehand when new) and name, remembering the
    // position it offered.
    void AcceptNewPoint(const char* group, const char* name)
    {
        // The group is created only when no container has that name, so a test can also add its
        // point to a group it filled itself.
        BlobIndex existing;
        if (!job.collection->GetBlobs().FindByName(group, existing, RUNTIME_CLASS(Container)))
            job.AddGroup(group, {});
        // The script runs later, when the dialog opens, so group and name are captured by value.
        // The offered position is read before anything is typed.
        ui.AnswerModal<DConstructTarget>([this, group, name](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            UserActions::Type(dialog, IDC_CONSTRUCT_GROUP, group);
            UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, name);
            UserActions::Click(dialog, IDOK);
        });
    }
    // Returns null when no such point was made, which ExpectPoint turns into a failure before it
    // reads the position.
    const Target* Find(const char* group, const char* name)
    {
        TargetRef found;
        return job.document.GetDatabase().FindTarget("", group, name, found)
                   ? job.document.GetDatabase().GetTarget(found)
                   : nullptr;
    }
    void ExpectPoint(const char* group, const char* name, const Vector& expected)
    {
        const Target* made = Find(group, name);
        ASSERT_NE(made, nullptr) << group << "::" << name;
        ExpectNear(*made->GetPosition(), expected, name);
    }

    // Declared before the job, so the scripted answers are available while the view is set up and
    // until it has been destroyed.
    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    Vector offered;
};

TEST_F(PointConstructionCommands, CentresOfACircleAndALineAreOfferedAndWritten)
{
    const Vector centre(30, 40, 5);
    AddCircle("C", centre, 10);
    const Vector from(60, 0, -4), to(100, 20, 8);
    AddLine("L", from, to);
    Show();

    AcceptNewPoint("Centres", "Of circle");
    Command(ID_POINTS_CENTER_CIRCLE, SelectionMode::ConstructPointsCenterCircle);
    Pick(centre + Vector(10, 0, 0));
    ExpectNear(offered, centre, "offered");
    ExpectPoint("Centres", "Of circle", centre);

    AcceptNewPoint("Centres", "Of line");
    Command(ID_POINTS_CENTER_LINE, SelectionMode::ConstructPointsCenterLine);
    // Picked a fifth of the way along, at (68, 4, -1.6), so the expected centre (80, 10, 2) cannot
    // be mistaken for the clicked position.
    Pick(from + (to - from) * 0.2);
    ExpectPoint("Centres", "Of line", (from + to) * 0.5);
}

// Construct > Point(s) > Enter (Ctrl+P): typed points go in one after another until "Done".
TEST_F(PointConstructionCommands, EnterAddsTypedPointsUntilDone)
{
    // One script drives the dialog through two additions. For the second only the first value is
    // typed, and the point comes out as t2 at (4, 0, 0): the values are cleared after an addition
    // and the name counts on.
    ui.AnswerModal<DAddPoints>([](DAddPoints& dialog) {
        UserActions::Type(dialog, IDC_ADD_POINTS_GROUP, "Typed");
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "t1");
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE1, "1");
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE2, "2");
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE3, "3");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE1, "4");
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    });
    // The dialog is modal, so the whole script has run by the time SendMessage returns.
    job.view.SendMessage(WM_COMMAND, ID_KEY_CTRL_P, 0);
    ui.VerifyAllAnswersUsed();
    ExpectPoint("Typed", "t1", {1, 2, 3});
    ExpectPoint("Typed", "t2", {4, 0, 0});
}

TEST_F(PointConstructionCommands, PointsClickedOnCurvesLandOnTheNearestPickedCurve)
{
    AddLine("A", {0, 0, 0}, {10, 0, 0});
    AddLine("B", {0, 6, 0}, {10, 6, 0});
    // The command asks for the group name first and for the first point's name second.
    AnswerText("Clicks");
    AnswerText("c1");
    Command(ID_POINTS_LAYOUT_ON_CURVES_BY_CLICKING, SelectionMode::PickCurveLocations);
    Show();
    Pick({5, 0, 0});
    Pick({5, 6, 0});
    Enter();
    // Enter ended the picking of curves; from here on each double-click makes a point.
    ASSERT_EQ(job.Selection().step, 1);
    // Clicks beside each line: each point is the foot, on the line nearest the pick ray, of the common
    // perpendicular of that line and the ray; the names go on from c1.
    const struct {
        Vector click, lineStart, lineEnd;
        const char* name;
    } clicks[] = {{{3, 1, 0}, {0, 0, 0}, {10, 0, 0}, "c1"}, {{7, 5, 0}, {0, 6, 0}, {10, 6, 0}, "c2"}};
    for (const auto& click : clicks) {
        const CPoint at = job.Screen(click.click);
        // A pixel has whole coordinates, so the ray through it can miss the clicked position
        // slightly. The expected point is therefore worked out from the ray itself, taken through
        // two points at different depths, and not from the click.
        const int window[2] = {at.x, at.y};
        Vector front, back;
        job.view.ScreenToWorld(window, nullptr, front, 2);
        job.view.ScreenToWorld(window, nullptr, back, 1);
        Pick(click.click);
        const Vector u = click.lineEnd - click.lineStart, v = back - front, w = click.lineStart - front;
        const double a = u.Dot(u), b = u.Dot(v), c = v.Dot(v), d = u.Dot(w), e = v.Dot(w);
        // Only the parameter on the picked line is needed. Swapping front and back would give the
        // same foot, because both describe the same infinite ray. The first click is 1 from line A
        // and 5 from B, the second the other way round.
        const Vector foot = click.lineStart + u * ((b * e - c * d) / (a * c - b * b));
        ExpectPoint("Clicks", click.name, foot);
    }
    // The document keeps the next free name after c1 and c2.
    EXPECT_EQ(job.document.m_strNextPointName, "c3");
    // Clicking goes on for as long as the user likes, so the mode is still active and is ended
    // here.
    job.document.EndSelectionMode();
}

TEST_F(PointConstructionCommands, ALineCrossesAPlaneWhereItsSegmentMeetsThePlanesHeight)
{
    const Vector from(10, 10, -10), to(30, 40, 15);
    AddLine("L", from, to);
    // Off to the side: the line crosses the plane's infinite extension.
    AddPlane("Floor", Vector(80, 20, 3), 20);
    Show();

    AcceptNewPoint("Crossings", "LP");
    Command(ID_POINTS_INTERSECTION_LINE_AND_PLANE, SelectionMode::ConstructPointsIntersectionLineAndPlane);
    Pick(from + (to - from) * 0.2);
    Pick(Vector(90, 30, 3));
    // The line rises from -10 to 15 and reaches height 3 at t = 13 / 25 = 0.52, at (20.4, 25.6,
    // 3). The square covers x from 70 to 90, so the crossing lies outside it.
    const double t = (3.0 - from.z) / (to.z - from.z);
    ExpectPoint("Crossings", "LP", from + (to - from) * t);
}

TEST_F(PointConstructionCommands, TwoSkewLinesGiveTheMidpointOfTheirCommonPerpendicular)
{
    const Vector a0(0, 0, 0), a1(40, 0, 0);
    const Vector b0(10, -20, 6), b1(30, 20, 10);
    AddLine("First", a0, a1);
    AddLine("Second", b0, b1);
    Show();

    AcceptNewPoint("Crossings", "Mid");
    Command(ID_POINTS_INTERSECTION_2_LINES, SelectionMode::ConstructPointsIntersection2LinesMutualPerpendicular);
    // Picked at 0.85 and 0.1 of their lengths, far from where the lines pass each other near the
    // middle, so that each click meets one line only.
    Pick(a0 + (a1 - a0) * 0.85);
    Pick(b0 + (b1 - b0) * 0.1);
    const Vector expected = MutualPerpendicularMidpoint(a0, a1, b0, b1);
    ExpectPoint("Crossings", "Mid", expected);
    // Independent of the formula: the segment through the midpoint is perpendicular to both lines.
    const Vector u = a1 - a0, v = b1 - b0;
    Vector normal = u.Cross(v);
    normal.Normalize();
    // The gap is signed along the normal, so subtracting leads to the first line and adding to the
    // second, whichever way the cross product points.
    const double halfGap = (b0 - a0).Dot(normal) * 0.5;
    const Vector onFirst = expected - normal * halfGap, onSecond = expected + normal * halfGap;
    // The cross product with the line's direction vanishes only for a point on that line, so this
    // checks the expected value without the formula's s and t.
    EXPECT_LT(u.Cross(onFirst - a0).Length(), 1e-6);
    EXPECT_LT(v.Cross(onSecond - b0).Length(), 1e-6);
}

TEST_F(PointConstructionCommands, FitToPointsOffersTheMeanOfThePickedPoints)
{
    const std::vector<Vector> positions = {{0, 0, 0}, {40, 0, 2}, {40, 30, -1}, {5, 30, 7}};
    job.AddGroup("G", {positions[0], positions[1], positions[2], positions[3]});
    Show();

    // Group G already exists, so the mean is added beside the points it was made from.
    AcceptNewPoint("G", "Mean");
    Command(ID_POINTS_FIT_TO_POINTS, SelectionMode::ConstructPointsFitToPoints);
    for (const Vector& at : positions)
        Pick(at);
    Enter();
    // The coordinate sums 85, 60 and 8 over four points give (21.25, 15, 2).
    ExpectPoint("G", "Mean", Vector(85.0 / 4, 60.0 / 4, 8.0 / 4));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(PointConstructionCommands, ProjectingPointsToAnObjectPutsThemAtTheirFeetOnIt)
{
    AddPlane("Floor", Vector(0, 0, 0), 60);
    // One point on each side of the plane, so that both directions of projection are covered; each
    // foot keeps x and y and gets z = 0.
    const Vector above(5, 5, 7), below(-3, 8, -4);
    job.AddGroup("G", {above, below});
    Show();

    ui.AnswerModal<DPointNaming>([](DPointNaming& dialog) {
        // Only an empty group name is refused.
        UserActions::Type(dialog, DPointNaming::kGroup, "");
        // This first OK brings up the message box that is answered below, and the dialog must stay
        // open for a second try.
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Type(dialog, DPointNaming::kGroup, "Projected");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Blank group names are not allowed!");
    // The probe offset is accepted as offered; the feet expected at exactly z = 0 show that it
    // adds nothing.
    ui.AnswerModal<DProbeOffset>([](DProbeOffset& dialog) { UserActions::Click(dialog, IDOK); });
    Command(ID_POINTS_PROJECT_TO_OBJECTS, SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint);
    // Objects come first, closed by Enter, then the points. The pick is at a corner of the square,
    // away from both points.
    Pick(Vector(30, -30, 0));
    Enter();
    Pick(above);
    Pick(below);
    Enter();
    ExpectPoint("Projected", "P1 on object", Vector(5, 5, 0));
    ExpectPoint("Projected", "P2 on object", Vector(-3, 8, 0));
}

TEST_F(PointConstructionCommands, APatchShiftMovesThePointAlongThePatchNormalByTheOffset)
{
    // A patch in the plane z = 1 and the point to shift above it.
    job.AddGroup("Patch", {{0, 0, 1}, {30, 0, 1}, {0, 30, 1}, {30, 30, 1}});
    const Vector point(15, 12, 4);
    job.AddGroup("Hole", {point});
    Show();

    ui.AnswerModal<DShiftedPoint>([](DShiftedPoint& dialog) {
        UserActions::Type(dialog, DShiftedPoint::kGroup, "Shifted");
        UserActions::Type(dialog, DShiftedPoint::kPointName, "S");
        UserActions::Type(dialog, DShiftedPoint::kTargetOffset, "2.5");
        UserActions::Click(dialog, IDOK);
    });
    Command(ID_POINTS_PATCH_SHIFT_SINGLE_POINT, SelectionMode::ConstructPointsPatchNormalShiftSinglePoint);
    // The point to shift is picked first, then the points of the patch, which Enter closes.
    Pick(point);
    for (const Vector& at : {Vector(0, 0, 1), Vector(30, 0, 1), Vector(0, 30, 1), Vector(30, 30, 1)})
        Pick(at);
    Enter();
    const Target* made = Find("Shifted", "S");
    ASSERT_NE(made, nullptr);
    const Vector shift = *made->GetPosition() - point;
    EXPECT_NEAR(shift.x, 0.0, 1e-6);
    EXPECT_NEAR(shift.y, 0.0, 1e-6);
    // The patch lies in z = 1, so its normal is along z, but its sign is left open: the point may
    // end at 6.5 or at 1.5.
    EXPECT_NEAR(std::fabs(shift.z), 2.5, 1e-6);
}

TEST_F(PointConstructionCommands, ACloudFromAPointGroupHoldsTheGroupsPointsUnderTheGivenName)
{
    const std::vector<Vector> positions = {{0, 0, 0}, {20, 5, 1}, {10, 25, -2}};
    job.AddGroup("G", {positions[0], positions[1], positions[2]});
    Show();

    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        // The box proposes a name built from the group's name before the script replaces it.
        EXPECT_EQ(box.m_strText, CString("From Group: G"));
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Scan of G");
        UserActions::Click(box, IDOK);
    });
    Command(ID_CLOUD_FROM_POINT_GROUP, SelectionMode::ConstructPointCloudFromExistingPointGroup);
    // One pick on any member selects the whole group, so all three points are expected in the
    // cloud.
    Pick(positions[1]);
    const Cloud* cloud = FindCloud("Scan of G");
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->GetPointCount(), 3);
    for (size_t i = 0; i < positions.size(); ++i) {
        const CloudPoint& record = cloud->GetPoint(i);
        ExpectNear(Vector(record.x, record.y, record.z), positions[i], "cloud point");
    }
}
TEST_F(PointConstructionCommands, CloudsPickedTogetherAreCopiedInOrderIntoTheNamedCloudAndHidden)
{
    const std::vector<Vector> first = {{0, 0, 0}, {10, 0, 1}}, second = {{0, 30, 2}, {20, 30, 3}, {40, 30, 4}};
    Cloud& a = AddCloud("A", first);
    Cloud& b = AddCloud("B", second);
    Show();

    AnswerText("Both");
    Command(ID_CLOUD_FROM_CLOUDS, SelectionMode::ConstructPointCloudFromExistingClouds);
    // The order of the picks sets the order of the copy: the two points of A, then the three of B.
    Pick(first[1]);
    Pick(second[2]);
    Enter();
    const Cloud* both = FindCloud("Both");
    ASSERT_NE(both, nullptr);
    std::vector<Vector> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    ASSERT_EQ(both->GetPointCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const CloudPoint& record = both->GetPoint(i);
        ExpectNear(Vector(record.x, record.y, record.z), expected[i], "copied point");
    }
    // The source clouds are only hidden; A still holds its own two points.
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(a.GetPointCount(), 2);
}

TEST_F(PointConstructionCommands, FilteringACloudToPointsKeepsTheClosestCloudPointOfEachUnderItsName)
{
    std::vector<Vector> grid;
    // A grid of 24 points, 10 apart in x and y with a slight tilt in z. The filter (12, 8, 1) is
    // closest to (10, 10, 0.1), and (41, 27, -2) to (40, 30, 0.6).
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            grid.push_back(Vector(10.0 * i, 10.0 * j, 0.3 * i - 0.2 * j));
    AddCloud("Scan", grid);
    const std::vector<Vector> filters = {{12, 8, 1}, {41, 27, -2}};
    job.AddGroup("Filters", {filters[0], filters[1]});
    Show();

    AnswerText("Near");
    AnswerText("0"); // proximity: the closest point only
    AnswerText("0"); // no limit
    Command(ID_POINTS_FILTER_CLOUDS_TO_POINTS, SelectionMode::ConstructPointsFromCloudPointsFilterCloudsToPoints);
    for (const Vector& at : filters)
        Pick(at);
    Enter();
    // A pick on any one of its points selects the whole cloud, after Enter has closed the list of
    // filter points.
    Pick(grid.front());
    Enter();
    for (size_t f = 0; f < filters.size(); ++f) {
        // A plain search over the grid gives the expected point. The result is named after the
        // filter point, P1 or P2, not after anything in the cloud.
        const Vector* closest = &grid.front();
        for (const Vector& point : grid)
            if (point.Distance(filters[f]) < closest->Distance(filters[f]))
                closest = &point;
        ExpectPoint("Near", f == 0 ? "P1" : "P2", *closest);
    }
}
} // namespace point_construction_commands_test
