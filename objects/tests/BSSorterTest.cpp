// The curve-piece sorter: pieces of planted polylines given in scrambled order and direction come
// back as one chain walked end to end, with the gaps between pieces measured.
#include "kernel/IwBSplineCurve.h"
#include "objects/BSSorter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bssorter_test {

struct Piece
{
    Vector from, to;
};

class BSSorterTest : public ::testing::Test
{
protected:
    BSSorter& Fill(const std::vector<Piece>& pieces)
    {
        for (const Piece& piece : pieces) {
            curves.push_back(IwBSplineCurve::CreateLineSegment({piece.from.x, piece.from.y, piece.from.z},
                                                               {piece.to.x, piece.to.y, piece.to.z}));
            EXPECT_EQ(int(curves.size()) - 1, sorter.AddCurve(curves.back().get()));
        }
        return sorter;
    }
    // The walking direction of an item agrees with its curve: start and end are the curve's points
    // at the start and end parameters.
    static void ExpectConsistent(const BSSorter::BSSortItem& item)
    {
        const IwVector3d s = item.pieceCurve->EvaluatePoint(item.pieceStartParam);
        const IwVector3d e = item.pieceCurve->EvaluatePoint(item.pieceEndParam);
        EXPECT_LT(item.pieceStart.Distance(Vector(s.x, s.y, s.z)), 1e-12);
        EXPECT_LT(item.pieceEnd.Distance(Vector(e.x, e.y, e.z)), 1e-12);
    }

    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    BSSorter sorter;
};

// The polyline (0,0,0) (1,0,0) (1,1,0) (2,1,0) (2,2,0), its four pieces given out of order, two of
// them backwards, the first one given from the middle of the chain.
TEST_F(BSSorterTest, ScrambledPiecesOfAPolylineComeBackAsOneUnbrokenChain)
{
    Fill({{{1, 1, 0}, {1, 0, 0}}, {{2, 2, 0}, {2, 1, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{1, 1, 0}, {2, 1, 0}}});
    ASSERT_TRUE(sorter.Sort());
    ASSERT_EQ(4, sorter.GetItemCount());
    const std::vector<Vector> walk = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
    // Either open end may begin the chain.
    const bool forwards = sorter.GetItem(0).pieceStart.Distance(walk.front()) < 1e-12;
    for (int i = 0; i < 4; ++i) {
        const BSSorter::BSSortItem& item = sorter.GetItem(i);
        ExpectConsistent(item);
        const Vector& expectedStart = forwards ? walk[size_t(i)] : walk[size_t(4 - i)];
        const Vector& expectedEnd = forwards ? walk[size_t(i + 1)] : walk[size_t(3 - i)];
        EXPECT_LT(item.pieceStart.Distance(expectedStart), 1e-12) << i;
        EXPECT_LT(item.pieceEnd.Distance(expectedEnd), 1e-12) << i;
        EXPECT_EQ(0.0, item.gapToNext) << i;
        // Reversed exactly when the curve runs against the walk.
        const IwVector3d curveStart = item.pieceCurve->EvaluatePoint(0.0);
        EXPECT_EQ(item.isReversed != 0, Vector(curveStart.x, curveStart.y, curveStart.z).Distance(expectedStart) > 1e-9)
            << i;
    }

    // Sorted again, the chain stays as it is.
    std::vector<BSSorter::BSSortItem> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(sorter.GetItem(i));
    ASSERT_TRUE(sorter.Sort());
    ASSERT_EQ(4, sorter.GetItemCount());
    for (int i = 0; i < 4; ++i) {
        const BSSorter::BSSortItem& item = sorter.GetItem(i);
        EXPECT_EQ(item.pieceCurve, first[size_t(i)].pieceCurve) << i;
        EXPECT_EQ(item.isReversed, first[size_t(i)].isReversed) << i;
        EXPECT_LT(item.pieceStart.Distance(first[size_t(i)].pieceStart), 1e-12) << i;
    }
}

TEST_F(BSSorterTest, GapsAreTheDistancesFromEachFreeEndToTheNextStart)
{
    // Along X with gaps 0.5 and 2, the middle piece backwards.
    Fill({{{0, 0, 0}, {1, 0, 0}}, {{2.5, 0, 0}, {1.5, 0, 0}}, {{4.5, 0, 0}, {6, 0, 0}}});
    ASSERT_TRUE(sorter.Sort());
    ASSERT_EQ(3, sorter.GetItemCount());
    for (int i = 0; i < 3; ++i)
        ExpectConsistent(sorter.GetItem(i));
    for (int i = 0; i + 1 < 3; ++i)
        EXPECT_NEAR(sorter.GetItem(i).gapToNext, sorter.GetItem(i).pieceEnd.Distance(sorter.GetItem(i + 1).pieceStart),
                    1e-12);
    const bool forwards = sorter.GetItem(0).pieceStart.x < 3.0;
    EXPECT_NEAR(forwards ? 0.5 : 2.0, sorter.GetItem(0).gapToNext, 1e-12);
    EXPECT_NEAR(forwards ? 2.0 : 0.5, sorter.GetItem(1).gapToNext, 1e-12);
    EXPECT_EQ(0.0, sorter.GetItem(2).gapToNext);
}

TEST_F(BSSorterTest, OnePieceAloneIsAChainWithoutAGap)
{
    Fill({{{0, 0, 0}, {3, 4, 0}}});
    ASSERT_TRUE(sorter.Sort());
    ASSERT_EQ(1, sorter.GetItemCount());
    ExpectConsistent(sorter.GetItem(0));
    EXPECT_EQ(0.0, sorter.GetItem(0).gapToNext);
}

TEST_F(BSSorterTest, NothingToSortAndPiecesWithoutGeometry)
{
    EXPECT_FALSE(sorter.Sort());
    IwBSplineCurve empty;
    EXPECT_EQ(-1, sorter.AddCurve(&empty));
    EXPECT_EQ(-1, sorter.AddCurve(nullptr));
    EXPECT_FALSE(sorter.Sort());
}

TEST_F(BSSorterTest, NearestEndPrefersTheEarlierPieceAndAStartOverAnEnd)
{
    // Piece 0 from (0,0,0) to (2,0,0); piece 1 from (1,1,0) to (1,-1,0).
    Fill({{{0, 0, 0}, {2, 0, 0}}, {{1, 1, 0}, {1, -1, 0}}});
    struct Case
    {
        Vector point;
        int position, reversed;
        double gap;
    } cases[] = {
        {{1, 0, 0}, 0, 0, 1.0},        // all four ends at 1: the first piece's start
        {{2, 0.5, 0}, 0, 1, 0.5},      // the first piece's end
        {{1, 1.25, 0}, 1, 0, 0.25},    // the second piece's start
        {{1, -1.5, 0}, 1, 1, 0.5},     // the second piece's end
    };
    for (const Case& c : cases) {
        int position = -1, reversed = -1;
        double gap = -1.0;
        EXPECT_TRUE(sorter.FindNearest(c.point, position, gap, reversed));
        EXPECT_EQ(c.position, position) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.reversed, reversed) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(c.gap, gap, 1e-12);
    }
    // Nothing within reach: the position and flag are left as they were.
    int position = 7, reversed = 7;
    double gap = 0.0;
    EXPECT_TRUE(sorter.FindNearest(Vector(5e6, 0, 0), position, gap, reversed));
    EXPECT_EQ(7, position);
    EXPECT_EQ(7, reversed);
}

TEST_F(BSSorterTest, AClosedLoopIsWalkedRoundWithoutGaps)
{
    // A square given with every other side backwards.
    Fill({{{0, 0, 0}, {1, 0, 0}}, {{1, 1, 0}, {1, 0, 0}}, {{1, 1, 0}, {0, 1, 0}}, {{0, 0, 0}, {0, 1, 0}}});
    ASSERT_TRUE(sorter.Sort());
    ASSERT_EQ(4, sorter.GetItemCount());
    for (int i = 0; i + 1 < 4; ++i) {
        ExpectConsistent(sorter.GetItem(i));
        EXPECT_LT(sorter.GetItem(i).pieceEnd.Distance(sorter.GetItem(i + 1).pieceStart), 1e-12);
        EXPECT_EQ(0.0, sorter.GetItem(i).gapToNext);
    }
    EXPECT_LT(sorter.GetItem(3).pieceEnd.Distance(sorter.GetItem(0).pieceStart), 1e-12);
}

} // namespace bssorter_test
