#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace CompositeProfileCases
{

// Datum face A at z = 0 and the top face, nominal at z = 10, measured lifted by `lift` and
// leaning by `lean` per unit along X over its 40 x 40: its points lie lift + 10 i lean above the
// nominal, i = 0 .. 4. Toleranced |profile 1.0 (equally disposed)| A | over |profile t2| A or |.
class CompositeProfile : public ::testing::Test
{
protected:
    void Build(double lift, double lean, double lowerTolerance, bool lowerUsesA)
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        ASSERT_TRUE(faceA->Solve());
        label.SetLabel("A");
        label.SetFeature(faceA.get());
        top = Face("TOP", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0), lean, CTransform(0, 0, lift, 0, 0, 0));
        profile.SetName("PROF1");
        profile.SetTolerance(1.0);
        profile.SetUpperBoundary(0.5);
        profile.SetLowerTierTolerance(lowerTolerance);
        profile.SetLowerTierUpperBoundary(lowerTolerance / 2);
        profile.SetLowerTierUsesPrimaryDatum(lowerUsesA);
        profile.SetPrimaryDatums({&label}, {0});
        profile.SetFeature(top.get());
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, top;
    CGDTDatum label;
    CGDTCompositeSurfaceProfile profile;
};

// The upper tier holds the face where A puts it: each point is judged at its own height, 2 x the
// highest. Repeating A, the lower tier may only lift the zone: the lean, 40 x lean, stays. Not
// repeating it, the lower tier may also tilt: nothing is left.
TEST_F(CompositeProfile, TheLowerTierRefitsWithTheMotionsItsDatumsLeave)
{
    struct Row {
        double lift, lean, lowerTolerance;
        bool lowerUsesA;
        double upper, lower;
        int status;
    } rows[] = {
        {0.3, 0.003, 0.2, true, 0.84, 0.12, 1},
        {0.2, 0.006, 0.2, true, 0.88, 0.24, 2},  // the upper tier passes, the lower does not
        {0.2, 0.006, 0.2, false, 0.88, 0.0, 1},  // the lower tier takes out the lean
        {0.6, 0.001, 0.2, true, 1.28, 0.04, 2},  // a lower tier that passes never clears a fail
        {0.3, 0.003, 0.12, true, 0.84, 0.12, 1}, // 0.12 in 0.12: on the boundary is inside
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.upper + row.lower);
        Build(row.lift, row.lean, row.lowerTolerance, row.lowerUsesA);
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(profile.GetStatus(), row.status);
        EXPECT_NEAR(profile.GetMeasuredValue(), row.upper, 1e-9) << "the upper tier's value";
        double upper = 0, lower = 0;
        ASSERT_TRUE(profile.GetUpperTierValue(upper));
        ASSERT_TRUE(profile.GetLowerTierValue(lower));
        EXPECT_NEAR(upper, row.upper, 1e-9);
        EXPECT_NEAR(lower, row.lower, 1e-6);
        const std::vector<CProfileResult> results = profile.GetLowerTierResults();
        ASSERT_EQ(results.size(), 25u);
        EXPECT_EQ(results.front().GetFeature(), top.get());
        // The lower tier's fit lifts the zone to the middle of the points.
        EXPECT_NEAR(std::fabs(CPoint().Transform(profile.GetLowerTierBestFitTransform()).GetZ()),
                    row.lowerUsesA ? row.lift + 20 * row.lean : row.lift, 1e-3);
        profile.Reset();
        EXPECT_TRUE(profile.GetLowerTierResults().empty());
    }
}

TEST_F(CompositeProfile, APointFeatureCarriesBothTiers)
{
    Build(0, 0, 0.02, true);
    CGDTPoint point;
    point.SetName("P1");
    point.SetNominalPoint(CPoint(10, 10, 10));
    point.SetNominalVector(CUnitVector(CVector(0, 0, 1)));
    point.SetProbePoints({CProbePoint(CPoint(10, 10, 10.05), CVector(0, 0, 1), 0.0)});
    profile.SetFeature(&point);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(profile.GetStatus(), 1);
    EXPECT_NEAR(profile.GetMeasuredValue(), 0.1, 1e-9);
    double lower = -1;
    ASSERT_TRUE(profile.GetLowerTierValue(lower));
    EXPECT_NEAR(lower, 0.0, 1e-6) << "the lower tier lifts the zone onto the point";
}

TEST_F(CompositeProfile, IncompleteFeaturesAreRefused)
{
    Build(0, 0, 0.1, true);
    CGDTPlane bare;
    bare.SetName("BARE");
    profile.SetFeature(&bare);
    EXPECT_FALSE(profile.Evaluate());
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(profile.GetStatus(), 3);
    EXPECT_TRUE(profile.GetLowerTierResults().empty());
}

} // namespace CompositeProfileCases
