// The check of an edge scan's group against a surface: the points above and below it moved onto the
// edge curves, and the decision from the neighbour counts of the moved points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "testsupport/kernel/SampleModels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace EdgeGroupCheckTest
{

// A 10 x 10 sheet on z = 0 from the origin, facing +z, with its edge y = 0 as a B-spline curve.
class EdgeGroupCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        sheet = new TrimmedSurf;
        sheet->SetName("Sheet");
        sheet->SetBrep(sample::FaceGrid(1, 1).release());
        Objects().Add(sheet);
        sheet->UpdateGeometry();
        auto* edge = new BSCurve;
        edge->SetName("Edge");
        edge->SetCurve(IwBSplineCurve::CreateLineSegment(IwVector3d(0, 0, 0), IwVector3d(10, 0, 0)).release());
        Objects().Add(edge);
        curves.Add(new BlobRef(edge->GetRef()));
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Container& Scan(std::initializer_list<Vector> points)
    {
        CString name = "Scan";
        Container& group = *static_cast<Container*>(Objects().CreateGroup(name));
        int n = 0;
        for (const Vector& p : points)
            group.AddTarget(p, CString(("s" + std::to_string(n++)).c_str()), 0.0);
        return group;
    }
    const Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? static_cast<Container*>(Objects().GetAt(found)) : nullptr;
    }
    bool Check(const Container& group, int highLimit, int lowLimit, const char* name = "Run")
    {
        return doc.CheckEdgeGroupAgainstSurface(group, *sheet, curves, name, 0.0, 1.0, highLimit, lowLimit);
    }

    CTDoc doc;
    TrimmedSurf* sheet = nullptr;
    BKWObArray<BlobRef> curves;
};

// Above: two points 0.2 apart along the edge and one alone (largest count 1). Below: three points
// within 0.2 (each has 2 neighbours closer than half the spacing).
TEST_F(EdgeGroupCheck, PointsAreMovedOntoTheEdgeAndJudgedByTheirNeighbours)
{
    const Container& scan = Scan({{1, 0.5, 1}, {1.2, 0.5, 1}, {5, 0.5, 2}, {3, 0.5, -1}, {3.1, 0.5, -1}, {3.2, 0.5, -1}});
    EXPECT_TRUE(Check(scan, 1, 1));
    const Container* high = Group("Run-On Edge High");
    const Container* low = Group("Run-On Edge Low");
    ASSERT_TRUE(high && low);
    ASSERT_EQ(high->GetTargets().GetSize(), 3u);
    ASSERT_EQ(low->GetTargets().GetSize(), 3u);
    const Target& moved = *high->GetTargets().GetAt(2);
    EXPECT_EQ(moved.GetName(), CString("P2")) << "named as in the split's high group";
    EXPECT_LT(moved.GetPosition()->Distance(Vector(5, 0, 0)), 1e-6);
    EXPECT_LT(low->GetTargets().GetAt(0)->GetPosition()->Distance(Vector(3, 0, 0)), 1e-6);

    EXPECT_TRUE(Check(scan, 1, 1, "Run"));
    EXPECT_NE(Group("Run-On Edge High*"), nullptr) << "each run makes its own groups";

    // Each case under its own name: a split's low group of a name taken is found, not made anew.
    const struct {
        const char* name;
        int highLimit, lowLimit;
        bool passes;
    } cases[] = {{"A", 0, 1, false}, {"B", 1, 1, true}, {"C", 1, 2, false}, {"D", 5, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Check(scan, c.highLimit, c.lowLimit, c.name), c.passes) << c.name;
}

// Without points below the surface there is no low group: it counts as a million neighbours.
TEST_F(EdgeGroupCheck, WithoutALowPartOnlyTheHighCountsDecide)
{
    const Container& scan = Scan({{1, 0.5, 1}, {1.2, 0.5, 1}});
    EXPECT_TRUE(Check(scan, 1, 0));
    EXPECT_EQ(Group("Run-On Edge Low"), nullptr);
    EXPECT_FALSE(Check(scan, 0, 0));
    EXPECT_TRUE(Check(scan, 1, 999999));
    EXPECT_FALSE(Check(scan, 1, 1000000));
}

} // namespace EdgeGroupCheckTest
