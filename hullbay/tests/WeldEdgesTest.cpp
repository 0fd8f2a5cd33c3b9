// Weld-chamfer bevels and backing bars on a planted square walked by the perimeter filter, and their
// polylines in a section's drawing; the drawing's fasteners, bevels and bars as an outside reader
// reads them.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "hullbay/tests/OutsideDxfReader.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace weld_edges_test
{

// Plants a square cloud, lets the filter walk it into a perimeter and builds a single layer (index
// 0 of 1) on the result. The layer is handed the addresses of other members, so it is declared
// after them all: members are destroyed in reverse order, and the layer goes first.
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
        // Every side starts on its own corner and stops 0.25 short of the next, which the
        // following side supplies. The right side runs from (2, -2) to (2, 1.75) and the top
        // begins at (2, 2), so the 64 points go round without a duplicate.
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
        // Equal to the spacing of the planted points; change the two together.
        filter->m_dSpatialIncrement = 0.25;
        filter->m_dFilterHeight = 0.25;
        filter->m_dSearchCubeSize = 4.0;
        filter->m_dSpatialMultiplier = 0.25;
        filter->m_bAdaptiveFilter = false;
        VectorArray walked;
        // A fatal failure here leaves SetUp before the layer exists. GoogleTest then skips the
        // test body, so no test dereferences the null layer.
        ASSERT_TRUE(filter->Run(walked));
        perimeter.Copy(walked);
        layer = std::make_unique<SK_LayerOutput>(
            &document, filter.get(), &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q,
            q, q, q, q, false, false, false, false, 0.75, false, false, false, 0.046875, 0.0, 0.5, 0.0, 0.0, 0.0,
            true, false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance,
            distance, false, false, collection);
    }

    // Null stands for two cases: no object of that name in the collection, or one whose type is
    // not T. Callers assert on the pointer before using it.
    template <class T> T* Find(const char* collection, const CString& object)
    {
        CollectionArray& database = document.GetDatabase();
        // The collection is dereferenced without a null check, relying on FindOrCreateCollection
        // to supply one for the name.
        Collection* found = database.GetCollection(database.FindOrCreateCollection(collection));
        // Hides the fixture's own index within this function; it is used only after FindByName has
        // reported success.
        BlobIndex index;
        if (!found->GetBlobs().FindByName(object, index))
            return nullptr;
        return dynamic_cast<T*>(found->GetBlobs().GetAt(index));
    }

    // Declared ahead of the document, so it is constructed before it and outlives it.
    platform::testing::ScriptedUi ui;
    CTDoc document;
    BKWObArray<BlobRef> clouds;
    Transform frame;
    // Published objects are looked up under two forms of this: the bevel's point group begins with
    // the whole name, while its perimeter and the bar begin with the short "Layer1".
    CString name = "Layer_1_of_1-Shield_0P5000";
    std::unique_ptr<LookAheadFilter> filter;
    VectorArray perimeter;
    int index = 0, count = 1, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 0.5, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> layer;
};

// Side A is the right side, x = 2. A distance of 0.5 puts the line at x = 1.5, and it still runs
// the full height from y = -2 to 2 instead of stopping 0.5 short of the corners.
TEST_F(WeldEdges, TheBevelOfSideAFollowsItAtTheDistanceAndEndsOnTheEdgesBesideIt)
{
    VectorArray line;
    ASSERT_TRUE(layer->ComputeBevelA(line, 0.5));
    // Fatal because the first and last points are indexed below; three or more also means the line
    // has points between its two ends.
    ASSERT_GE(line.GetSize(), 3);
    for (INT_PTR i = 0; i < line.GetSize(); ++i)
        EXPECT_NEAR(line[i].x, 1.5, 1e-9) << i;
    EXPECT_NEAR(line[0].y, -2.0, 1e-9);
    EXPECT_NEAR(line[line.GetSize() - 1].y, 2.0, 1e-9);
    const auto* published = Find<Perimeter>("Strakel Weld Chamfers", "Layer1_BevelA_Perimeter");
    ASSERT_NE(published, nullptr);
    // The line follows one side, so it must not be joined back to its start.
    EXPECT_FALSE(published->IsClosed());
    EXPECT_EQ(published->GetPoints().GetSize(), line.GetSize());
    const auto* group = Find<Container>("Strakel Weld Chamfers", name + "_BevelA_Offset Perimeter Pts");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(int(group->GetTargets().GetSize()), int(line.GetSize()));

    // A fresh array keeps the first result as the yardstick. The group found earlier is read again
    // after the second call: had the call appended its points, the count would be twice the line's
    // size.
    VectorArray again;
    ASSERT_TRUE(layer->ComputeBevelA(again, 0.5));
    EXPECT_EQ(again.GetSize(), line.GetSize());
    EXPECT_EQ(int(group->GetTargets().GetSize()), int(line.GetSize())) << "one publication per side";
}

TEST_F(WeldEdges, ANegativeThresholdLeavesNoCornerAndSoNoBevelOnThatPair)
{
    // Set after the layer was built, so the test relies on the corners being worked out during the
    // Compute call and not in the constructor. A and C, the sides facing each other, fail
    // together, while B still succeeds.
    layer->quadThresholds[1] = -1.0; // Quad 2 X: no top-left corner from the X zones
    VectorArray line;
    EXPECT_FALSE(layer->ComputeBevelA(line, 0.5));
    EXPECT_FALSE(layer->ComputeBevelC(line, 0.5));
    // Both failed calls were given this same array, so a failure must not leave a partial line
    // behind.
    EXPECT_EQ(line.GetSize(), 0);
    EXPECT_TRUE(layer->ComputeBevelB(line, 0.5));
}

TEST_F(WeldEdges, ABackingBarStraddlesItsSideBelowTheLayer)
{
    VectorArray outer, inner;
    double depth = 0.0;
    ASSERT_TRUE(layer->ComputeBackingBarA(outer, inner, depth));
    // Exact comparison is sound here, since 0.375 is 3/8 and has an exact binary form.
    EXPECT_EQ(depth, -0.375);
    ASSERT_GE(outer.GetSize(), 3);
    for (INT_PTR i = 0; i < outer.GetSize(); ++i) {
        EXPECT_NEAR(outer[i].x, 2.0 - 1.125, 1e-9) << i;
        EXPECT_EQ(outer[i].z, depth);
    }
    ASSERT_GT(inner.GetSize(), 0);
    for (INT_PTR i = 0; i < inner.GetSize(); ++i) {
        // The larger of |x| and |y| is 2.25 all round a square of half-width 2.25, so points that
        // turn a corner pass as well as those beside the right side.
        EXPECT_NEAR(std::max(std::fabs(inner[i].x), std::fabs(inner[i].y)), 2.25, 1e-9) << i;
        EXPECT_EQ(inner[i].z, depth);
    }
    const auto* bar = Find<Plane>("Strakel Backing Bars", "Layer1_bBarA");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform().GetTranslation().z, -0.375);
    // The outline is the two edges joined, with no repeated closing vertex; the polyline in the
    // drawing does repeat its first one.
    EXPECT_EQ(bar->GetOutline().size(), std::size_t(outer.GetSize() + inner.GetSize()));
    EXPECT_TRUE(bar->AreFacesShown());
}

TEST_F(WeldEdges, TheDrawingHoldsTheBevelAndBarOfItsPerimeterSides)
{
    ScratchFolder folder;
    const std::string base = folder / "edges";
    // The four numbers after the flag are the bevel sizes of A to D, so only A gets a bevel; the
    // last is the clearance added to a size.
    ASSERT_EQ(layer->WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0.5, 0, 0, 0,
                                       0.125),
              1);
    const std::string text = ScratchFolder::Read(base + "_1.dxf");
    // In DXF a 70 right after the name belongs to the layer table's record, while the 62 and 66
    // matched next belong to the polyline. Two searches are needed because both places contain the
    // name. The matches include line endings and padding, so a change in number formatting breaks
    // them.
    EXPECT_NE(text.find("BEVEL_A\r\n 70"), std::string::npos) << "its layer";
    EXPECT_NE(text.find("BEVEL_A\r\n 62\r\n     6\r\n 66"), std::string::npos) << "its polyline";
    // Group 39 is the DXF thickness; the bar's depth is written there as a negative value.
    EXPECT_NE(text.find("BACKING_BAR_A\r\n 62\r\n     134\r\n 66\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                        " 39\r\n-0.375000\r\n"),
              std::string::npos);
    // The bare name is searched, so a side of size 0 must be missing from the layer table as well
    // as from the entities.
    EXPECT_EQ(text.find("BEVEL_B"), std::string::npos);
    // This test never calls ComputeBevelA itself and its document is new, so the object can only
    // come from writing the drawing.
    EXPECT_NE(Find<Perimeter>("Strakel Weld Chamfers", "Layer1_BevelA_Perimeter"), nullptr);
}

TEST_F(WeldEdges, AnOutsideReaderReadsTheFastenersBevelsAndBackingBars)
{
    using namespace outside_dxf_reader;
    // These fields are changed on the finished layer and must be set before WriteSectionFiles
    // reads them.
    layer->washerHeight = 0.25;
    layer->nailDrillThrough = true;
    layer->nailHoleSize = 0.125;
    layer->studFastening = true;
    // Distances from (-1, 0) are 1 to the left, 2 to the top and bottom and 3 to the right. From
    // (0, 1.25) the top is 0.75 away and the left and right are 2.
    layer->fastenerPoints.Add(Vector(-1, 0, 0));   // nearest the left side: its channel runs left
    layer->fastenerPoints.Add(Vector(0, 1.25, 0)); // nearest the top side: its channel runs up
    layer->backingBarD = true;
    ScratchFolder folder;
    const std::string base = folder / "fasteners";
    ASSERT_EQ(layer->WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0.5, 0, 0, 0.25,
                                       0.125),
              1);
    const std::string found = ReadWithEzdxf(base + "_1.dxf");
    // Checked first, so that an absent Python module is reported as such and not as a faulty
    // drawing.
    ASSERT_EQ(found.find("No module named"), std::string::npos) << "python3-ezdxf is not installed";
    EXPECT_TRUE(LinesStartingWith(found, "error").empty()) << found;

    // Circles: the washers, and a nail hole and a stud hole at each fastener point.
    const std::vector<std::string> circles = LinesStartingWith(found, "circle");
    const std::vector<std::string> entities = LinesStartingWith(found, "CIRCLE");
    ASSERT_EQ(circles.size(), entities.size());
    std::vector<std::string> washers, fasteners;
    for (std::size_t i = 0; i < circles.size(); ++i)
        (entities[i] == "CIRCLE WASHERS_DRILL_THROUGH" ? washers : fasteners).push_back(entities[i] + " " + circles[i]);
    // Without this the loop below would pass on an empty list.
    EXPECT_FALSE(washers.empty()) << found;
    // Taking the text from the last space, space included, compares the whole final field; a value
    // such as 10.09375 would not match.
    for (const std::string& washer : washers)
        EXPECT_EQ(washer.substr(washer.rfind(' ')), " 0.09375") << washer;
    // The comparison is ordered and complete: nail holes before stud holes, and a circle on any
    // other layer but the washers' would also land in this list and fail it.
    EXPECT_EQ(fasteners, (std::vector<std::string>{"CIRCLE NAIL_HOLES circle -1 0 0.125",
                                                   "CIRCLE NAIL_HOLES circle 0 1.25 0.125",
                                                   "CIRCLE STUD_HOLES circle -1 0 0.5",
                                                   "CIRCLE STUD_HOLES circle 0 1.25 0.5"}));
    const std::vector<std::string> texts = LinesStartingWith(found, "text ");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "text X"), 2) << "a nail mark at each point";

    // The stud channels: 1.25 long and 0.375 wide, from the stud towards its nearest side, closed.
    EXPECT_EQ(PolylinesOn(found, "STUD_CHANNELS"),
              (std::vector<std::string>{"vertex -1 -0.1875", "vertex -2.25 -0.1875", "vertex -2.25 0.1875",
                                        "vertex -1 0.1875", "vertex -1 -0.1875", "depth 0 0 0 0 0 0",
                                        "vertex -0.1875 1.25", "vertex -0.1875 2.5", "vertex 0.1875 2.5",
                                        "vertex 0.1875 1.25", "vertex -0.1875 1.25", "depth 0 0 0 0 0 0"}));

    // Bevel lines of the sides given a size, at the size and the clearance in from their side and
    // ending on the sides beside it: A on the right from the bottom to the top, D at the bottom from
    // the left to the right; none for B and C.
    const std::vector<std::string> polylines = LinesStartingWith(found, "POLYLINE");
    for (const char* none : {"POLYLINE BEVEL_B", "POLYLINE BEVEL_C", "POLYLINE BACKING_BAR_B", "POLYLINE BACKING_BAR_C"})
        EXPECT_EQ(std::find(polylines.begin(), polylines.end(), none), polylines.end()) << none;
    // A lies 0.5 + 0.125 = 0.625 in from x = 2, at 1.375; D lies 0.25 + 0.125 = 0.375 in from y =
    // -2, at -1.625.
    const struct {
        const char* layer;
        int across; // the coordinate the line keeps, and its value
        double at;
        double from, to; // the other coordinate at its ends
    } bevels[] = {{"BEVEL_A", 0, 2 - 0.625, -2, 2}, {"BEVEL_D", 1, -2 + 0.375, -2, 2}};
    // Returns a value, so it must use EXPECT: a fatal assertion needs a void function. The zeroed
    // array keeps an unreadable line from yielding indeterminate coordinates.
    const auto vertexAt = [](const std::string& line) {
        double xy[2] = {0, 0};
        EXPECT_EQ(std::sscanf(line.c_str(), "vertex %lf %lf", &xy[0], &xy[1]), 2) << line;
        return std::pair{xy[0], xy[1]};
    };
    for (const auto& bevel : bevels) {
        std::vector<std::string> line = PolylinesOn(found, bevel.layer);
        // The count includes the depth line, so at least three vertices remain after the pop and
        // the first, middle and last are different entries.
        ASSERT_GT(line.size(), 3u) << bevel.layer << "\n" << found;
        line.pop_back(); // its depth
        const int along = 1 - bevel.across;
        const auto [fx, fy] = vertexAt(line.front());
        const auto [lx, ly] = vertexAt(line.back());
        const auto [mx, my] = vertexAt(line[line.size() / 2]);
        EXPECT_DOUBLE_EQ(along == 0 ? fx : fy, bevel.from) << bevel.layer << ": " << line.front();
        EXPECT_DOUBLE_EQ(along == 0 ? lx : ly, bevel.to) << bevel.layer << ": " << line.back();
        EXPECT_NEAR(bevel.across == 0 ? mx : my, bevel.at, 1e-9) << bevel.layer << ": " << line[line.size() / 2];
    }

    // Backing bars: closed outlines below the layer, their depth the thickness and every vertex's height.
    for (const char* side : {"BACKING_BAR_A", "BACKING_BAR_D"}) {
        const std::vector<std::string> bar = PolylinesOn(found, side);
        ASSERT_GT(bar.size(), 3u) << side << "\n" << found;
        // The depth line is last, which puts the final vertex at size - 2.
        EXPECT_EQ(bar[0], bar[bar.size() - 2]) << side << ": closed on its first vertex";
        // Skips the six characters of "depth ". The first number read is the thickness and the
        // rest are vertex heights.
        std::istringstream heights(bar.back().substr(6));
        double depth = 0.0;
        heights >> depth;
        EXPECT_EQ(depth, -0.375) << side;
        int vertices = 0;
        for (double z; heights >> z; ++vertices)
            EXPECT_EQ(z, depth) << side;
        // Catches a list that ends early: the loop above stops quietly at the first number it
        // can't read.
        EXPECT_EQ(vertices, int(bar.size()) - 1) << side;
    }
}

} // namespace weld_edges_test

namespace washer_locations_test
{

// Compares x and y separately, each within 1e-9, and ignores z. An empty array gives false.
bool Holds(const VectorArray& points, double x, double y)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        if (std::fabs(points[i].x - x) < 1e-9 && std::fabs(points[i].y - y) < 1e-9)
            return true;
    return false;
}

// Builds the section by hand and gives the layer no filter, so washer placement is tested without
// a cloud or a walk. The layer is the second of two.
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
        // The corners are set explicitly because the upper ones are not perimeter vertices: the
        // outline's top right is (12.30, 8), the section's is (12.25, 8). The expected washer
        // positions are measured from these corners.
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

// An inset of 1.125 turns 12.25 into 11.125 and 8 into 6.875. The bottom row is then 11.125 -
// 1.125 = 10 long, and one point at a spacing of 5 falls on 1.125 + 5 = 6.125.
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
    // The checks above allow further washers, such as those along the left and right; this loop
    // holds them all to the same 1.125 margin.
    for (INT_PTR i = 0; i < washers.GetSize(); ++i)
        EXPECT_TRUE(SK_LayerOutput::IsInsideSection(washers[i], *section, 1.125)) << i;
}

TEST_F(Washers, PointsInAnExpansionGapBandOrByAFastenerAreDropped)
{
    layer->expansionGapsX.Create(1);
    // The band covers 5.55 to 7.05, so both middle washers at x = 6.125 fall in it.
    layer->expansionGapsX[0] = 6.3; // the band reaches 0.25 + 0.5 either side
    layer->expansionGapWidthX = 0.5;
    layer->fastenerPoints.Add(Vector(1.125, 1.825, 0)); // 0.7 from a corner
    VectorArray washers;
    layer->ComputeWasherLocations(*section, washers);
    EXPECT_FALSE(Holds(washers, 6.125, 1.125));
    EXPECT_FALSE(Holds(washers, 6.125, 6.875));
    EXPECT_FALSE(Holds(washers, 1.125, 1.125));
    // This corner is far from both the band and the fastener, which shows that the drop is
    // selective.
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
