#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include "ReportedErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

class CylinderInterfaces : public ::testing::Test
{
protected:
    CEngineContext context;
    CEngineContext::Scope scope{context};

    // Ball centres 1 mm inside a hole of radius 10 about z, the surface rippled by ±0.01.
    static std::vector<CProbePoint> HoleProbes()
    {
        std::vector<CProbePoint> probes;
        for (int ring = 0; ring < 3; ++ring)
            for (int k = 0; k < 8; ++k) {
                const double a = 2 * std::numbers::pi * k / 8 + 0.2 * ring;
                const double r = 10.0 + (k % 2 ? 0.01 : -0.01);
                const CVector radial(std::cos(a), std::sin(a), 0.0);
                probes.emplace_back(CPoint(0, 0, 5.0 * ring) + radial * (r - 1.0), radial * -1.0, 1.0);
            }
        return probes;
    }

    template <class T> T* Aspect(int id)
    {
        void* out = nullptr;
        return cylinder.QueryInterface(id, &out) ? static_cast<T*>(out) : nullptr;
    }

    CGDTCylinder cylinder;
};

TEST_F(CylinderInterfaces, AnswersItsAspectsAndRefusesTheRest)
{
    EXPECT_EQ(cylinder.GetTypeId(), GDTIds::CylinderType);
    for (int id : {0, 600, 608, 1001}) {
        void* out = nullptr;
        ASSERT_TRUE(cylinder.QueryInterface(id, &out)) << id;
        EXPECT_EQ(out, static_cast<void*>(&cylinder)) << id;
    }
    // 608 is the simple cylinder, the object itself.
    cylinder.SetNominalCylinder(CCylinder(CPoint(1, 2, 3), CVector(0, 0, 1), 4.5));
    EXPECT_EQ(Aspect<IGDTSimpleCylinder>(GDTIds::SimpleCylinder)->GetNominalCylinder().GetRadius(), 4.5);
    EXPECT_EQ(Aspect<ISupportDatumLine>(GDTIds::DatumLine), static_cast<ISupportDatumLine*>(&cylinder));
    EXPECT_EQ(Aspect<IMeasurePoints>(GDTIds::MeasurePoints), static_cast<IMeasurePoints*>(&cylinder));
    for (int id : {1, 2, 3, 5, 6, 7, 301, 601, 602, 608, 3001, 3002, 3003, 3006, 3007, 3008, 3009, 3010, 3011, 3012,
                   3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020, 3021, 3022, 3023, 3024, 3029, 3032, 3034})
        EXPECT_NE(Aspect<void>(id), nullptr) << id;
    for (int id : {4, 8, 300, 302, 303, 603, 604, 1000, 1002, 3000, 3004, 3005, 3025, 3026, 3027, 3028, 3030, 3031,
                   3033}) {
        void* out = reinterpret_cast<void*>(&context);
        EXPECT_FALSE(cylinder.QueryInterface(id, &out)) << id;
        EXPECT_EQ(out, reinterpret_cast<void*>(&context)) << id;
    }
}

TEST_F(CylinderInterfaces, AGivenCylinderSolvesWithoutAFit)
{
    EXPECT_FALSE(cylinder.SetActualCylinder(CCylinder()));
    EXPECT_FALSE(cylinder.IsSolved());
    EXPECT_TRUE(cylinder.SetActualCylinder(CCylinder(CPoint(1, 2, 3), CVector(0, 0, 2), 4.0)));
    EXPECT_TRUE(cylinder.IsSolved());
    EXPECT_DOUBLE_EQ(cylinder.GetActualCylinder().GetRadius(), 4.0);
    EXPECT_TRUE(cylinder.GetComparisonPoints().empty());
}

TEST_F(CylinderInterfaces, ResetForgetsTheFitAndKeepsTheInputsAndTheResidualCountAndMean)
{
    const CCylinder nominal(CPoint(0, 0, 0), CVector(0, 0, 1), 10.0);
    cylinder.SetNominalCylinder(nominal);
    cylinder.SetFitType(3);
    cylinder.SetProbePoints(HoleProbes());
    ASSERT_TRUE(cylinder.Solve());
    ASSERT_EQ(cylinder.GetFittedShape(), 1);
    const int count = cylinder.GetCount();
    const double mean = cylinder.GetMean();
    ASSERT_EQ(count, 24);
    ASSERT_GT(cylinder.GetRange(), 0.0);

    EXPECT_TRUE(cylinder.Reset());
    EXPECT_FALSE(cylinder.IsSolved());
    EXPECT_FALSE(cylinder.GetActualCylinder().IsValid());
    EXPECT_EQ(cylinder.GetFittedShape(), 0);
    EXPECT_EQ(cylinder.GetFitTypeUsed(), 0);
    EXPECT_TRUE(cylinder.GetComparisonPoints().empty());
    EXPECT_EQ(cylinder.GetFitType(), 3);
    EXPECT_DOUBLE_EQ(cylinder.GetNominalCylinder().GetRadius(), 10.0);
    EXPECT_EQ(cylinder.GetProbePoints().size(), 24u);
    EXPECT_EQ(cylinder.GetCount(), count);
    EXPECT_DOUBLE_EQ(cylinder.GetMean(), mean);
    for (double spread : {cylinder.GetStandardDeviation(), cylinder.GetVariance(), cylinder.GetSkewness(),
                          cylinder.GetKurtosis(), cylinder.GetMinimum(), cylinder.GetMaximum(), cylinder.GetRange()})
        EXPECT_EQ(spread, 0.0);
}

TEST_F(CylinderInterfaces, NewProbePointsLeaveTheFeatureToBeFittedAfresh)
{
    cylinder.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 10.0));
    cylinder.SetProbePoints(HoleProbes());
    ASSERT_TRUE(cylinder.Solve());
    ASSERT_FALSE(cylinder.GetComparisonPoints().empty());
    cylinder.SetProbePoints(HoleProbes());
    EXPECT_FALSE(cylinder.IsSolved());
    EXPECT_TRUE(cylinder.GetComparisonPoints().empty());
}

TEST_F(CylinderInterfaces, SupportsThatNeedNoGeometry)
{
    CGDTFlatness flatness;
    flatness.SetName("FLAT");
    // The datum label's support has nothing to refuse.
    auto* datum = Aspect<ISupportGDTBase>(3006);
    EXPECT_TRUE(datum->Check(&flatness));
    EXPECT_TRUE(datum->Prepare(&flatness, 0, 0));
    EXPECT_TRUE(datum->Evaluate(&flatness));
    // A size check needs a size tolerance.
    for (int id : {3002, 3003})
        EXPECT_FALSE(Aspect<ISupportGDTBase>(id)->Check(&flatness)) << id;
}

// A cylinder has no spherical position zone (26, naming the cylinder); a planar zone needs a
// direction (109, naming the tolerance) only for a plain position; every test is made.
TEST_F(CylinderInterfaces, PositionZonesACylinderCanTake)
{
    cylinder.SetName("BORE");
    cylinder.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    CGDTPosition position;
    CGDTCompositePosition composite;
    position.SetName("POS");
    composite.SetName("CPOS");
    struct Case
    {
        IGDTPosition* tolerance;
        int zone;
        std::vector<int> codes;
    } cases[] = {
        {&position, 2, {26}}, {&composite, 2, {26}}, {&position, 1, {109}}, {&composite, 1, {}},
        {&position, 0, {}},
    };
    for (const Case& c : cases) {
        c.tolerance->SetZoneType(c.zone);
        c.tolerance->SetZoneDirection(CVector());
        c.tolerance->SetFeature(&cylinder);
        EXPECT_EQ(c.tolerance->Validate(), c.codes.empty()) << c.tolerance->GetName().GetBuffer() << c.zone;
        EXPECT_EQ(Codes(), c.codes) << c.tolerance->GetName().GetBuffer() << c.zone;
    }
    // A spherical zone at MMC without a size tolerance is refused for both reasons.
    position.SetZoneType(2);
    position.SetMaterialCondition(1);
    EXPECT_FALSE(position.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{26, 18}));
}
} // namespace
