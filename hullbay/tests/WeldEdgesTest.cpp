// Weld-chamfer bevels and backing bars on a planted square walked by the perimeter filter, and their
// polylines in a section's drawing.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace weld_edges_test
{

class WeldEdges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* scans = new Collection;
        scans->SetName("Scans");
        document.GetDatabase().AddCollection(scans);
        auto* cloud = new Cloud;
        cloud->SetName("Scan");
        for (int i = 0; i < 16; ++i) { // the square (-2, -2) to (2, 2), a point every 0.25
            const double s = -2.0 + 0.25 * i;
            cloud->AddPoint(Vector(2, s, 0));
            cloud->AddPoint(Vector(-s, 2, 0));
            cloud->AddPoint(Vector(-2, -s, 0));
            cloud->AddPoint(Vector(s, -2, 0));
        }
        scans->GetBlobs().Add(cloud);
        clouds.Add(cloud->GetRef());
        filter = std::make_unique<LookAheadFilter>(&document, &clouds, &frame, &name);
        filter->m_dSpatialIncrement = 0.25;
        filter->m_dFilterHeight = 0.25;
        filter->m_dSearchCubeSize = 4.0;
        filter->m_dSpatialMultiplier = 0.25;
        filter->m_bAdaptiveFilter = false;
        VectorArray walked;
        ASSERT_TRUE(filter->Run(walked));
        perimeter.Copy(walked);
        layer = std::make_unique<SK_LayerOutput>(
            &document, filter.get(), &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q,
            q, q, q, q, false, false, false, false, 0.75, false, false, false, 0.046875, 0.0, 0.5, 0.0, 0.0, 0.0,
            true, false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance,
            distance, false, false, collection);
    }

    template <class T> T* Find(const char* collection, const CString& object)
    {
        CollectionArray& database = document.GetDatabase();
        Collection* found = database.GetCollection(database.FindOrCreateCollection(collection));
        BlobIndex index;
        if (!found->GetBlobs().FindByName(object, index))
            return nullptr;
        return dynamic_cast<T*>(found->GetBlobs().GetAt(index));
    }

    platform::testing::ScriptedUi ui;
    CTDoc document;
    BKWObArray<BlobRef> clouds;
    Transform frame;
    CString name = "Layer_1_of_1-Shield_0P5000";
    std::unique_ptr<LookAheadFilter> filter;
    VectorArray perimeter;
    int index = 0, count = 1, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 0.5, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> layer;
};

TEST_F(WeldEdges, TheBevelOfSideAFollowsItAtTheDistanceAndEndsOnTheEdgesBesideIt)
{
    VectorArray line;
    ASSERT_TRUE(layer->ComputeBevelA(line, 0.5));
    ASSERT_GE(line.GetSize(), 3);
    for (INT_PTR i = 0; i < line.GetSize(); ++i)
        EXPECT_NEAR(line[i].x, 1.5, 1e-9) << i;
    EXPECT_NEAR(line[0].y, -2.0, 1e-9);
    EXPECT_NEAR(line[line.GetSize() - 1].y, 2.0, 1e-9);
    const auto* published = Find<Perimeter>("Strakel Weld Chamfers", "Layer1_BevelA_Perimeter");
    ASSERT_NE(published, nullptr);
    EXPECT_FALSE(published->IsClosed());
    EXPECT_EQ(published->GetPoints().GetSize(), line.GetSize());
    const auto* group = Find<Container>("Strakel Weld Chamfers", name + "_BevelA_Offset Perimeter Pts");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(int(group->GetTargets().GetSize()), int(line.GetSize()));

    VectorArray again;
    ASSERT_TRUE(layer->ComputeBevelA(again, 0.5));
    EXPECT_EQ(again.GetSize(), line.GetSize());
    EXPECT_EQ(int(group->GetTargets().GetSize()), int(line.GetSize())) << "one publication per side";
}

TEST_F(WeldEdges, ANegativeThresholdLeavesNoCornerAndSoNoBevelOnThatPair)
{
    layer->quadThresholds[1] = -1.0; // Quad 2 X: no top-left corner from the X zones
    VectorArray line;
    EXPECT_FALSE(layer->ComputeBevelA(line, 0.5));
    EXPECT_FALSE(layer->ComputeBevelC(line, 0.5));
    EXPECT_EQ(line.GetSize(), 0);
    EXPECT_TRUE(layer->ComputeBevelB(line, 0.5));
}

TEST_F(WeldEdges, ABackingBarStraddlesItsSideBelowTheLayer)
{
    VectorArray outer, inner;
    double depth = 0.0;
    ASSERT_TRUE(layer->ComputeBackingBarA(outer, inner, depth));
    EXPECT_EQ(depth, -0.375);
    ASSERT_GE(outer.GetSize(), 3);
    for (INT_PTR i = 0; i < outer.GetSize(); ++i) {
        EXPECT_NEAR(outer[i].x, 2.0 - 1.125, 1e-9) << i;
        EXPECT_EQ(outer[i].z, depth);
    }
    ASSERT_GT(inner.GetSize(), 0);
    for (INT_PTR i = 0; i < inner.GetSize(); ++i) {
        EXPECT_NEAR(std::max(std::fabs(inner[i].x), std::fabs(inner[i].y)), 2.25, 1e-9) << i;
        EXPECT_EQ(inner[i].z, depth);
    }
    const auto* bar = Find<Plane>("Strakel Backing Bars", "Layer1_bBarA");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform().GetTranslation().z, -0.375);
    EXPECT_EQ(bar->GetOutline().size(), std::size_t(outer.GetSize() + inner.GetSize()));
    EXPECT_TRUE(bar->AreFacesShown());
}

TEST_F(WeldEdges, TheDrawingHoldsTheBevelAndBarOfItsPerimeterSides)
{
    ScratchFolder folder;
    const std::string base = folder / "edges";
    ASSERT_EQ(layer->WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0.5, 0, 0, 0,
                                       0.125),
              1);
    const std::string text = ScratchFolder::Read(base + "_1.dxf");
    EXPECT_NE(text.find("BEVEL_A\r\n 70"), std::string::npos) << "its layer";
    EXPECT_NE(text.find("BEVEL_A\r\n 62\r\n     6\r\n 66"), std::string::npos) << "its polyline";
    EXPECT_NE(text.find("BACKING_BAR_A\r\n 62\r\n     134\r\n 66\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                        " 39\r\n-0.375000\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("BEVEL_B"), std::string::npos);
    EXPECT_NE(Find<Perimeter>("Strakel Weld Chamfers", "Layer1_BevelA_Perimeter"), nullptr);
}

} // namespace weld_edges_test

namespace washer_locations_test
{

bool Holds(const VectorArray& points, double x, double y)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        if (std::fabs(points[i].x - x) < 1e-9 && std::fabs(points[i].y - y) < 1e-9)
            return true;
    return false;
}

class Washers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sides leaning slightly outward, corners given: bottom-left (0, 0) to top-right (12.25, 8).
        for (const auto& [x, y] : {std::pair{12.25, 0.0}, {12.30, 8.0}, {-0.05, 8.0}, {0.0, 0.0}, {6.0, 0.0}})
            perimeter.Add(Vector(x, y, 0));
        section = std::make_unique<SK_InverseNestedSection>(perimeter);
        section->leftOnPerimeter = section->bottomOnPerimeter = section->rightOnPerimeter = section->topOnPerimeter =
            true;
        section->SetBottomLeft(Vector(0, 0, 0));
        section->SetBottomRight(Vector(12.25, 0, 0));
        section->SetTopRight(Vector(12.25, 8, 0));
        section->SetTopLeft(Vector(0, 8, 0));
        layer = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, false, false, false, 0.75, false, false, false, 0.046875, 0.5, 0, 0, 0, 0, false, false,
            false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance, distance, false,
            false, collection);
    }

    CTDoc document;
    Transform frame;
    CString name = "Layer";
    VectorArray perimeter;
    int index = 1, count = 2, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_InverseNestedSection> section;
    std::unique_ptr<SK_LayerOutput> layer;
};

TEST_F(Washers, CornersInsetAndATenInchSideGetsOnePointInItsMiddle)
{
    VectorArray washers;
    layer->ComputeWasherLocations(*section, washers);
    EXPECT_TRUE(Holds(washers, 1.125, 1.125));
    EXPECT_TRUE(Holds(washers, 11.125, 1.125));
    EXPECT_TRUE(Holds(washers, 11.125, 6.875));
    EXPECT_TRUE(Holds(washers, 1.125, 6.875));
    EXPECT_TRUE(Holds(washers, 6.125, 1.125)) << "the bottom, 10 long: n = 1, s = 5";
    EXPECT_TRUE(Holds(washers, 6.125, 6.875)) << "the top";
    for (INT_PTR i = 0; i < washers.GetSize(); ++i)
        EXPECT_TRUE(SK_LayerOutput::IsInsideSection(washers[i], *section, 1.125)) << i;
}

TEST_F(Washers, PointsInAnExpansionGapBandOrByAFastenerAreDropped)
{
    layer->expansionGapsX.Create(1);
    layer->expansionGapsX[0] = 6.3; // the band reaches 0.25 + 0.5 either side
    layer->expansionGapWidthX = 0.5;
    layer->fastenerPoints.Add(Vector(1.125, 1.825, 0)); // 0.7 from a corner
    VectorArray washers;
    layer->ComputeWasherLocations(*section, washers);
    EXPECT_FALSE(Holds(washers, 6.125, 1.125));
    EXPECT_FALSE(Holds(washers, 6.125, 6.875));
    EXPECT_FALSE(Holds(washers, 1.125, 1.125));
    EXPECT_TRUE(Holds(washers, 11.125, 1.125));
}

TEST_F(Washers, RemoveNearPointsKeepsCandidatesAtTheDistance)
{
    VectorArray reference, candidates;
    reference.Add(Vector(0, 0, 0));
    candidates.Add(Vector(2.9, 0, 0));
    candidates.Add(Vector(3.0, 0, 0));
    candidates.Add(Vector(0, 0, 2.0)); // distances are 3-D
    layer->RemoveNearPoints(reference, candidates, 3.0);
    ASSERT_EQ(candidates.GetSize(), 1);
    EXPECT_EQ(candidates[0].x, 3.0);
}

} // namespace washer_locations_test
