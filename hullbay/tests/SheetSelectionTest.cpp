// The sheet chosen for a layer, the sheet edges laid over it and their move away from expansion gaps.
#include "document/CTDoc.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sheet_selection_test
{

VectorArray Box(double width, double height)
{
    VectorArray points;
    points.Add(Vector(width, height / 2, 0));
    points.Add(Vector(width, height, 0));
    points.Add(Vector(0, height, 0));
    points.Add(Vector(0, 0, 0));
    points.Add(Vector(width, 0, 0));
    return points;
}

class SheetChoice : public ::testing::Test
{
protected:
    void Sheet(double big, double small)
    {
        SK_Sheet sheet;
        sheet.SetBigDimension(big);
        sheet.SetSmallDimension(small);
        sheets.Add(sheet);
    }

    // gapRows: a gap table's rows; empty for no expansion gaps.
    SK_LayerOutput& Make(double width, double height, int layerIndex = 0, const std::string& gapRows = "")
    {
        perimeter.Copy(Box(width, height));
        index = layerIndex;
        const bool gaps = !gapRows.empty();
        if (gaps)
            ScratchFolder::Write(path, "a\nb\nc\n" + gapRows);
        output = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, gaps, false, false, 0.75, false, false, false, 0.046875, 0.0, 0.0, 0.0, 0.0, 0.0, false,
            false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance, distance,
            false, false, collection);
        return *output;
    }

    static std::vector<double> Values(const GenVec& values)
    {
        std::vector<double> out;
        for (int i = 0; i < values.GetSize(); ++i)
            out.push_back(values[i]);
        return out;
    }

    ScratchFolder folder;
    std::string path = folder / "gaps.csv";
    CTDoc document;
    Transform frame;
    CString name = "Layer";
    VectorArray perimeter;
    int index = 0, count = 4, pattern = 8;
    CString gapTable = path.c_str(), collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> output;
};

TEST_F(SheetChoice, NoSheetsMeansNoSheetAndNoEdges)
{
    SK_LayerOutput& layer = Make(40, 20);
    EXPECT_TRUE(layer.ok);
    EXPECT_EQ(layer.GetSelectedSheetIndex(), -1);
    EXPECT_EQ(layer.sheetEdgesX.GetSize(), 0);
}

TEST_F(SheetChoice, ACoveringSheetWhoseSmallSideIsShortOfTheLengthIsTakenWhole)
{
    Sheet(96, 30); // covers 40 x 20 but 30 is not above 40 + 2: not crosswise
    SK_LayerOutput& layer = Make(40, 20);
    EXPECT_EQ(layer.GetSelectedSheetIndex(), 0);
    EXPECT_EQ(layer.constructionGapCountX, 0);
    EXPECT_EQ(Values(layer.sheetEdgesX), (std::vector<double>{-28, 68})); // centre 20 +- 48
    EXPECT_EQ(Values(layer.sheetEdgesY), (std::vector<double>{-5, 25}));
}

TEST_F(SheetChoice, CrosswisePrefersTheSmallestRemainderAboveTwoAndTheLaterOfEquals)
{
    Sheet(96, 48);  // 96 % 22 = 8
    Sheet(100, 48); // 100 % 22 = 12
    Sheet(74, 48);  // 74 % 22 = 8: ties the first, the later one wins
    EXPECT_EQ(Make(40, 20).GetSelectedSheetIndex(), 2);
}

TEST_F(SheetChoice, CrosswiseFallsBackToTheSmallestBigSide)
{
    Sheet(88, 48); // 88 % 22 = 0
    Sheet(66, 48); // 0
    Sheet(90, 48); // 2: not above 2
    EXPECT_EQ(Make(40, 20).GetSelectedSheetIndex(), 1);
}

TEST_F(SheetChoice, SheetsEndToEndCoverTheLengthStrictlyBeyondTheMargin)
{
    Sheet(48, 24); // across 20 + 2: fits; along 100: 2 x 48 = 96 short, 3 x 48 = 144
    SK_LayerOutput& layer = Make(100, 20);
    EXPECT_EQ(layer.GetSelectedSheetIndex(), 0);
    EXPECT_EQ(layer.constructionGapCountX, 2);
    EXPECT_EQ(layer.constructionGapCountY, 0);
    // centre 50: 50 - 72, 50 - 24, 50 + 24, 50 + 72, all moved up 0.75 on an even layer
    EXPECT_EQ(Values(layer.sheetEdgesX), (std::vector<double>{-21.25, 26.75, 74.75, 122.75}));

    sheets.RemoveAll();
    Sheet(51, 24); // 2 x 51 = 102 is not above 100 + 2: three sheets
    EXPECT_EQ(Make(100, 20, 1).constructionGapCountX, 2);
    EXPECT_EQ(output->sheetEdgesX[0], 50 - 76.5 - 0.75) << "an odd layer moves its edges down";
}

TEST_F(SheetChoice, EqualExtentsMakeXTheLongAxis)
{
    Sheet(48, 24);
    SK_LayerOutput& layer = Make(60, 60);
    // side by side is strategy 3: 48 is not above 62; end to end needs 24 > 62: no; crosswise end to end
    // needs 48 > 62: no; the grid: 2 x 48 along x, then 3 x 24 across y
    EXPECT_EQ(layer.constructionGapCountX, 1);
    EXPECT_EQ(layer.constructionGapCountY, 2);
}

TEST_F(SheetChoice, AnEdgeTooNearAnExpansionGapMovesWithinTheSlack)
{
    Sheet(48, 24);
    // one X gap of width 0.5 at 50 + 7 = 57 on the first layer (pitch 1)
    SK_LayerOutput& layer = Make(100, 20, 0, "0,200,0.5,1,0\n");
    ASSERT_EQ(layer.expansionGapsX.GetSize(), 1);
    EXPECT_EQ(layer.expansionGapsX[0], 57.0);
    EXPECT_TRUE(layer.ok);
    // the interior edges 26.75 and 74.75 lie beyond the clearance 2 x 1.5 + 1.5 x 0.5: no move
    EXPECT_EQ(layer.sheetEdgesX[1], 26.75);

    bool conflictX = false, conflictY = false;
    layer.sheetEdgesX[1] = 56.0; // 1 below the gap: shift 1 - 0.25 = 0.75, within the slack of 22
    EXPECT_TRUE(layer.ResolveGapConflicts(true, 48, 24, conflictX, conflictY));
    EXPECT_FALSE(conflictX);
    EXPECT_EQ(layer.sheetEdgesX[1], 56.75);
    EXPECT_EQ(layer.sheetEdgesX[0], -21.25 + 0.75);
}

TEST_F(SheetChoice, AShiftAsLargeAsTheSlackLeavesTheConflict)
{
    Sheet(48, 24);
    SK_LayerOutput& layer = Make(100, 20, 0, "0,200,0.5,1,0\n");
    // slack = (3 x 48 - 100) / 2 = 22
    layer.gapDistanceX = 30.0;           // clearance 60.75
    layer.sheetEdgesX[1] = 57.0 - 22.25; // shift 22.25 - 0.25 = 22: not below the slack
    layer.sheetEdgesX[2] = 200.0;        // out of reach of the gap
    bool conflictX = false, conflictY = false;
    EXPECT_FALSE(layer.ResolveGapConflicts(true, 48, 24, conflictX, conflictY));
    EXPECT_TRUE(conflictX);
    EXPECT_FALSE(conflictY);
}

TEST_F(SheetChoice, WasteCountsOnlyBeyondTheSpanAndItsMargin)
{
    SK_LayerOutput& layer = Make(10, 10);
    double waste = -1;
    EXPECT_FALSE(layer.CoverageWaste(2, 6, 10, waste));
    EXPECT_EQ(waste, 0.0);
    EXPECT_TRUE(layer.CoverageWaste(2, 7, 10, waste));
    EXPECT_EQ(waste, 2.0);
}

} // namespace sheet_selection_test
