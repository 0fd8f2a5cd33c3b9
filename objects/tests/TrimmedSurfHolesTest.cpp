// The holes a surface finds in its edge loops and the grids of points it lays over its faces,
// checked against the sample plates' known holes and faces.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/HoleFeature.h"
#include "instruments/NamedVectorArray.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWProgress.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace TrimmedSurfHolesTest
{

// The document gets a default collection, and every surface and point group goes into that one at
// index 0. The scripted UI is declared before the document and so outlives it.
class SurfaceHoles : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetAt(0)->GetBlobs(); }
    // The brep's ownership passes from the unique_ptr to the surface by release. The name matters
    // beyond display, because FindHoles builds the hole names from it.
    TrimmedSurf& Add(std::unique_ptr<IwBrep> brep, const char* name = "Plate")
    {
        auto* surface = new TrimmedSurf;
        surface->SetName(name);
        surface->SetBrep(brep.release());
        Objects().Add(surface);
        surface->UpdateGeometry();
        return *surface;
    }
    // The point groups of the collection by name.
    std::map<CString, const Container*> Groups()
    {
        // The cast skips the surfaces, which lie in the same collection. The map sorts by name and
        // would merge groups of equal name, so its size counts distinct names. The pointers are
        // borrowed from the collection.
        std::map<CString, const Container*> groups;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            if (const auto* group = dynamic_cast<const Container*>(Objects().GetAt(BlobIndex(i))))
                groups[group->GetName()] = group;
        return groups;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

// The axis is left out because it may point either way; ExpectHoles checks it without its sign.
struct ExpectedHole {
    Vector centre;
    double radius;
};

// The holes in order of x, then z, so that the kernel's edge order does not matter.
std::vector<const HoleFeature*> Sorted(const BKWObArray<HoleFeature>& holes)
{
    // Holds pointers into the array passed in, so the result is good only while that array lives
    // unchanged.
    std::vector<const HoleFeature*> sorted;
    for (unsigned long i = 0; i < holes.GetSize(); ++i)
        sorted.push_back(holes.GetAt(i));
    std::sort(sorted.begin(), sorted.end(), [](const HoleFeature* a, const HoleFeature* b) {
        // The two rims of one hole share x and are told apart by z. Expected lists must be written
        // in this order, as in (20, z 0), (20, z 5), (60, z 0), (60, z 5).
        return a->position.x != b->position.x ? a->position.x < b->position.x : a->position.z < b->position.z;
    });
    return sorted;
}

void ExpectHoles(const BKWObArray<HoleFeature>& holes, const std::vector<ExpectedHole>& expected)
{
    const std::vector<const HoleFeature*> found = Sorted(holes);
    // A wrong count leaves this helper at once, which keeps expected[i] within range below.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i]->position.Distance(expected[i].centre), 0.0, 1e-6) << i;
        EXPECT_NEAR(found[i]->radius, expected[i].radius, 1e-6) << i;
        EXPECT_NEAR(std::fabs(found[i]->axis.z), 1.0, 1e-6) << "a hole through the plate has the Z axis";
    }
}

TEST_F(SurfaceHoles, EachCircularLoopOfOneOrTwoEdgesIsOneHole)
{
    // Both ends of each round hole are circles; the square opening never is one.
    const std::vector<ExpectedHole> all = {{{20, 30, 0}, 10}, {{20, 30, 5}, 10}, {{60, 30, 0}, 4}, {{60, 30, 5}, 4}};
    const std::vector<ExpectedHole> smallOnly = {{{60, 30, 0}, 4}, {{60, 30, 5}, 4}};
    // With 3 pieces just the radius 10 rims drop out: a loop of three edges is not taken as a
    // hole, however round it is. The cases hold references, so both lists must outlive the table.
    const struct {
        int pieces;
        const std::vector<ExpectedHole>& holes;
    } cases[] = {{1, all}, {2, all}, {3, smallOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        // Each pass adds one more plate to the same collection. The count stays right because
        // FindHoles looks at the one surface it is called on.
        TrimmedSurf& plate = Add(sample::PlateWithHoles(c.pieces));
        BKWObArray<HoleFeature> holes;
        ASSERT_TRUE(plate.FindHoles(0.001, 1.0, 20.0, holes));
        ExpectHoles(holes, c.holes);
        // Named in the order found, counting from 0.
        for (unsigned long i = 0; i < holes.GetSize(); ++i) {
            CString name;
            // The number is the place in the array as found, so the names are checked on holes
            // itself and not on the sorted copy.
            name.Format("Plate-Center%d", int(i));
            EXPECT_EQ(holes[i].name, name);
        }
    }
}

TEST_F(SurfaceHoles, TheRadiusBoundsChooseTheHoles)
{
    TrimmedSurf& plate = Add(sample::PlateWithHoles(1));
    BKWObArray<HoleFeature> large, small, none;
    ASSERT_TRUE(plate.FindHoles(0.001, 5.0, 10.5, large));
    ExpectHoles(large, {{{20, 30, 0}, 10}, {{20, 30, 5}, 10}});
    // The small radius of 4 lies right on the lower bound and has to be kept.
    ASSERT_TRUE(plate.FindHoles(0.001, 4.0, 9.0, small));
    ExpectHoles(small, {{{60, 30, 0}, 4}, {{60, 30, 5}, 4}});
    // The bounds 4.5 to 9.5 fall between the two radii. Finding nothing still counts as success,
    // unlike the surface without a model further down, which returns false.
    ASSERT_TRUE(plate.FindHoles(0.001, 4.5, 9.5, none));
    EXPECT_EQ(none.GetSize(), 0u);
}

TEST_F(SurfaceHoles, CentresAndAxesFollowThePlacementAndTheCentresListKeepsTheNames)
{
    TrimmedSurf& plate = Add(sample::PlateWithHoles(2), "Moved");
    // Turned so that the plate's Z becomes -Y, then moved by (100, 0, 0).
    Transform placement;
    // X stays, Y becomes Z and Z becomes -Y. The rim centre (20, 30, 5) turns to (20, -5, 30) and
    // is then moved to (120, -5, 30).
    placement.SetAxes(Vector(1, 0, 0), Vector(0, 0, 1), Vector(0, -1, 0));
    placement.SetTranslation(100, 0, 0);
    plate.SetTransform(placement);
    BKWObArray<HoleFeature> holes;
    ASSERT_TRUE(plate.FindHoles(0.001, 9.0, 11.0, holes));
    ASSERT_EQ(holes.GetSize(), 2u);
    NamedVectorArray centres;
    ASSERT_TRUE(plate.FindHoleCentres(0.001, 9.0, 11.0, centres));
    ASSERT_EQ(centres.GetSize(), 2);
    for (unsigned long i = 0; i < holes.GetSize(); ++i) {
        const HoleFeature& hole = holes[i];
        EXPECT_NEAR(hole.position.x, 120.0, 1e-6);
        EXPECT_NEAR(hole.position.z, 30.0, 1e-6);
        // One rim lies at y = 0 and the other at y = -5. Either may come first, so both values are
        // accepted for each.
        EXPECT_TRUE(std::fabs(hole.position.y) < 1e-6 || std::fabs(hole.position.y + 5.0) < 1e-6);
        EXPECT_NEAR(std::fabs(hole.axis.y), 1.0, 1e-6);
        // The same tolerance and bounds must give the centres in the same order as the holes,
        // since names and positions are compared index by index.
        EXPECT_EQ(centres[int(i)]->m_name, hole.name);
        EXPECT_NEAR(centres[int(i)]->Distance(hole.position), 0.0, 1e-12);
    }
}

TEST_F(SurfaceHoles, ALoopThatIsNotCircularWithinTheToleranceIsRefused)
{
    // A square loop never fits a circle; the tolerance refuses it even with the widest bounds.
    auto brep = std::make_unique<IwBrep>();
    // Owns the curves, while loop holds plain pointers to them, so sides has to live until the fit
    // is done.
    std::vector<std::unique_ptr<IwBSplineCurve>> sides;
    const IwVector3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    std::vector<const IwBSplineCurve*> loop;
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the loop: the last side runs from corner 3 back to corner 0.
        sides.push_back(IwBSplineCurve::CreateLineSegment(corners[i], corners[(i + 1) % 4]));
        loop.push_back(sides.back().get());
    }
    Vector centre, normal;
    double radius = 0.0, residual = 0.0;
    // The fit succeeds even for a square. The residual alone tells that the loop is no circle, so
    // a caller has to compare it with its tolerance.
    ASSERT_TRUE(TrimmedSurf::FitCircleToCurves(loop, centre, normal, radius, residual));
    EXPECT_GT(residual, 0.1);
    // A true circle leaves no residual.
    auto arc = IwBSplineCurve::CreateArc({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 7.5, 360.0);
    ASSERT_TRUE(TrimmedSurf::FitCircleToCurves({arc.get()}, centre, normal, radius, residual));
    EXPECT_NEAR(radius, 7.5, 1e-9);
    EXPECT_NEAR(centre.Distance(Vector(1, 2, 3)), 0.0, 1e-9);
    EXPECT_LT(residual, 1e-9);

    TrimmedSurf empty;
    BKWObArray<HoleFeature> holes;
    EXPECT_FALSE(empty.FindHoles(1.0, 0.0, 100.0, holes));
}

TEST_F(SurfaceHoles, AGridPerFaceKeepsOnlyThePointsOnTheFace)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole());
    BKWProgress progress("grid");
    CString name = "Grid";
    ASSERT_TRUE(plate.CreateGridPoints(3, 3, name, false, &progress, 2, 1));
    // The progress ends full at 9 grid points times the 2 passed in, 18. It does not grow with the
    // faces, as seven faces of nine points would give 63.
    EXPECT_EQ(progress.GetPosition(), 9 * 2);
    EXPECT_EQ(progress.GetTotal(), 9 * 2);
    const std::map<CString, const Container*> groups = Groups();
    ASSERT_EQ(int(groups.size()), plate.GetBrep()->GetFaceCount()) << "one group per face";
    // The name goes in as the base and comes out as the last group's name. The map's last key is
    // the same one because the names sort in the order the groups were made.
    EXPECT_EQ(name, groups.rbegin()->first) << "the last group's name is handed back";
    int total = 0;
    for (const auto& [groupName, group] : groups) {
        const ContainerTargetArray& points = group->GetTargets();
        for (int i = 0; i < int(points.GetSize()); ++i) {
            CString expected;
            // The numbers start at 0 in each group and have no gaps, so a point dropped over the
            // hole uses up no number.
            expected.Format("pt%d", i);
            EXPECT_EQ(points.GetAt(i)->GetName(), expected);
            const Vector p = *points.GetAt(i)->GetPosition();
            // On the plate: never inside the hole of radius 10 about (50, 30).
            EXPECT_GE(std::hypot(p.x - 50.0, p.y - 30.0), 10.0 - 1e-6) << groupName;
            EXPECT_TRUE(p.x > -1e-6 && p.x < 100 + 1e-6 && p.z > -1e-6 && p.z < 5 + 1e-6);
        }
        total += int(points.GetSize());
    }
    // Top and bottom lose their middle point to the hole; the four sides and the wall keep all nine.
    EXPECT_EQ(total, 2 * 8 + 5 * 9);
}

TEST_F(SurfaceHoles, AGridPerRowMakesOneGroupPerRowWithPoints)
{
    TrimmedSurf& square = Add(sample::FaceGrid(1, 1), "Square");
    Transform lifted;
    lifted.SetTranslation(0, 0, 7);
    square.SetTransform(lifted);
    CString name = "Rows";
    // The true asks for a group per row, and the progress may be null. Three rows of two points
    // are made, each row with its own u.
    ASSERT_TRUE(square.CreateGridPoints(3, 2, name, true, nullptr, 1, 0));
    const std::map<CString, const Container*> groups = Groups();
    ASSERT_EQ(groups.size(), 3u);
    // Counting along works because the map gives Rows_0, Rows_1 and Rows_2 in that order.
    int row = 0;
    for (const auto& [groupName, group] : groups) {
        CString expected;
        expected.Format("Rows_%d", row);
        EXPECT_EQ(groupName, expected);
        ASSERT_EQ(group->GetTargets().GetSize(), 2);
        for (int j = 0; j < 2; ++j) {
            const Vector p = *group->GetTargets().GetAt(j)->GetPosition();
            // Over u in {0, 5, 10} and v in {0, 10} of the 10 x 10 face, placed 7 up.
            EXPECT_NEAR(p.Distance(Vector(5.0 * row, 10.0 * j, 7.0)), 0.0, 1e-9);
        }
        ++row;
    }
    // Made again, the row gets a name of its own and the first rows keep their points.
    ASSERT_TRUE(square.CreateGridPoints(1, 1, name, true, nullptr, 1, 0));
    // Three rows and the new one make 4. The variable name is not set back between the calls, so
    // the second starts from what the first left in it; that is why just the count and Rows_0 are
    // checked.
    EXPECT_EQ(Groups().size(), 4u);
    EXPECT_EQ(Groups().at("Rows_0")->GetTargets().GetSize(), 2);

    TrimmedSurf empty;
    EXPECT_FALSE(empty.CreateGridPoints(2, 2, name, false, nullptr, 1, 0));
}
} // namespace TrimmedSurfHolesTest
