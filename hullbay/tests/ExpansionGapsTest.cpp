// Expansion gaps from a gap table: rows matched by each extent, staggered positions and zones by the
// layer's place, edge zones and sheet centres, and the split of the perimeter at the larger perimeter gap.
#include "document/CTDoc.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace expansion_gaps_test
{

// A rectangle (0, 0) to (width, height), a point every 1, counter-clockwise from the middle of its
// right side.
VectorArray Rectangle(int width, int height)
{
    // The outline is open and holds each corner once, in the loop that starts there, so no loop
    // may include its end point. 100 by 40 gives 280 points, from (100, 20) round to (100, 19):
    // the right side is split over the array's two ends.
    VectorArray points;
    for (int y = height / 2; y < height; ++y)
        points.Add(Vector(width, y, 0));
    for (int x = width; x > 0; --x)
        points.Add(Vector(x, height, 0));
    for (int y = height; y > 0; --y)
        points.Add(Vector(0, y, 0));
    for (int x = 0; x < width; ++x)
        points.Add(Vector(x, 0, 0));
    for (int y = 0; y < height / 2; ++y)
        points.Add(Vector(width, y, 0));
    return points;
}

struct Layer {
    int index = 1;
    int pattern = 8;
    bool startSet = false;
    double start = 0.0;
    double distance = 1.5;
    bool perimeterGaps = true;
    double quad = 3.0;
};

class GapTable : public ::testing::Test
{
protected:
    // Three heading lines go before the rows. Call it before Make, since the table is read while
    // the SK_LayerOutput is constructed. A row's fourth field is the gap count; a fifth field of 0
    // leaves the perimeter gap at 0.
    void Table(const std::string& rows) { ScratchFolder::Write(path, "Gap table\nclosure 70\nmin,max,width\n" + rows); }

    SK_LayerOutput& Make(const VectorArray& points, const Layer& layer)
    {
        perimeter.Copy(points);
        index = layer.index;
        pattern = layer.pattern;
        start = layer.start;
        distance = layer.distance;
        q = layer.quad;
        // The new object is built before the old one is freed, and a reference returned by an
        // earlier Make dangles from then on, so finish with one layer before asking for the next.
        output = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, true, layer.perimeterGaps, false, 0.75, false, false, false, 0.046875, 0.0, 0.0, 0.0, 0.0,
            0.0, false, false, false, false, 0.125, 0.125, layer.startSet, layer.startSet, start, start, pattern,
            pattern, distance, distance, false, false, collection);
        return *output;
    }

    static std::vector<std::pair<double, double>> Zones(const CTypedPtrArray<CObArray, SK_ExpGapRegion*>& zones)
    {
        std::vector<std::pair<double, double>> out;
        for (INT_PTR i = 0; i < zones.GetSize(); ++i)
            out.emplace_back(zones[i]->start, zones[i]->end);
        return out;
    }

    // The order of these members matters: path is built from folder and gapTable from path, and
    // output comes last so that it is destroyed before the members it was given pointers to.
    ScratchFolder folder;
    std::string path = folder / "GapTable_70.csv";
    CTDoc document;
    Transform frame;
    CString name = "Layer";
    VectorArray perimeter;
    int index = 1, count = 8, pattern = 8;
    CString gapTable = path.c_str(), collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> output;
};

TEST_F(GapTable, RowsMatchEachExtentOnTheirOwnAndTheLastMatchWins)
{
    // X is 100 wide and lies in 90 to 110 and in 95 to 105; the later row gives 2 gaps of 0.5. Y
    // is 40 high and lies in 0 to 50 and in 30 to 50; the later row gives 1 gap of 0.25. The last
    // line holds no numbers and must not clear ok.
    Table("0,50,0.1,3,0\n"  // X and Y
          "90,110,0.5,1,0\n" // X only
          "95,105,0.5,2,0\n" // X only, later: wins
          "30,50,0.25,1,0\n" // Y only, later: wins
          "abc\n");
    SK_LayerOutput& layer = Make(Rectangle(100, 40), Layer{});
    EXPECT_TRUE(layer.ok);
    EXPECT_EQ(layer.expansionGapCountX, 2);
    EXPECT_EQ(layer.expansionGapWidthX, 0.5);
    EXPECT_EQ(layer.expansionGapCountY, 1);
    EXPECT_EQ(layer.expansionGapWidthY, 0.25);
    EXPECT_EQ(layer.perimeterGapX, 0.0);
}

TEST_F(GapTable, ACentredGapMovesDownTwoPitchesPerStaggerStep)
{
    Table("0,200,0.5,1,0\n");
    // pitch s = (1.5 + 0.5) / 2 = 1; the span's middle c = 50; pattern 8 from c + 7s at step 0
    const double expected[8] = {57, 55, 53, 51, 49, 47, 45, 43};
    for (int step = 0; step < 8; ++step) {
        Layer layer;
        // The indices run from 8 to 15, so step 0 is reached without index 0, whose zone is
        // narrower.
        layer.index = step + 8; // a later layer: the step is the index modulo 8
        SK_LayerOutput& output = Make(Rectangle(100, 40), layer);
        ASSERT_EQ(output.expansionGapsX.GetSize(), 1);
        EXPECT_EQ(output.expansionGapsX[0], expected[step]) << step;
        EXPECT_EQ(output.GetStaggerStep(true), step);
        // Zones come in ascending order, with the edge zones first and last. From step 1 on, a
        // gap's zone ends where the step before it stands: step 3 is at 51 and its zone ends at
        // 53, the place of step 2.
        const auto zones = Zones(output.expansionZonesX);
        ASSERT_EQ(zones.size(), 3u);
        EXPECT_EQ(zones[0], std::make_pair(-10.0, 0.0));
        EXPECT_EQ(zones[2], std::make_pair(100.0, 110.0));
        if (step == 0)
            EXPECT_EQ(zones[1], std::make_pair(43.0, 57.0)) << "the whole stagger range";
        else
            EXPECT_EQ(zones[1], std::make_pair(expected[step], expected[step] + 2.0));
    }
}

TEST_F(GapTable, TheFirstLayerGetsTheNarrowZoneAndASetStartCountsFromIt)
{
    Table("0,200,0.5,1,0\n");
    Layer first;
    first.index = 0;
    first.startSet = true;
    first.start = 10.0;
    SK_LayerOutput& layer = Make(Rectangle(100, 40), first);
    ASSERT_EQ(layer.expansionGapsX.GetSize(), 1);
    // Step 0 of pattern 8 lies 2 * (8 - 1) = 14 pitches of 1 above the set start, so 10 gives 24
    // and the span's middle plays no part.
    EXPECT_EQ(layer.expansionGapsX[0], 24.0); // S + 14s
    EXPECT_EQ(Zones(layer.expansionZonesX)[1], std::make_pair(23.5, 24.5));
}

TEST_F(GapTable, SixLayerPatternsAndThreeGapsAtQuarters)
{
    Table("0,200,0.5,3,0\n");
    Layer layer;
    layer.pattern = 6;
    layer.index = 2;
    SK_LayerOutput& output = Make(Rectangle(100, 40), layer);
    ASSERT_EQ(output.expansionGapsX.GetSize(), 3);
    // c - 5s + 2(6 - 1 - 2)s with c at 25, 50, 75
    EXPECT_EQ(output.expansionGapsX[0], 26.0);
    EXPECT_EQ(output.expansionGapsX[1], 51.0);
    EXPECT_EQ(output.expansionGapsX[2], 76.0);
    ASSERT_EQ(output.sheetCentresX.GetSize(), 4);
    // A sheet centre is the middle between neighbouring gaps or an edge: (0 + 26) / 2 = 13 and (76
    // + 100) / 2 = 88.
    EXPECT_EQ(output.sheetCentresX[0], 13.0);
    EXPECT_EQ(output.sheetCentresX[3], 88.0);
    ASSERT_EQ(output.expansionGapsY.GetSize(), 3);
    EXPECT_EQ(output.expansionGapsY[1], 21.0); // c 20
}

TEST_F(GapTable, CountsBeyondThreePlaceNothingButKeepTheEdgeZones)
{
    // The count does not fit a 32-bit int, so a field that overflows is covered too. No sheet
    // centre is left, whereas a table without a matching row gives one.
    Table("0,200,0.5,99999999999,0\n");
    SK_LayerOutput& layer = Make(Rectangle(100, 40), Layer{});
    EXPECT_EQ(layer.expansionGapsX.GetSize(), 0);
    EXPECT_EQ(layer.sheetCentresX.GetSize(), 0);
    EXPECT_EQ(Zones(layer.expansionZonesX).size(), 2u);
}

TEST_F(GapTable, NoMatchingRowLeavesOneSheetCentreAndAShortTableFails)
{
    Table("500,600,0.5,1,0\n");
    SK_LayerOutput& layer = Make(Rectangle(100, 40), Layer{});
    EXPECT_EQ(layer.expansionGapCountX, 0);
    ASSERT_EQ(layer.sheetCentresX.GetSize(), 1);
    EXPECT_EQ(layer.sheetCentresX[0], 50.0);
    EXPECT_EQ(Zones(layer.expansionZonesY).size(), 2u);

    // The file is shorter than the heading. Even the two edge zones are then absent, which tells a
    // failed read from a table without a matching row.
    ScratchFolder::Write(path, "only\ntwo\n");
    SK_LayerOutput& unread = Make(Rectangle(100, 40), Layer{});
    EXPECT_EQ(unread.expansionZonesX.GetSize(), 0);
}

TEST_F(GapTable, ThePerimeterSplitsAtTheLargerPerimeterGapOnly)
{
    // Y lies in both ranges and takes the later row. The split follows the direction with the
    // larger gap, here X, and yields a low-x and a high-x piece.
    Table("0,200,0.75,0,2\n" "0,50,0.5,0,2\n"); // X 100 wide: 0.75; Y 40 high: 0.5
    SK_LayerOutput& layer = Make(Rectangle(100, 40), Layer{});
    EXPECT_EQ(layer.perimeterGapX, 0.75);
    EXPECT_EQ(layer.perimeterGapY, 0.5);
    EXPECT_EQ(layer.expansionGapCountX, 0);
    ASSERT_EQ(layer.perimeterSidesX.GetSize(), 2);
    EXPECT_EQ(layer.perimeterSidesY.GetSize(), 0);
    const VectorArray& left = *layer.perimeterSidesX[0];
    const VectorArray& right = *layer.perimeterSidesX[1];
    for (INT_PTR i = 0; i < left.GetSize(); ++i)
        EXPECT_LE(left[i].x, 3.0);
    for (INT_PTR i = 0; i < right.GetSize(); ++i)
        EXPECT_GE(right[i].x, 97.0);
    // Both pieces keep the outline's counter-clockwise order, so the left one runs down and the
    // right one up. The right one has to join the array's end, y 0 to 19, to its beginning at y
    // 20.
    EXPECT_EQ(left[0].y, 40.0);
    EXPECT_EQ(left[left.GetSize() - 1].y, 0.0);
    EXPECT_EQ(right[0].y, 0.0);
    EXPECT_EQ(right[right.GetSize() - 1].y, 40.0);

    Table("0,200,0.5,0,2\n"); // equal gaps: no split
    EXPECT_EQ(Make(Rectangle(100, 40), Layer{}).perimeterSidesX.GetSize(), 0);
}

TEST_F(GapTable, CornerSearchesNeedEveryCornerWithinItsThreshold)
{
    Table("0,200,0.5,1,0\n");
    SK_LayerOutput& layer = Make(Rectangle(100, 40), Layer{});
    int a, b, c, d;
    ASSERT_TRUE(layer.FindCornersLeftRight(a, b, c, d));
    EXPECT_EQ(layer.perimeter->GetAt(a).y, 40.0); // top-left: the last point of largest y near low x
    EXPECT_EQ(layer.perimeter->GetAt(a).x, 0.0);
    ASSERT_TRUE(layer.CollectLeftRightSidePoints());
    ASSERT_TRUE(layer.CollectBottomTopSidePoints());
    EXPECT_EQ(layer.sidePointsA[0].y, 0.0);
    EXPECT_EQ(layer.sidePointsA[layer.sidePointsA.GetSize() - 1].y, 40.0);
    EXPECT_EQ(layer.sidePointsD[0].x, 0.0);
    EXPECT_EQ(layer.sidePointsB[0].x, 100.0);
    layer.quadThresholds[0] = -1.0; // nothing lies within a negative depth of the high-x side
    EXPECT_FALSE(layer.FindCornersLeftRight(a, b, c, d));
    // An index of -1 marks the corner that was not found, so check the result before using the
    // indices with GetAt.
    EXPECT_EQ(d, -1);
}

} // namespace expansion_gaps_test
