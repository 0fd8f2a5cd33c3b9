/*
 * Takes a point feature from probe contacts to a fitted point: Solve compensates the contacts and
 * reduces them to one actual point, and the later queries read that point, its residual statistics
 * and its supports. The fixture gives the point a nominal position 3 up Z and the vector +Z, so
 * expected heights can be worked by hand. The tests also cover a point that has been reset and one
 * without a nominal definition, where the order of calls matters because reported error codes can
 * pile up.
 */
#include "ReportedErrors.h"

#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace
{

class PointFeature : public ::testing::Test
{
protected:
    PointFeature()
    {
        point.SetName("PT1");
        point.SetNominalPoint(CPoint(0, 0, 3));
        point.SetNominalVector(CUnitVector(0, 0, 1));
    }
    // Declaration order matters: scope is built from context, and members are destroyed in
    // reverse, so the point goes first and the context last.
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPoint point;
};

TEST_F(PointFeature, OneContactIsCompensatedAlongTheNominalVector)
{
    // The probe came in at a slant; the compensation still runs along the nominal vector.
    point.SetProbePoints({CProbePoint(CPoint(0, 0, 5), CVector(0.3, 0, 1), 2.0)});
    ASSERT_TRUE(point.Solve());
    EXPECT_TRUE(point.IsSolved());
    // The full 2.0 comes off along +Z: 5 - 2.0 = 3.0, with X still 0. Taken along the normalized
    // slant (0.3, 0, 1) it would give X near -0.57 and Z near 3.08, so both checks are needed to
    // tell the two directions apart.
    EXPECT_NEAR(point.GetActualPoint().GetZ(), 3.0, 1e-12);
    EXPECT_NEAR(point.GetActualPoint().GetX(), 0.0, 1e-12);
    EXPECT_EQ(point.GetFitKind(), 6);
    const auto comparison = point.GetComparisonPoints();
    ASSERT_EQ(comparison.size(), 1u);
    EXPECT_NEAR(comparison[0].GetPoint1().GetZ(), 3.0, 1e-12);
    EXPECT_EQ(comparison[0].GetNormal2().GetZ(), 1.0);
    EXPECT_EQ(point.GetCount(), 1);
    EXPECT_EQ(point.GetRange(), 0.0);

    void* out = nullptr;
    ASSERT_TRUE(point.QueryInterface(GDTIds::DatumPoint, &out));
    auto* datum = static_cast<ISupportDatumPoint*>(out);
    EXPECT_TRUE(datum->HasActualDatumPoint());
    EXPECT_NEAR(datum->GetActualDatumPoint().GetZ(), 3.0, 1e-12);
    EXPECT_FALSE(point.QueryInterface(GDTIds::FlatnessType + 1000, &out));
}

// Every support the point answers is one of its own parts: it names the point's kind and leads
// back to the point; the datum-line, size and angle aspects are not the point's.
TEST_F(PointFeature, AnswersItsTableAndRefusesTheRest)
{
    void* out = nullptr;
    for (int id : {0, 600, 604, 1007}) {
        ASSERT_TRUE(point.QueryInterface(id, &out)) << id;
        EXPECT_EQ(out, static_cast<IGDTObject*>(&point)) << id;
    }
    for (int id : {3006, 3007, 3008, 3016, 3017, 3018, 3019, 3020, 3021, 3022, 3023, 3032}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(point.QueryInterface(id, &out));
        // A cast from void* cannot adjust the address, so for each of these ids the point must
        // hand out the address of an ISupportGDTBase, not that of some other base of the same
        // support.
        auto* support = static_cast<ISupportGDTBase*>(out);
        EXPECT_EQ(support->GetTypeId(), 1007);
        void* back = nullptr;
        ASSERT_TRUE(support->QueryInterface(600, &back));
        EXPECT_EQ(back, static_cast<IGDTObject*>(&point));
    }
    for (int id : {1, 2, 3, 6, 302, 601})
        EXPECT_TRUE(point.QueryInterface(id, &out)) << id;
    // The loop above leaves some other address in out, so it is set to a known value first; a
    // refused query must return false and leave this value alone.
    out = &point;
    for (int id : {301, 5, 7, 3001, 3014, 3024, 1000}) {
        EXPECT_FALSE(point.QueryInterface(id, &out)) << id;
        EXPECT_EQ(out, &point) << "untouched";
    }
}

TEST_F(PointFeature, PointModesChooseCentroidOrHighestPoint)
{
    // Measured heights 1, 2 and 4 along the nominal vector, off to the sides.
    point.SetProbePoints({CProbePoint(CPoint(1, 0, 1), CVector(0, 0, 1), 0.0),
                          CProbePoint(CPoint(0, 2, 2), CVector(0, 0, 1), 0.0),
                          CProbePoint(CPoint(-1, 1, 4), CVector(0, 0, 1), 0.0)});
    ASSERT_TRUE(point.Solve());
    // The default mode averages the contacts: (1 + 2 + 4) / 3 = 7/3. The probe radius is 0, so no
    // compensation enters the numbers.
    EXPECT_NEAR(point.GetActualPoint().GetZ(), 7.0 / 3.0, 1e-12);
    EXPECT_EQ(point.GetCount(), 3);
    EXPECT_GT(point.GetRange(), 0.0);

    point.SetPointMode(IGDTPoint::HighestPointMode);
    ASSERT_TRUE(point.Solve());
    EXPECT_NEAR(point.GetActualPoint().GetZ(), 4.0, 1e-12);
    // Only the height comes from the highest contact (-1, 1, 4). X and Y stay those of the
    // centroid, (1 + 0 - 1) / 3 = 0 and (0 + 2 + 1) / 3 = 1; the contact's own X would be -1.
    EXPECT_NEAR(point.GetActualPoint().GetX(), 0.0, 1e-12);
    EXPECT_NEAR(point.GetActualPoint().GetY(), 1.0, 1e-12);
    EXPECT_EQ(point.GetPointModeUsed(), 1);

    CPoint reduced;
    CUnitVector direction;
    ASSERT_TRUE(point.GetActualPoint(reduced, direction));
    EXPECT_NEAR(reduced.GetZ(), 4.0, 1e-12);
    std::vector<CPoint> constructed;
    // With false the constructed point is the nominal one at height 3, although the point is
    // solved and its actual height is 4.
    ASSERT_TRUE(point.ConstructPoints(false, constructed));
    EXPECT_EQ(constructed.front().GetZ(), 3.0);
}

TEST_F(PointFeature, ResetKeepsTheProbesAndMissingDefinitionsAreNamed)
{
    // Both contacts compensate to height 3 and differ only in Y, so the nonzero range checked
    // below comes from that sideways spread.
    point.SetProbePoints({CProbePoint(CPoint(0, 0, 5), CVector(0, 0, 1), 2.0),
                          CProbePoint(CPoint(0, 1, 5), CVector(0, 0, 1), 2.0)});
    ASSERT_TRUE(point.Solve());
    const double mean = point.GetMean();
    ASSERT_GT(point.GetRange(), 0.0);
    point.Reset();
    EXPECT_FALSE(point.IsSolved());
    EXPECT_TRUE(point.GetComparisonPoints().empty());
    // The spread of the residuals goes; their count and mean stay.
    EXPECT_EQ(point.GetCount(), 2);
    EXPECT_DOUBLE_EQ(point.GetMean(), mean);
    EXPECT_EQ(point.GetRange(), 0.0);
    EXPECT_EQ(point.GetStandardDeviation(), 0.0);
    std::vector<CPoint> constructed;
    // With true the actual point is asked for, which Reset has discarded, so the call fails with
    // code 10.
    EXPECT_FALSE(point.ConstructPoints(true, constructed));
    EXPECT_EQ(Codes(), std::vector<int>{10});
    // No probes are set again before this call: that it solves to Y = (0 + 1) / 2 = 0.5 shows that
    // Reset kept them.
    ASSERT_TRUE(point.Solve());
    EXPECT_NEAR(point.GetActualPoint().GetZ(), 3.0, 1e-12);
    EXPECT_NEAR(point.GetActualPoint().GetY(), 0.5, 1e-12);

    CGDTPoint bare;
    bare.SetName("PT2");
    EXPECT_FALSE(bare.Solve());
    // Code 10 from the earlier failure is gone by now, whereas the failing ConstructPoints below
    // adds its 9 behind this 7.
    EXPECT_EQ(Codes(), std::vector<int>{7});
    EXPECT_FALSE(bare.ConstructPoints(false, constructed));
    EXPECT_EQ(Codes(), (std::vector<int>{7, 9}));
    // Without a nominal vector the point solves but has no actual definition.
    bare.SetProbePoints({CProbePoint(CPoint(1, 1, 1), CVector(0, 0, 1), 0.5)});
    EXPECT_TRUE(bare.Solve());
    EXPECT_FALSE(bare.HasActualDatumPoint());
    CPoint reduced;
    CUnitVector direction;
    EXPECT_FALSE(bare.GetActualPoint(reduced, direction));
}
} // namespace
