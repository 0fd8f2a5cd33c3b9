// Points placed by their collection, group and point names (moved or added, or added under a name
// with "*"), and the picking commands that offer the point where a line meets a plane, where two
// lines come closest and where two curves come closest.
#include "document/CTDoc.h"
#include "document/constructions/DConstructTarget.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace points_by_name_test
{

// Checks how the document places points by collection, group and point name, and which position
// the intersection commands offer. The naming tests call the document directly and read the points
// back through FindTarget or a TargetRef. The intersection test builds simple lines, a plane and
// straight curves whose meeting points can be worked out by hand, and passes them to Offered,
// which picks them, runs the command and returns the position from the dialog.
class PointsByName : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // The reference must name an existing point, as the target is dereferenced without a check.
    Vector Position(const TargetRef& point) { return *doc.GetDatabase().GetTarget(point)->GetPosition(); }
    BlobRef AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(begin, end);
        Objects().Add(line);
        return line->GetRef();
    }
    BlobRef AddCurve(const char* name, const Vector& begin, const Vector& end)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        // release() gives up the smart pointer's ownership, so the BSCurve receives a plain
        // pointer to the straight segment.
        curve->SetCurve(IwBSplineCurve::CreateLineSegment({begin.x, begin.y, begin.z}, {end.x, end.y, end.z}).release());
        Objects().Add(curve);
        return curve->GetRef();
    }
    // Picks the objects, runs the command and answers its "Construct New Point"; the position offered.
    Vector Offered(const char* operation, SelectionMode mode, std::initializer_list<BlobRef> picks)
    {
        // The helper runs several times in one test, so picks left by the previous command are
        // dropped first.
        doc.m_pSelection->Clear();
        int i = 0;
        for (const BlobRef& pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, pick);
        Vector offered;
        host.AnswerModal<DConstructTarget>([&offered](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            // Cancelling leaves the document without a new point, so the successive offers do not
            // affect each other.
            platform::UserActions::Click(dialog, IDCANCEL);
        });
        SelectionBodyCall call(doc, view, mode);
        EXPECT_TRUE(SelectionBodies::Run(operation, call)) << operation;
        // Fails if the dialog never opened. Without it a default position would be returned as if
        // it had been offered.
        host.VerifyAllAnswersUsed();
        return offered;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
};

TEST_F(PointsByName, SetOrAddMovesTheNamedPointAndMakesMissingCollectionsAndGroups)
{
    TargetRef first, moved, elsewhere;
    doc.AddTargetInActive(first, "G", "P1", Vector(1, 2, 3));
    // "p1" finds the existing "P1", so point names match regardless of case and the point moves
    // instead of a second one being added. The function returns the very reference passed to it.
    EXPECT_TRUE(&doc.AddTargetInActive(moved, "G", "p1", Vector(4, 5, 6)) == &moved);
    EXPECT_TRUE(first == moved);
    EXPECT_LT(Position(first).Distance(Vector(4, 5, 6)), 1e-12);
    // Neither the collection "Fresh" nor its group "H" exists yet; both are made on the way.
    doc.AddTargetByName(elsewhere, "Fresh", "H", "P1", Vector(7, 8, 9));
    TargetRef found;
    ASSERT_TRUE(doc.FindTarget("Fresh", "H", "P1", nullptr, &found));
    EXPECT_TRUE(found == elsewhere);
    EXPECT_LT(Position(found).Distance(Vector(7, 8, 9)), 1e-12);
}

TEST_F(PointsByName, UniquePlacementAppendsStarsAndRemembersTheGroup)
{
    doc.AddPointToActiveGroup("G", "P1", Vector(1, 0, 0));
    doc.AddPointToActiveGroup("G", "P1", Vector(2, 0, 0));
    // "P1" and "P1*" are taken by now, so a second star is added.
    doc.AddPointToActiveGroup("G", "P1", Vector(3, 0, 0));
    Vector position;
    ASSERT_TRUE(doc.FindTarget("", "G", "P1**", &position));
    EXPECT_EQ(position.x, 3.0);
    ASSERT_TRUE(doc.FindTarget("", "G", "P1*", &position));
    EXPECT_EQ(position.x, 2.0);
    EXPECT_EQ(doc.m_strCurrentGroupName, CString("G"));
}

TEST_F(PointsByName, PickedLinesPlanesAndCurvesOfferTheirMeetingPoint)
{
    auto* plane = new Plane;
    plane->SetName("Pl");
    Transform placement;
    placement.Set(Vector(0, 0, 2), Vector(0, 0, 1));
    plane->SetTransform(placement);
    Objects().Add(plane);
    // The line ends at (1, 1, 1), below the plane, so the command has to extend it to reach z = 2.
    const BlobRef slanted = AddLine("Slanted", Vector(0, 0, 0), Vector(1, 1, 1));
    // z = 2 on the slanted line: (2, 2, 2).
    EXPECT_LT(Offered("CTDoc::OnConstructPointsIntersectionLineAndPlane",
                      SelectionMode::ConstructPointsIntersectionLineAndPlane, {slanted, plane->GetRef()})
                  .Distance(Vector(2, 2, 2)),
              1e-9);
    const BlobRef x = AddLine("X", Vector(0, 0, 0), Vector(10, 0, 0));
    // The closest points are (4, 0, 0) on X and (4, 0, 6) on Y, and their midpoint (4, 0, 3) is
    // offered.
    const BlobRef y = AddLine("Y", Vector(4, -1, 6), Vector(4, 1, 6));
    EXPECT_LT(Offered("CTDoc::OnConstructPointsIntersection2LinesMutualPerpendicular",
                      SelectionMode::ConstructPointsIntersection2LinesMutualPerpendicular, {x, y})
                  .Distance(Vector(4, 0, 3)),
              1e-9);
    // Parallel lines: midway on the perpendicular from the first line's begin point.
    const BlobRef beside = AddLine("Beside", Vector(3, 2, 0), Vector(5, 2, 0));
    EXPECT_LT(Offered("CTDoc::OnConstructPointsIntersection2LinesMutualPerpendicular",
                      SelectionMode::ConstructPointsIntersection2LinesMutualPerpendicular, {x, beside})
                  .Distance(Vector(0, 1, 0)),
              1e-9);
    const BlobRef c1 = AddCurve("C1", Vector(0, 0, 0), Vector(0, 10, 0));
    // Closest are (0, 3, 0) on C1 and (0, 3, 4) on C2, midpoint (0, 3, 2). The tolerance for
    // curves is wider than for lines.
    const BlobRef c2 = AddCurve("C2", Vector(-5, 3, 4), Vector(5, 3, 4));
    EXPECT_LT(Offered("CTDoc::OnConstructPointsIntersection2BSplines", SelectionMode::ConstructPointsIntersection2BSplines,
                      {c1, c2})
                  .Distance(Vector(0, 3, 2)),
              1e-7);
}

} // namespace points_by_name_test
