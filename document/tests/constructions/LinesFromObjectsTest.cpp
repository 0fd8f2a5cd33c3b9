// Lines from picked planes and objects through the selection bodies: where two planes meet, normal to
// an object through a point, and a line projected onto a plane.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lines_from_objects_test
{

// The ends are compared in order, so a line running the opposite way fails. ASSERT_NE leaves only
// this helper on a null line; the calling test carries on.
void ExpectEnds(const Line* line, const Vector& begin, const Vector& end)
{
    ASSERT_NE(line, nullptr);
    Vector b, e;
    line->GetEndPoints(b, e);
    EXPECT_LT(b.Distance(begin), 1e-9) << b.x << " " << b.y << " " << b.z;
    EXPECT_LT(e.Distance(end), 1e-9) << e.x << " " << e.y << " " << e.z;
}

class LinesFromObjects : public ::testing::Test
{
protected:
    // Objects() dereferences the active collection unchecked, so the document has to be set up
    // before any helper runs.
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // A plane of outline 10 on the axes (its normal X x Y) at the origin.
    Plane& AddPlane(const char* name, const Vector& x, const Vector& y, const Vector& origin)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        // The arguments must be perpendicular unit vectors for the placement to be a right-handed
        // frame. For example, X (0, 0, 1) and Y (0, 1, 0) give the normal (-1, 0, 0).
        placement.SetAxes(x, y, x.Cross(y));
        placement.SetTranslation(origin);
        plane->SetTransform(placement);
        plane->MakeSquareOutline(10);
        Objects().Add(plane);
        return *plane;
    }

    // Pointers to the common base let a single list mix object and point references without
    // slicing them. List order becomes the selection index, starting at 0.
    void Pick(std::initializer_list<const CollectionRef*> picks)
    {
        // Without clearing, a longer earlier pick would leave its extra entries behind the new
        // ones.
        doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
    }

    // The operation works on what Pick last put into the document's selection, so Pick comes
    // first.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Takes the object at the highest index, which is the new line only if the operation has just
    // appended one. Any other type gives null, which ExpectEnds reports.
    Line* Last() { return dynamic_cast<Line*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))); }

    // Declared first, so it is constructed before the document and the view and destroyed after
    // them.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
};

TEST_F(LinesFromObjects, PickedPlanesAndObjectsMakeTheirLines)
{
    // z = 0 through (0, 3, 0) and x + z = 2 through (2, 0, 0): they meet along +Y at x = 2, the point
    // taken at y = 3; along Y from there the outlines span -5 .. 5 and -8 .. 2.
    const Plane& flat = AddPlane("PA", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 3, 0));
    // Makes (-r, 0, r) a unit vector; crossed with +Y it gives the normal (r, 0, r), that of x + z
    // = 2.
    const double r = std::sqrt(0.5);
    const Plane& tilted = AddPlane("PB", Vector(0, 1, 0), Vector(-r, 0, r), Vector(2, 0, 0));
    const BlobRef first = flat.GetRef(), second = tilted.GetRef();
    Pick({&first, &second});
    ASSERT_TRUE(Run("CTDoc::OnConstructLines2PlaneIntersection", SelectionMode::ConstructLines2PlaneIntersection));
    // The line covers both outlines together: -8 .. 5 measured from y = 3, which is y = -5 .. 8.
    ExpectEnds(Last(), Vector(2, -5, 0), Vector(2, 8, 0));
    EXPECT_FALSE(Last()->GetName().IsEmpty());

    // The wall x = 10 with its Z along -X; the point (1, 2, 3) stands 9 above it.
    const Plane& wall = AddPlane("W", Vector(0, 0, 1), Vector(0, 1, 0), Vector(10, 0, 0));
    Container& group = *doc.GetDatabase().GetTargetGroup(
        BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup("G", false)));
    const TargetRef point(group.GetRef(), group.AddTarget({1, 2, 3}, "P", 0.0));
    const BlobRef wallRef = wall.GetRef();
    Pick({&wallRef, &point});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesNormalToObjectThroughPoint",
                    SelectionMode::ConstructLinesNormalToObjectThroughPoint));
    // The line starts at the foot on the wall and ends at the point: x runs from 10 to 1 while y
    // and z stay.
    ExpectEnds(Last(), Vector(10, 2, 3), Vector(1, 2, 3));
    EXPECT_EQ(Last()->GetName(), "W-P");
    EXPECT_TRUE(Last()->IsArrowDrawn());

    auto* line = new Line;
    line->SetName("L");
    line->SetFromPoints(Vector(1, 2, 3), Vector(4, 6, 3));
    Objects().Add(line);
    const BlobRef lineRef = line->GetRef();
    // Here the line is picked before the plane, and the expected name follows the same order.
    Pick({&lineRef, &wallRef});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesProjectionLineOntoPlane",
                    SelectionMode::ConstructLinesProjectionLineOntoPlane));
    // Projecting onto x = 10 replaces only x, so the length drops from 5 to 4. Had nothing been
    // added, Last() would return L itself and its x values would fail here.
    ExpectEnds(Last(), Vector(10, 2, 3), Vector(10, 6, 3));
    EXPECT_EQ(Last()->GetName(), "LOnW");
}

TEST_F(LinesFromObjects, ParallelPlanesAndObjectsWithoutDirectionMakeNoLine)
{
    // Both planes have the normal +Z, at z = 0 and z = 4, so they share no line.
    const BlobRef first = AddPlane("PA", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 0)).GetRef();
    const BlobRef second = AddPlane("PC", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 4)).GetRef();
    auto* sphere = new Ball;
    sphere->SetName("S");
    Objects().Add(sphere);
    const BlobRef sphereRef = sphere->GetRef();
    Container& group = *doc.GetDatabase().GetTargetGroup(
        BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup("G", false)));
    const TargetRef point(group.GetRef(), group.AddTarget({1, 2, 3}, "P", 0.0));
    // Counted after the planes, the ball and the group exist, so a later difference can come only
    // from the two operations.
    const unsigned long before = Objects().GetSize();

    // Each answer is queued before the run that brings up its message.
    host.AnswerMessageBox(IDOK, "Make sure the planes are not parallel.");
    Pick({&first, &second});
    Run("CTDoc::OnConstructLines2PlaneIntersection", SelectionMode::ConstructLines2PlaneIntersection);
    host.AnswerMessageBox(IDOK, "Object type is incompatible with this function.");
    Pick({&sphereRef, &point});
    Run("CTDoc::OnConstructLinesNormalToObjectThroughPoint", SelectionMode::ConstructLinesNormalToObjectThroughPoint);
    // Run's results are not checked above; the refusals show in the unchanged count and the
    // expected messages.
    EXPECT_EQ(Objects().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

} // namespace lines_from_objects_test
