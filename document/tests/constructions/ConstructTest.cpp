// Points, lines and planes constructed from picked planes, lines and circles through the selection
// bodies, and the "Construct New Point" dialog they offer the point in.
#include "document/CTDoc.h"
#include "document/constructions/DConstructTarget.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{
// Builds small scenes in a fresh document and checks what the construction commands make of them.
// Add and AddLine place objects in the active collection, Pick puts their references into the
// numbered selection slots, and Run calls the selection body known by the operation's name, which
// works from those slots. Answers for dialogs and message boxes must be queued on the host before
// Run or a direct document call. New objects are then fetched with Last, while a point proposed by
// the dialog is kept in offered.
class Construct : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // The z argument becomes the object's own Z direction, which serves as the normal for planes
    // and circles and as the direction for a Line placed without end points.
    template <class T> T& Add(const char* name, const Vector& origin = {}, const Vector& z = {0, 0, 1})
    {
        auto* object = new T;
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    Line& AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        Line& line = Add<Line>(name);
        line.SetFromPoints(begin, end);
        return line;
    }

    // The order of the list matters: the first reference goes into slot 0, the next into slot 1.
    // Old picks are cleared first, so a shorter list leaves none behind.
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

    // Relies on new objects being appended to the active collection; gives null when the newest
    // object is not a T.
    template <class T> T* Last() { return dynamic_cast<T*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))); }

    // Answers "Construct New Point" with the name into group G, remembering the offered position.
    void AcceptNewPoint(const char* name)
    {
        host.AnswerModal<DConstructTarget>([this, name](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            platform::UserActions::Type(dialog, IDC_CONSTRUCT_GROUP, "G");
            platform::UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, name);
            platform::UserActions::Click(dialog, IDOK);
        });
        // Group G does not exist yet, so accepting the point raises the question of creating it.
        // Use this helper only while that holds, or the queued Yes stays unused.
        host.AnswerMessageBox(IDYES, "does not exist");
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Vector offered;
};

struct ThreePlanes {
    Vector normals[3];
    Vector point;
};
} // namespace

TEST_F(Construct, ThreePlanesMeetWhereTheyAllPass)
{
    // Each plane passes through the known point, its origin moved away from it within the plane.
    const ThreePlanes cases[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {3, -4, 5}},
        {{{1, 1, 0}, {0, 1, 1}, {1, 0, 1}}, {-2, 7, 0.5}},
        {{{0.2, -1, 3}, {5, 0.1, -1}, {1, 1, 1}}, {1e3, -2e3, 3.5e2}},
        {{{1, 0, 0}, {1, 1e-3, 0}, {0, 0, -1}}, {0.25, 0.5, 0.75}}, // nearly parallel, still one point
    };
    for (const ThreePlanes& c : cases) {
        Plane* planes[3];
        // A cross product with the normal is perpendicular to it, so adding it keeps the origin in
        // the plane. For the first case and normal (1, 0, 0) it is (0, 2, 3), which puts the
        // origin at (3, -2, 8), still on x = 3.
        for (int i = 0; i < 3; ++i)
            planes[i] = &Add<Plane>("P", c.point + Vector(7, -3, 2).Cross(c.normals[i]), c.normals[i]);
        Vector point;
        ASSERT_EQ(doc.IntersectThreePlanes(*planes[0], *planes[1], *planes[2], point), 1);
        // The tolerance grows with the point's distance from the origin: about 8e-6 for the first
        // case and 2.3e-3 for the third, whose length is near 2263.
        ExpectVectorNear(point, c.point, 1e-6 * (1 + c.point.Length()));
    }
}

TEST_F(Construct, TheThreePlaneCommandOffersTheMeetingPointOrRefusesParallelPlanes)
{
    const BlobRef a = Add<Plane>("A", {1, 0, 0}, {1, 0, 0}).GetRef();
    const BlobRef b = Add<Plane>("B", {0, 2, 0}, {0, 1, 0}).GetRef();
    const BlobRef c = Add<Plane>("C", {0, 0, 3}, {0, 0, 1}).GetRef();
    // Its normal points the opposite way to C's, so the refusal must also catch parallel planes
    // that face each other.
    const BlobRef parallel = Add<Plane>("D", {0, 0, 5}, {0, 0, -1}).GetRef();

    Pick({a, b, c});
    AcceptNewPoint("X1");
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsIntersection3Planes", SelectionMode::ConstructPointsIntersection3Planes));
    // The planes are x = 1, y = 2 and z = 3. Their meeting point is checked twice, as offered in
    // the dialog and as stored after OK.
    ExpectVectorNear(offered, {1, 2, 3});
    TargetRef made;
    ASSERT_TRUE(doc.GetDatabase().FindTarget("", "G", "X1", made));
    ExpectVectorNear(*doc.GetDatabase().GetTarget(made)->GetPosition(), {1, 2, 3});

    Pick({a, c, parallel});
    host.AnswerMessageBox(IDOK, "Error Intersecting 3 planes to form a point.\nMake sure the planes are not parallel.");
    // The return value is left unchecked; the refusal shows in the message, and the check below
    // confirms that it was raised.
    Run("CTDoc::OnConstructPointsIntersection3Planes", SelectionMode::ConstructPointsIntersection3Planes);
    host.VerifyAllAnswersUsed();
}

TEST_F(Construct, APointIsOfferedAtThePickedEndOfALine)
{
    Line& line = AddLine("L", {1, 0, 0}, {4, 4, 0});
    for (BYTE end : {0, 1}) {
        line.m_pickedEnd = end;
        Pick({line.GetRef()});
        host.AnswerModal<DConstructTarget>([this](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            // Cancelling is enough, since only the offered position matters here, and it avoids
            // the question about a new group.
            platform::UserActions::Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(Run("CTDoc::OnConstructPointsEndOfALine", SelectionMode::ConstructPointsEndOfALine));
        ExpectVectorNear(offered, end ? Vector(4, 4, 0) : Vector(1, 0, 0));
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(Construct, NewPointDialogRefusesBlankAndTakenNames)
{
    // Group G is made beforehand, so typing it later brings up no question about a missing group.
    Container& group = *doc.GetDatabase().GetTargetGroup(
        BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup("G", false)));
    group.AddTarget({0, 0, 0}, "Taken", 0.0);
    const unsigned long before = group.GetTargets().GetSize();
    host.AnswerModal<DConstructTarget>([](DConstructTarget& dialog) {
        platform::UserActions::Type(dialog, IDC_CONSTRUCT_GROUP, "  ");
        platform::UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, "New");
        platform::UserActions::Click(dialog, IDOK);
        platform::UserActions::Type(dialog, IDC_CONSTRUCT_GROUP, "G");
        platform::UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, "");
        platform::UserActions::Click(dialog, IDOK);
        platform::UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, "Taken");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    // Queued in the order of the three refused clicks. They may follow the script because the
    // dialog opens only in PromptNewPoint.
    host.AnswerMessageBox(IDOK, "Blank group names are not allowed!");
    host.AnswerMessageBox(IDOK, "Blank point names are not allowed!");
    host.AnswerMessageBox(IDOK, "Point name already used in this group.");
    EXPECT_FALSE(doc.PromptNewPoint({1, 2, 3}, nullptr));
    EXPECT_EQ(group.GetTargets().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(Construct, ALineProjectsOntoTheCirclesPlane)
{
    Circle& circle = Add<Circle>("C1", {0, 0, 2}, {0, 0, 1});
    const Line& slanted = AddLine("L1", {1, 1, 5}, {3, -1, -4});
    const Line& upright = AddLine("L2", {2, 3, 0}, {2, 3, 9});

    // The line goes in slot 0 and the circle in slot 1. The circle lies in z = 2, so each end
    // keeps its x and y: (1, 1, 5) goes to (1, 1, 2), and (3, -1, -4), from the other side, to (3,
    // -1, 2).
    Pick({slanted.GetRef(), circle.GetRef()});
    ASSERT_TRUE(
        Run("CTDoc::OnConstructLinesProjectionLineOntoCircle", SelectionMode::ConstructLinesProjectionLineOntoCircle));
    Line* projected = Last<Line>();
    ASSERT_NE(projected, nullptr);
    EXPECT_EQ(projected->GetName(), "L1OnC1");
    Vector begin, end;
    projected->GetEndPoints(begin, end);
    ExpectVectorNear(begin, {1, 1, 2});
    ExpectVectorNear(end, {3, -1, 2});

    // Perpendicular to the plane: a line of no length at the foot.
    ASSERT_EQ(doc.ProjectLineOntoCircle(const_cast<Line&>(upright), circle, "Foot", false), 1);
    Last<Line>()->GetEndPoints(begin, end);
    ExpectVectorNear(begin, {2, 3, 2});
    ExpectVectorNear(end, {2, 3, 2});
}

TEST_F(Construct, PlanesNormalToAnObjectOrALineEndAreNamedUniquely)
{
    const BlobRef bore = Add<Line>("Bore", {0, 0, 0}, {0, 1, 0}).GetRef();
    // Occupies the name the command would use first, which forces it to move on to the next one.
    Add<Plane>("Bore-Plane");
    Container& group = *doc.GetDatabase().GetTargetGroup(
        BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup("G", false)));
    const TargetRef point(group.GetRef(), group.AddTarget({4, 5, 6}, "P", 0.0));

    // Pick takes object references only, so the slots are filled by hand here: the object, then
    // the point.
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, bore);
    doc.m_pSelection->SetSelectedRefAt(1, point);
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesNormalToObjectThroughPoint",
                    SelectionMode::ConstructPlanesNormalToObjectThroughPoint));
    Plane* plane = Last<Plane>();
    ASSERT_NE(plane, nullptr);
    CString expected = "Bore-Plane";
    StringHelper::IncrementName(expected, 1);
    EXPECT_EQ(plane->GetName(), expected);
    Vector normal;
    ASSERT_TRUE(plane->GetDirection(normal));
    ExpectVectorNear(normal, {0, 1, 0});
    ExpectVectorNear(plane->GetTranslation(), {4, 5, 6});

    // A point group gives no direction.
    const unsigned long before = Objects().GetSize();
    doc.m_pSelection->SetSelectedRefAt(0, group.GetRef());
    host.AnswerMessageBox(IDOK, "Object does not provide direction information.");
    Run("CTDoc::OnConstructPlanesNormalToObjectThroughPoint", SelectionMode::ConstructPlanesNormalToObjectThroughPoint);
    EXPECT_EQ(Objects().GetSize(), before);

    Line& line = AddLine("Rod", {1, 0, 0}, {1, 0, 8});
    // The normal is the same at both ends and does not flip; only the plane's origin moves.
    for (BYTE end : {0, 1}) {
        line.m_pickedEnd = end;
        Pick({line.GetRef()});
        ASSERT_TRUE(Run("CTDoc::OnConstructPlanesNormalToLineThroughEnd",
                        SelectionMode::ConstructPlanesNormalToLineThroughEnd));
        ExpectVectorNear(Last<Plane>()->GetTranslation(), end ? Vector(1, 0, 8) : Vector(1, 0, 0));
        ASSERT_TRUE(Last<Plane>()->GetDirection(normal));
        ExpectVectorNear(normal, {0, 0, 1});
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(Construct, AnEnteredPlaneStartsAtTheWorkingFrame)
{
    Transform working;
    working.SetRotation(0, 90, 0);
    working.SetTranslation({1, 2, 3});
    BlobRef frame;
    doc.AddNamedFrame(frame, working, "W");
    ASSERT_TRUE(doc.SetWorkingFrame(frame));

    BlobRef added;
    doc.CreateSquarePlane(added, 10);
    Blob& plane = *doc.GetDatabase().GetBlob(added);
    doc.InitNewObject(plane);
    // Compared without a tolerance: the plane takes over the working frame's placement exactly,
    // both rotation and origin.
    EXPECT_EQ(plane.GetTransform(), working);
    EXPECT_FALSE(plane.GetName().IsEmpty());
    const LogEntry& log = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
    EXPECT_EQ(log.GetTitle(), "New Plane: " + plane.GetName());
    EXPECT_EQ(int(log.GetSignificance()), 100);
}
