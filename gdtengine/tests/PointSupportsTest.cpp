#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace PointSupportCases
{

namespace
{
// A point on a face at (x, y, 10) with nominal vector +Z, touched once at (x, y, 10) + offset.
std::unique_ptr<CGDTPoint> Touched(const char* name, double x, double y, const CVector& offset)
{
    auto point = std::make_unique<CGDTPoint>();
    point->SetName(name);
    point->SetNominalPoint(CPoint(x, y, 10));
    point->SetNominalVector(CUnitVector(CVector(0, 0, 1)));
    point->SetProbePoints({CProbePoint(CPoint(x, y, 10) + offset, CVector(0, 0, 1), 0.0)});
    return point;
}

// A plate with datum faces A (bottom), B (left) and C (front): they hold every motion.
class PointPosition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        faceB = Face("B", CPoint(0, 0, 0), CVector(-1, 0, 0), CVector(0, 1, 0));
        faceC = Face("C", CPoint(0, 0, 0), CVector(0, -1, 0), CVector(0, 0, 1));
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            ASSERT_TRUE(face->Solve());
        for (auto [label, face, name] : {std::tuple{&labelA, faceA.get(), "A"}, std::tuple{&labelB, faceB.get(), "B"},
                                         std::tuple{&labelC, faceC.get(), "C"}}) {
            label->SetLabel(name);
            label->SetFeature(face);
        }
    }

    void Locate(IGDTPosition& position, IGDTFeature* feature, int zone)
    {
        position.SetName("POS1");
        position.SetZoneType(zone);
        position.SetTolerance(0.2);
        position.SetZoneDirection(CVector(1, 0, 0));
        position.SetFeature(feature);
        position.SetPrimaryDatums({&labelA}, {0});
        position.SetSecondaryDatums({&labelB}, {0});
        position.SetTertiaryDatums({&labelC}, {0});
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, faceB, faceC;
    CGDTDatum labelA, labelB, labelC;
};

// Held by its datums, the point's position is twice its offset as the zone measures it.
TEST_F(PointPosition, EachZoneKindMeasuresTheOffsetItsShapeSees)
{
    const CVector offset(0.03, 0.04, 0.12);
    struct Row {
        int zone;
        double value;
    } rows[] = {
        {0, 2 * 0.05},                                          // a cylinder along the nominal vector
        {1, 2 * 0.03},                                          // two planes across X
        {2, 2 * std::sqrt(0.03 * 0.03 + 0.04 * 0.04 + 0.0144)}, // a sphere
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        auto point = Touched("P1", 20, 30, offset);
        CGDTPosition position;
        Locate(position, point.get(), row.zone);
        ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(position.GetMeasuredValue(), row.value, 1e-9);
        EXPECT_EQ(position.GetStatus(), row.value > 0.2 ? 2 : 1);
        ASSERT_EQ(position.GetResults().size(), 1u);
        EXPECT_EQ(position.GetResults()[0].GetFeature(), point.get());
    }
}

// Two points measured with one common offset: the upper tier sees it, the lower tier, repeating
// no datum, slides it away.
TEST_F(PointPosition, TheCompositeLowerTierTakesOutACommonOffset)
{
    auto first = Touched("P1", 20, 30, CVector(0.03, 0.04, 0)), second = Touched("P2", 60, 30, CVector(0.03, 0.04, 0));
    CGDTPattern pattern;
    pattern.SetName("2X P");
    ASSERT_TRUE(pattern.SetSubFeatures({first.get(), second.get()}));
    CGDTCompositePosition composite;
    Locate(composite, &pattern, 2);
    composite.SetLowerTierTolerance(0.02);
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), 0.1, 1e-9);
    EXPECT_EQ(composite.GetStatus(), 1);
    const std::vector<CPositionResult> lower = composite.GetLowerTierResults();
    ASSERT_EQ(lower.size(), 2u);
    for (const CPositionResult& result : lower)
        EXPECT_NEAR(result.GetValue(), 0.0, 1e-5);
}

// The datum faces put the datum axis on Z through the corner and the datum planes on the faces:
// a point there measured 0.03, 0.04 and 0.1 off is 2 x 0.05 off the axis and 2 x 0.03 off its
// nominal across X.
TEST_F(PointPosition, ConcentricityAndSymmetryOfAPointAgainstClosedForms)
{
    auto point = Touched("P1", 0, 0, CVector(0.03, 0.04, 0.1));
    CGDTConcentricity concentricity;
    concentricity.SetName("CON1");
    concentricity.SetTolerance(0.08);
    concentricity.SetFeature(point.get());
    concentricity.SetPrimaryDatums({&labelA}, {0});
    concentricity.SetSecondaryDatums({&labelB}, {0});
    concentricity.SetTertiaryDatums({&labelC}, {0});
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(concentricity.GetMeasuredValue(), 0.1, 1e-9);
    EXPECT_EQ(concentricity.GetStatus(), 2);
    ASSERT_EQ(concentricity.GetResults().size(), 1u);

    CGDTSymmetry symmetry;
    symmetry.SetName("SYM1");
    symmetry.SetTolerance(0.08);
    symmetry.SetZoneDirection(CUnitVector(CVector(1, 0, 0)));
    symmetry.SetFeature(point.get());
    symmetry.SetPrimaryDatums({&labelA}, {0});
    symmetry.SetSecondaryDatums({&labelB}, {0});
    symmetry.SetTertiaryDatums({&labelC}, {0});
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 0.06, 1e-9);
    EXPECT_EQ(symmetry.GetStatus(), 1);
    ASSERT_EQ(symmetry.GetResults().size(), 1u);
    EXPECT_EQ(symmetry.GetResults()[0].GetFeature(), point.get());

    // Refusals: no zone direction (85), a material condition on a point (50), no datum (22).
    symmetry.SetZoneDirection(CUnitVector());
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{85});
    concentricity.SetMaterialCondition(1);
    EXPECT_FALSE(concentricity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{50});
    concentricity.SetMaterialCondition(0);
    concentricity.SetTertiaryDatums({}, {});
    concentricity.SetSecondaryDatums({}, {});
    concentricity.SetPrimaryDatums({}, {});
    EXPECT_FALSE(concentricity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{22});
}

TEST_F(PointPosition, RefusedSetUps)
{
    auto point = Touched("P1", 20, 30, CVector());
    CGDTPosition position;
    Locate(position, point.get(), 2);
    position.SetMaterialCondition(1);
    EXPECT_FALSE(position.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{50}) << "a point has no size";

    position.SetMaterialCondition(0);
    CGDTPoint bare;
    bare.SetName("BARE");
    position.SetFeature(&bare);
    EXPECT_FALSE(position.Evaluate());
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(position.GetStatus(), 3);

    // A line profile on a point needs its planar direction.
    CGDTLineProfile profile;
    profile.SetName("LP1");
    profile.SetFeature(point.get());
    EXPECT_FALSE(profile.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});

    // Aligned to datum B (the plane x = 0) a symmetry's point needs only its nominal point within
    // 0.001 of the datum plane, measured or not.
    CGDTSymmetry symmetry;
    symmetry.SetName("SYM1");
    symmetry.SetTolerance(0.1);
    symmetry.SetZoneDirection(CUnitVector(CVector(1, 0, 0)));
    symmetry.SetPrimaryDatums({&labelB}, {0});
    for (auto [x, prepared] : {std::pair{0.0, true}, std::pair{0.001, true}, std::pair{0.0011, false}}) {
        auto unmeasured = Touched("P2", x, 30, CVector());
        symmetry.SetFeature(unmeasured.get());
        GetErrorList()->clear();
        EXPECT_EQ(symmetry.Prepare(0, 1), prepared) << x;
        EXPECT_EQ(Codes(), prepared ? std::vector<int>{} : std::vector<int>{142}) << x;
        EXPECT_FALSE(unmeasured->IsSolved());
        symmetry.SetFeature(nullptr);
    }

    // A point names a datum without checks.
    CGDTDatum label;
    label.SetLabel("D");
    label.SetFeature(point.get());
    EXPECT_TRUE(label.Validate());
}

} // namespace
} // namespace PointSupportCases
