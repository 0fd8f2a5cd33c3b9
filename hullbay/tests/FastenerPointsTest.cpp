// Nailing regions and the nail or stud points laid out in them on a planted rectangle.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace fastener_points_test
{

// A near rectangle (0, 0) to (100, 40), a point every 1, counter-clockwise from the middle of its right
// side; its sides lean by 0.005 per unit, as scanned sides do (a side exactly along y is never taken by
// the side queries).
VectorArray Rectangle()
{
    const auto right = [](double y) { return 100.0 - 0.005 * y; };
    const auto left = [](double y) { return 0.005 * y; };
    VectorArray points;
    for (int y = 20; y < 40; ++y)
        points.Add(Vector(right(y), y, 0));
    // The right side leans in to 99.8 at y 40, so min holds the first top point there instead of
    // at 100, where it would stick out beyond the side. The full width from 0 to 100 remains at y
    // 0 and sets the box that the regions cover.
    for (int x = 100; x > 0; --x)
        points.Add(Vector(std::min(double(x), right(40)), 40, 0));
    for (int y = 40; y > 0; --y)
        points.Add(Vector(left(y), y, 0));
    for (int x = 0; x < 100; ++x)
        points.Add(Vector(x, 0, 0));
    for (int y = 0; y < 20; ++y)
        points.Add(Vector(right(y), y, 0));
    return points;
}

class Fasteners : public ::testing::Test
{
protected:
    // Lays out studs when studs is true and nails otherwise, never both. The gap flags are off, so
    // a test that wants gap zones plants them itself. Each call replaces output: copy what is
    // needed from one layer before making the next.
    SK_LayerOutput& Make(int layerIndex, bool studs, double bevelC = 0.0)
    {
        perimeter.Copy(Rectangle());
        index = layerIndex;
        output = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, false, false, false, 0.75, studs, !studs, false, 0.046875, 0.0, 0.0, 0.0, bevelC, 0.0,
            false, false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance,
            distance, false, false, collection);
        return *output;
    }

    // Checks that each point is inside the outline, at least edge from the perimeter and at least
    // spacing from every other point, measuring each pair once. With no points it passes without
    // checking anything, so callers compare the number of points first.
    static void ExpectSpreadInside(const SK_LayerOutput& layer, double edge, double spacing)
    {
        const VectorArray& points = layer.fastenerPoints;
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            EXPECT_TRUE(SK_LayerOutput::IsInsideOutline(points[i], *layer.perimeter));
            EXPECT_GE(points[i].Distance(layer.NearestPerimeterPoint(points[i])), edge);
            for (INT_PTR j = i + 1; j < points.GetSize(); ++j)
                EXPECT_GE(points[i].Distance(points[j]), spacing) << i << " " << j;
        }
    }

    CTDoc document;
    Transform frame;
    CString name = "Layer";
    VectorArray perimeter;
    int index = 1, count = 2, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> output;
};

TEST_F(Fasteners, WithoutGapsOneRegionCoversTheBoxAndLongEdgesGetMiddlePoints)
{
    SK_LayerOutput& layer = Make(1, false);
    ASSERT_EQ(layer.nailingRegions.GetSize(), 1);
    const SK_NailingRegion& region = *layer.nailingRegions[0];
    EXPECT_EQ(region.xMax, 100.0);
    EXPECT_TRUE(region.leftOnPerimeter && region.bottomOnPerimeter && region.rightOnPerimeter && region.topOnPerimeter);
    // the corner point: the perimeter corner pulled 2 along the diagonal into the layer
    ASSERT_GE(layer.fastenerPoints.GetSize(), 4);
    // A pull of 2 along the diagonal moves each coordinate by 2 / sqrt(2) = sqrt(2), about 1.414,
    // away from the corner (0, 0). That exceeds the edge distance of 1.1 tested below.
    EXPECT_NEAR(layer.fastenerPoints[0].x, std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(layer.fastenerPoints[0].y, std::sqrt(2.0), 1e-9);
    // the 100 long edges get a middle point each; the 40 long ones too
    EXPECT_EQ(layer.fastenerPoints.GetSize(), 8);
    ExpectSpreadInside(layer, 1.1, 2.0);
}

TEST_F(Fasteners, EvenLayersSitFurtherInAndStudsTakeTwoDiagonalCorners)
{
    // Index 0 counts as even: each coordinate grows by 0.2 to about 1.614, so the corner nails of
    // layers 0 and 1 do not coincide.
    EXPECT_NEAR(Make(0, false).fastenerPoints[0].x, std::sqrt(2.0) + 0.2, 1e-9);
    SK_LayerOutput& studs = Make(1, true);
    ASSERT_EQ(studs.fastenerPoints.GetSize(), 2);
    EXPECT_LT(studs.fastenerPoints[0].x, 50.0);
    EXPECT_GT(studs.fastenerPoints[1].x, 50.0);
    EXPECT_GT(studs.fastenerPoints[1].y, 20.0);
    ExpectSpreadInside(studs, 1.5, 3.0);
}

TEST_F(Fasteners, ABevelOnAnOutwardSideMovesItsPointsIn)
{
    // Held as a copy, because the next Make frees the layer this point belongs to. The bevel of
    // 2.5 on the low-x side adds to x alone, about 1.414 + 2.5 = 3.914, while y stays.
    const Vector plain = Make(1, false).fastenerPoints[0];
    SK_LayerOutput& bevelled = Make(1, false, 2.5); // side C is the low-x side
    EXPECT_NEAR(bevelled.fastenerPoints[0].x, plain.x + 2.5, 1e-9);
    EXPECT_NEAR(bevelled.fastenerPoints[0].y, plain.y, 1e-9);
}

TEST_F(Fasteners, RegionsLieBetweenGapZonesAndSplitAtSheetEdges)
{
    SK_LayerOutput& layer = Make(1, false);
    // The zones from construction go first, so that only those planted here count.
    SK_LayerOutput::DeleteElements(layer.expansionZonesX);
    SK_LayerOutput::DeleteElements(layer.expansionZonesY);
    const double xZones[3][2] = {{-10, 0}, {49, 51}, {100, 110}};
    for (const auto& z : xZones) {
        auto zone = std::make_unique<SK_ExpGapRegion>();
        zone->start = z[0], zone->end = z[1];
        // The unique_ptr owns the zone until release hands it to the layer's array, whose elements
        // DeleteElements frees.
        layer.expansionZonesX.Add(zone.release());
    }
    for (const auto& z : {std::make_pair(-10.0, 0.0), std::make_pair(40.0, 50.0)}) {
        auto zone = std::make_unique<SK_ExpGapRegion>();
        zone->start = z.first, zone->end = z.second;
        layer.expansionZonesY.Add(zone.release());
    }
    layer.sheetEdgesX.Create(3);
    // Only 25 falls inside a region; -5 and 105 lie outside the layer and must not split anything.
    // The zones leave 0 to 49 and 51 to 100 in X and 0 to 40 in Y, so the cut at 25 turns two
    // regions into three. The region from construction must be gone as well.
    layer.sheetEdgesX[0] = -5, layer.sheetEdgesX[1] = 25, layer.sheetEdgesX[2] = 105;
    ASSERT_TRUE(layer.BuildNailingRegions());
    ASSERT_EQ(layer.nailingRegions.GetSize(), 3);
    // the split's high part comes first, then the low part it was cut from
    EXPECT_EQ(layer.nailingRegions[0]->xMin, 25.0);
    EXPECT_EQ(layer.nailingRegions[0]->xMax, 49.0);
    // Sides made by the cut at 25 are interior ones, while those at 0 and 100 meet the edge zones
    // and stay on the perimeter.
    EXPECT_FALSE(layer.nailingRegions[0]->leftOnPerimeter);
    EXPECT_EQ(layer.nailingRegions[1]->xMin, 0.0);
    EXPECT_EQ(layer.nailingRegions[1]->xMax, 25.0);
    EXPECT_TRUE(layer.nailingRegions[1]->leftOnPerimeter);
    EXPECT_FALSE(layer.nailingRegions[1]->rightOnPerimeter);
    EXPECT_EQ(layer.nailingRegions[2]->xMin, 51.0);
    EXPECT_TRUE(layer.nailingRegions[2]->rightOnPerimeter);
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    // The search resumes one character after each hit, so overlapping hits count too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(Fasteners, DrawingsHoldTheNailsAsHolesAndMarksAndTheJobAsCirclesAndPoints)
{
    ScratchFolder folder;
    SK_LayerOutput& layer = Make(1, false);
    layer.nailDrillThrough = true;
    const int nails = int(layer.fastenerPoints.GetSize());
    // With no nails the counts below would match at 0 and prove nothing.
    ASSERT_GT(nails, 0);
    const std::string base = folder / "nails";
    ASSERT_EQ(layer.WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0, 0, 0, 0, 0), 1);
    const std::string text = ScratchFolder::Read(base + "_1.dxf");
    EXPECT_EQ(Count(text, "CIRCLE\r\n"), nails);
    // In DXF a group code stands on the line before its value: 10 is an x coordinate and 1 a text.
    // A hole is found by its layer name followed at once by the centre, a mark by a text that is
    // just X.
    EXPECT_EQ(Count(text, "NAIL_HOLES\r\n 10\r\n"), nails);
    EXPECT_EQ(Count(text, "  1\r\nX\r\n"), nails);
    CollectionArray& database = document.GetDatabase();
    Collection* locations = database.GetCollection(database.FindOrCreateCollection("Strakel Nail Locations"));
    BlobIndex found;
    // The name counts layers and nails from 1 but sections from 0, so index 1 gives Layer2; the
    // file name counts sections from 1. FindOrCreateCollection would make a missing collection, so
    // a wrong collection name shows up only here, as a blob not found.
    ASSERT_TRUE(locations->GetBlobs().FindByName("Layer2_Section0_nail 1", found, RUNTIME_CLASS(Circle)));
    EXPECT_NEAR(dynamic_cast<Circle*>(locations->GetBlobs().GetAt(found))->m_radius, 0.046875, 1e-12);
    // The container bears the layer's own name and holds one target per nail.
    ASSERT_TRUE(locations->GetBlobs().FindByName(name, found, RUNTIME_CLASS(Container)));
    const auto* group = dynamic_cast<Container*>(locations->GetBlobs().GetAt(found));
    ASSERT_EQ(int(group->GetTargets().GetSize()), nails);
    EXPECT_EQ(group->GetTargets().GetAt(0)->GetPosition()->x, layer.fastenerPoints[0].x);
}

TEST_F(Fasteners, StudsAreHolesWithAChannelTowardsTheNearestPerimeterPoint)
{
    ScratchFolder folder;
    SK_LayerOutput& layer = Make(0, true);
    ASSERT_EQ(layer.fastenerPoints.GetSize(), 2);
    const std::string base = folder / "studs";
    ASSERT_EQ(layer.WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0, 0, 0, 0, 0), 1);
    const std::string text = ScratchFolder::Read(base + "_1.dxf");
    EXPECT_EQ(Count(text, "STUD_HOLES\r\n 10\r\n"), 2);
    EXPECT_EQ(Count(text, "POLYLINE\r\n"), 3); // the outline and two channels
    // 62 is the DXF colour group. Ten entries over two channels make five for each.
    EXPECT_EQ(Count(text, "STUD_CHANNELS\r\n 62\r\n    40\r\n 10\r\n"), 10);
    CollectionArray& database = document.GetDatabase();
    Collection* studs = database.GetCollection(database.FindOrCreateCollection("Strakel Stud Locations"));
    BlobIndex found;
    ASSERT_TRUE(studs->GetBlobs().FindByName("Layer1_Section0_stud 2", found));
    EXPECT_EQ(dynamic_cast<Circle*>(studs->GetBlobs().GetAt(found))->m_radius, 0.5);
}

} // namespace fastener_points_test
