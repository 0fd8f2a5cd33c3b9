// Points from picked objects through the selection bodies: centres offered in "Construct New Point",
// a cylinder's ends and centre, line and circle crossings, and the vertices of objects.
#include "document/CTDoc.h"
#include "document/constructions/DConstructTarget.h"
#include "document/constructions/DLayoutPointsOnLines.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DScalePoints.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace points_from_objects_test
{

// Feeds picked objects, points and vectors to the selection bodies and checks the points that come
// out. Some commands offer a single position in a dialog, which ExpectOffer records in the shared
// member offered before cancelling; others write points straight into a group, where Find looks
// them up. A test sets up the selection and queues its answers on host in the order the command
// will ask, then calls Run. The final VerifyAllAnswersUsed shows that the dialogs and messages
// expected did appear.
class PointsFromObjects : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Sets name and placement before handing the object to the collection, then returns it for
    // further set-up. Lines get their real geometry afterwards from SetFromPoints.
    template <class T> T& Add(T* object, const char* name, const Vector& origin = {}, const Vector& z = {0, 0, 1})
    {
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // Creates the group if it is missing, so it doubles as set-up and lookup. It cannot show that
    // a group is absent; for that the tests use Find or an object count.
    Container& Group(const char* name)
    {
        return *doc.GetDatabase().GetTargetGroup(
            BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup(name, false)));
    }

    // Returns null when the point does not exist and creates nothing, so it serves for checks of
    // absence too.
    const Target* Find(const char* group, const char* name)
    {
        TargetRef found;
        return doc.GetDatabase().FindTarget("", group, name, found) ? doc.GetDatabase().GetTarget(found) : nullptr;
    }

    // Clears the selection first, so a pick from the previous command cannot remain in a later
    // slot. Slots are filled from 0 in list order.
    void Pick(std::initializer_list<BlobRef> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const BlobRef& pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, pick);
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Cancels "Construct New Point", remembering the position it offered.
    void ExpectOffer()
    {
        // Has to be called before Run, as the dialog is answered while the command is running. The
        // position is read from the dialog's members before the click ends it.
        host.AnswerModal<DConstructTarget>([this](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            platform::UserActions::Click(dialog, IDCANCEL);
        });
    }

    // Built before the document and the view and destroyed after them.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Vector offered;
};

TEST_F(PointsFromObjects, CentresAreOfferedOnlyForTheirKind)
{
    Line& line = Add(new Line, "L");
    // The midpoint of the two ends is (3, 0, 5), the value expected as the line's centre.
    line.SetFromPoints({1, 2, 3}, {5, -2, 7});
    const BlobRef circle = Add(new Circle, "C", {4, 5, 6}, {0, 1, 0}).GetRef();
    const BlobRef sphere = Add(new Ball, "S", {-1, 0, 2}).GetRef();
    const BlobRef lineRef = line.GetRef();
    // Holds one command with the pick it accepts and the centre it should offer.
    struct Case {
        const char* operation;
        SelectionMode mode;
        BlobRef pick;
        Vector expected;
    };
    const Case cases[] = {
        {"CTDoc::OnConstructPointsCenterCircle", SelectionMode::ConstructPointsCenterCircle, circle, {4, 5, 6}},
        {"CTDoc::OnConstructPointsCenterSphere", SelectionMode::ConstructPointsCenterSphere, sphere, {-1, 0, 2}},
        {"CTDoc::OnConstructPointsCenterLine", SelectionMode::ConstructPointsCenterLine, lineRef, {3, 0, 5}},
    };
    for (const Case& c : cases) {
        Pick({c.pick});
        ExpectOffer();
        ASSERT_TRUE(Run(c.operation, c.mode));
        ExpectVectorNear(offered, c.expected);
        // Any other kind of pick offers nothing (an unexpected dialog would fail the host).
        Pick({c.pick == circle ? sphere : circle});
        Run(c.operation, c.mode);
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, TheMeanOfPickedPointsIsOffered)
{
    Container& group = Group("G");
    // The mean is (6 / 3, 6 / 3, 0 / 3) = (2, 2, 0).
    const Vector positions[] = {{0, 0, 0}, {4, 0, 2}, {2, 6, -2}};
    doc.m_pSelection->Clear();
    // The three points are all added as "P"; the picks hold the index returned by AddTarget and do
    // not depend on the name.
    for (const Vector& p : positions)
        doc.m_pSelection->pointPicks.Add(TargetRef(group.GetRef(), group.AddTarget(p, "P", 0.0)));
    ExpectOffer();
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsFitToPoints", SelectionMode::ConstructPointsFitToPoints));
    ExpectVectorNear(offered, {2, 2, 0});
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, CylinderEndsAndCentreGoIntoTheGroupNamedAfterIt)
{
    auto& cylinder = Add(new Cylinder, "Bore");
    cylinder.SetAxisEndPoints({0, 0, 0}, {0, 0, 10});
    cylinder.UpdateGeometry();
    Pick({cylinder.GetRef()});
    // The second run meets the group "Bore" made by the first and adds to it under starred names
    // instead of moving the points already there.
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(Run("CTDoc::OnConstructPointsCenterCylinder", SelectionMode::ConstructPointsCenterCylinder));
    const struct {
        const char* name;
        Vector at;
    } expected[] = {{"EndA", {0, 0, 0}}, {"EndB", {0, 0, 10}}, {"Center", {0, 0, 5}}, {"EndA*", {0, 0, 0}},
                    {"Center*", {0, 0, 5}}};
    for (const auto& e : expected) {
        const Target* point = Find("Bore", e.name);
        // Fatal on purpose, since the next line dereferences the point; the name is printed to
        // tell which entry is missing.
        ASSERT_NE(point, nullptr) << e.name;
        ExpectVectorNear(*point->GetPosition(), e.at);
    }
}

TEST_F(PointsFromObjects, ALineCrossesACircleTwiceOrTouchesIt)
{
    // Circle of radius 5 about (1, 1, 0) in z = 0; the line through its centre lies 3 above the plane.
    auto& circle = Add(new Circle, "C1", {1, 1, 0});
    circle.m_radius = 5;
    auto& through = Add(new Line, "L1");
    // The line runs at y = 1, straight over the centre. Dropped onto the circle's plane it crosses
    // at x = 1 - 5 = -4 and x = 1 + 5 = 6.
    through.SetFromPoints({-10, 1, 3}, {10, 1, 3});
    Pick({through.GetRef(), circle.GetRef()});
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsIntersectionLineAndCircle",
                    SelectionMode::ConstructPointsIntersectionLineAndCircle));
    // The name joins line and circle with "-" and ends in the number of the crossing, so "L1-C11"
    // is crossing 1 of L1 with the circle "C1".
    ASSERT_NE(Find("Intersections", "L1-C11"), nullptr);
    ASSERT_NE(Find("Intersections", "L1-C12"), nullptr);
    ExpectVectorNear(*Find("Intersections", "L1-C11")->GetPosition(), {-4, 1, 0});
    ExpectVectorNear(*Find("Intersections", "L1-C12")->GetPosition(), {6, 1, 0});

    auto& tangent = Add(new Line, "T");
    // At y = 6 the line is exactly one radius from the centre at y = 1. The two crossings fall
    // together at (1, 6, 0), and both points are still made.
    tangent.SetFromPoints({-10, 6, 0}, {10, 6, 0});
    Pick({tangent.GetRef(), circle.GetRef()});
    Run("CTDoc::OnConstructPointsIntersectionLineAndCircle", SelectionMode::ConstructPointsIntersectionLineAndCircle);
    ExpectVectorNear(*Find("Intersections", "T-C11")->GetPosition(), {1, 6, 0});
    ExpectVectorNear(*Find("Intersections", "T-C12")->GetPosition(), {1, 6, 0});
}

TEST_F(PointsFromObjects, VerticesOfPickedObjectsFillOneGroupUntilAnObjectHasNone)
{
    auto& first = Add(new VectorContainer(&doc), "A");
    // A vector is given by name, base point and direction; the base point is what the command uses
    // as the vertex.
    first.AddVector(new GVector("a0", {1, 0, 0}, {0, 0, 1}));
    first.AddVector(new GVector("a1", {2, 0, 0}, {0, 0, 1}));
    auto& second = Add(new VectorContainer(&doc), "B");
    second.AddVector(new GVector("b0", {0, 3, 0}, {0, 0, 1}));
    auto& empty = Add(new VectorContainer(&doc), "E");

    // The container without vectors comes last, so the three vertices before it are already in the
    // group when the command reports it.
    Pick({first.GetRef(), second.GetRef(), empty.GetRef()});
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strText, "Object Points");
        platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Verts");
        platform::UserActions::Click(box, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Not supported for this object type.");
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsLayoutOnObjectsVertices",
                    SelectionMode::ConstructPointsLayoutOnObjectsVertices));
    const Container& group = Group("Verts");
    // The points made before the message stay; the command does not undo them.
    ASSERT_EQ(group.GetTargets().GetSize(), 3u);
    ExpectVectorNear(*Find("Verts", "a0")->GetPosition(), {1, 0, 0});
    ExpectVectorNear(*Find("Verts", "a1")->GetPosition(), {2, 0, 0});
    ExpectVectorNear(*Find("Verts", "b0")->GetPosition(), {0, 3, 0});

    // A first pick without vertices is refused before anything is asked.
    Pick({empty.GetRef()});
    // No answer for the name box is queued this time: with the unsupported object in the first
    // slot the command stops before asking for a group.
    host.AnswerMessageBox(IDOK, "Not supported for this object type.");
    Run("CTDoc::OnConstructPointsLayoutOnObjectsVertices", SelectionMode::ConstructPointsLayoutOnObjectsVertices);
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, PointsAreLaidOutAlongLinesByCountOrSpacing)
{
    auto& first = Add(new Line, "A");
    first.SetFromPoints({0, 0, 0}, {10, 0, 0});
    auto& second = Add(new Line, "B");
    second.SetFromPoints({0, 5, 0}, {0, 5, 4});
    // With count 3 the ends are included: line A of length 10 is divided into steps of 10 / 2 = 5,
    // line B of length 4 into steps of 2. With distance 4, A gets 0, 4 and 8, since 12 would pass
    // its end, and B gets 0 and 4, since a point exactly on the end counts.
    const struct {
        int radio;
        const char* value;
        std::vector<Vector> expected;
    } cases[] = {
        {IDC_LINE_POINTS_BY_COUNT, "3", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {0, 5, 0}, {0, 5, 2}, {0, 5, 4}}},
        {IDC_LINE_POINTS_BY_DISTANCE, "4", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 5, 0}, {0, 5, 4}}},
    };
    for (const auto& c : cases) {
        Pick({first.GetRef(), second.GetRef()});
        host.AnswerModal<DLayoutPointsOnLines>([&c](DLayoutPointsOnLines& dialog) {
            EXPECT_EQ(dialog.m_strGroup, "PtsOnLines");
            platform::UserActions::Click(dialog, c.radio);
            // Each radio button has a value field of its own, so the value goes into the one that
            // belongs to the chosen mode.
            platform::UserActions::Type(
                dialog, c.radio == IDC_LINE_POINTS_BY_COUNT ? IDC_LINE_POINTS_COUNT : IDC_LINE_POINTS_DISTANCE,
                c.value);
            platform::UserActions::Type(dialog, IDC_LINE_POINTS_GROUP, "OnLines");
            platform::UserActions::Click(dialog, IDOK);
        });
        ASSERT_TRUE(Run("CTDoc::OnConstructPointsLayoutOnLines", SelectionMode::ConstructPointsLayoutOnLines));
        // The second run's group is a new one, "*" appended.
        const char* groupName = &c == &cases[0] ? "OnLines" : "OnLines*";
        // Both passes type the same group name. The first pass is recognised by the address of its
        // case, which works because the loop takes the cases by reference.
        ASSERT_EQ(Group(groupName).GetTargets().GetSize(), c.expected.size()) << groupName;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            CString name;
            // The numbers start at 0 and run on from line to line: by count, line A has 0 to 2 and
            // line B has 3 to 5.
            name.Format("linePt %d", int(i));
            ExpectVectorNear(*Find(groupName, name)->GetPosition(), c.expected[i]);
        }
    }

    // A count of 0 makes no point and no group.
    const unsigned long before = Objects().GetSize();
    Pick({first.GetRef()});
    host.AnswerModal<DLayoutPointsOnLines>([](DLayoutPointsOnLines& dialog) {
        platform::UserActions::Type(dialog, IDC_LINE_POINTS_COUNT, "0");
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "No points created.");
    Run("CTDoc::OnConstructPointsLayoutOnLines", SelectionMode::ConstructPointsLayoutOnLines);
    // The group is not made ahead of the points, so nothing empty is left behind.
    EXPECT_EQ(Objects().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, PickedPointsMoveIntoANewGroupUnderTheirGroupsNames)
{
    Container& first = Group("G1");
    Container& second = Group("G2");
    // Both picked points are called "P1". The group name put in front keeps them apart in the
    // target group.
    const TargetRef a(first.GetRef(), first.AddTarget({1, 0, 0}, "P1", 0.0));
    // Not picked, so it has to stay in G1 when its neighbour moves.
    first.AddTarget({2, 0, 0}, "Q", 0.0);
    const TargetRef b(second.GetRef(), second.AddTarget({3, 0, 0}, "P1", 0.0));
    // Queues one answer for the name box. The pointer is captured by value, which is enough
    // because the names passed are string literals.
    const auto answer = [this](const char* name) {
        host.AnswerModal<DAskUser>([name](DAskUser& box) {
            platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            platform::UserActions::Click(box, IDOK);
        });
    };
    doc.m_pSelection->Clear();
    // Picked once for both runs: the refused run leaves the picks in place, and the second moves
    // these same points.
    doc.m_pSelection->pointPicks.Add(a);
    doc.m_pSelection->pointPicks.Add(b);
    // A group name that is taken stops the command before anything moves.
    answer("G2");
    host.AnswerMessageBox(IDOK, "You must specify a new groupname");
    Run("CTDoc::OnConstructPointsFromExistingPointsMove", SelectionMode::ConstructPointsFromExistingPointsMove);
    EXPECT_NE(Find("G1", "P1"), nullptr);

    answer("Moved");
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsFromExistingPointsMove", SelectionMode::ConstructPointsFromExistingPointsMove));
    ASSERT_NE(Find("Moved", "G1-P1"), nullptr);
    ASSERT_NE(Find("Moved", "G2-P1"), nullptr);
    ExpectVectorNear(*Find("Moved", "G1-P1")->GetPosition(), {1, 0, 0});
    ExpectVectorNear(*Find("Moved", "G2-P1")->GetPosition(), {3, 0, 0});
    // This is what sets a move apart from a copy: the point is gone from its old group.
    EXPECT_EQ(Find("G1", "P1"), nullptr);
    EXPECT_NE(Find("G1", "Q"), nullptr);
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, VectorBasePointsBecomePointsWithUniqueNames)
{
    auto& vectors = Add(new VectorContainer(&doc), "VG");
    const VectorIndex v1 = vectors.AddVector(new GVector("V", {1, 2, 3}, {0, 0, 1}));
    // The vector container accepts a second "V", but the point group has to keep its names unique.
    const VectorIndex v2 = vectors.AddVector(new GVector("V", {4, 5, 6}, {0, 0, 1}));
    doc.m_pSelection->Clear();
    doc.m_pSelection->vectorPicks.Add(VectorRef(vectors.GetRef(), v1));
    doc.m_pSelection->vectorPicks.Add(VectorRef(vectors.GetRef(), v2));
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strText, "Vector Points");
        platform::UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsFromVectors", SelectionMode::ConstructPointsFromVectors));
    ASSERT_EQ(Group("Vector Points").GetTargets().GetSize(), 2u);
    ExpectVectorNear(*Find("Vector Points", "V")->GetPosition(), {1, 2, 3});
    // Fetched by index, because the test requires the new name to differ from "V" without fixing
    // what it is.
    const Target* second = Group("Vector Points").GetTargets().GetTarget(TargetIndex(1));
    EXPECT_NE(second->GetName(), "V");
    ExpectVectorNear(*second->GetPosition(), {4, 5, 6});
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, AxesOfPickedObjectsPierceThePickedSurfaces)
{
    // A sheet in z = 5; a line pointing up at (1, 2) meets it ahead, one above pointing away meets it
    // behind, one parallel to it misses.
    auto& floor = Add(new Plane, "Floor", {0, 0, 5});
    // Gives the plane an extent before the surface is made from it; (1, 2) and (3, 4) lie well
    // within the outline.
    floor.MakeSquareOutline(100);
    ASSERT_TRUE(floor.CreateSurface("Sheet", doc.GetDatabase().GetActiveCollection()));
    // The new surface is taken as the last object of the collection, so it has to be fetched
    // before the lines are added.
    const BlobRef sheet = Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))->GetRef();
    const struct {
        const char* name;
        // "Below" ends at z = 1 and "Above" starts at z = 9, so neither segment reaches the sheet
        // at z = 5. The hits show that the axis is extended both ways.
        Vector begin, end;
    } lines[] = {{"Below", {1, 2, 0}, {1, 2, 1}}, {"Above", {3, 4, 9}, {3, 4, 10}}, {"Aside", {0, 0, 0}, {1, 0, 0}}};
    doc.m_pSelection->Clear();
    for (const auto& l : lines) {
        auto& line = Add(new Line, l.name);
        line.SetFromPoints(l.begin, l.end);
        // The objects whose axes are used go into the first-stage list, while the surface to be
        // pierced goes into the ordinary slot 0.
        doc.m_pSelection->firstStagePicks.Add(new BlobRef(line.GetRef()));
    }
    doc.m_pSelection->SetSelectedRefAt(0, sheet);
    // Two boxes of the same type follow one another, the group name first and then the text
    // appended to each object's name. The order of these two answers therefore matters.
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strText, "Line Projected Points");
        platform::UserActions::Click(box, IDOK);
    });
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, "_hit");
        platform::UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsIntersectionPrincipleObjectAxesAnd",
                    SelectionMode::ConstructPointsIntersectionPrincipleObjectAxesAnd));
    ASSERT_NE(Find("Line Projected Points", "Below_hit"), nullptr);
    ExpectVectorNear(*Find("Line Projected Points", "Below_hit")->GetPosition(), {1, 2, 5});
    ASSERT_NE(Find("Line Projected Points", "Above_hit"), nullptr);
    ExpectVectorNear(*Find("Line Projected Points", "Above_hit")->GetPosition(), {3, 4, 5});
    EXPECT_EQ(Find("Line Projected Points", "Aside_hit"), nullptr);

    // Cancelling the group name makes nothing.
    host.AnswerModal<DAskUser>([](DAskUser& box) { platform::UserActions::Click(box, IDCANCEL); });
    const unsigned long before = Objects().GetSize();
    Run("CTDoc::OnConstructPointsIntersectionPrincipleObjectAxesAnd",
        SelectionMode::ConstructPointsIntersectionPrincipleObjectAxesAnd);
    EXPECT_EQ(Objects().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(PointsFromObjects, AScaledCopyStretchesAlongTheFramesAxes)
{
    // The frame at (1, 0, 0) has its X along the world Y: factor 2 on X doubles distances along world Y.
    auto& frame = Add(new Frame, "F");
    Transform placement;
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(1, 0, 0));
    frame.SetTransform(placement);
    Container& group = Group("G");
    // Measured from the frame's origin (1, 0, 0), A lies 3 along world Y and moves to 6, while B
    // goes from 1 to 2. Their world X and Z stay, because the other two factors are left alone.
    group.AddTarget({1, 3, 0}, "A", 0.0);
    group.AddTarget({4, 1, 2}, "B", 0.0);
    // Called for its side effect: it creates the group, so the name normally suggested is taken
    // and the dialog has to propose a longer one.
    Group("G [scaled]");
    Pick({frame.GetRef(), group.GetRef()});
    CString proposed;
    host.AnswerModal<DScalePoints>([&proposed](DScalePoints& dialog) {
        proposed = dialog.m_strNewGroup;
        platform::UserActions::Type(dialog, DScalePoints::IDC_FACTORS[0], "2");
        // "G" is the source group's own name, so the command has to fall back on a name of its
        // own.
        platform::UserActions::Type(dialog, DScalePoints::IDC_NEW_GROUP, "G");
        platform::UserActions::Click(dialog, IDOK);
    });
    // "G" is taken: the suggestion made from it is used.
    host.AnswerMessageBox(IDOK, "Group name already in use.");
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsScalePoints", SelectionMode::ConstructPointsScalePoints));
    EXPECT_NE(proposed, "G [scaled]");
    EXPECT_EQ(proposed.Find("G [scaled]"), 0);
    // The final name is not known in advance, so the copy is taken as the last object in the
    // collection and its points are looked up through the name it reports.
    const Container& copy = *dynamic_cast<Container*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)));
    EXPECT_NE(copy.GetName(), "G");
    ExpectVectorNear(*Find(copy.GetName(), "A")->GetPosition(), {1, 6, 0});
    ExpectVectorNear(*Find(copy.GetName(), "B")->GetPosition(), {4, 2, 2});
    // The copy records its origin in its notes; the first line names the source group.
    ASSERT_EQ(copy.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(copy.GetNoteLines()[0], "Created by scaling group 'G'");
    host.VerifyAllAnswersUsed();
}

} // namespace points_from_objects_test
