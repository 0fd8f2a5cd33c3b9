#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace PlanePositionCases
{

// Datum face A at z = 0; the top face located at z = 10 |pos| 0.1 | A, measured 0.03 high: its
// planar zone about the nominal needs 2 * 0.03.
class PlanePosition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        faceA = Face("A", CPoint(), CVector(0, 0, 1), CVector(1, 0, 0));
        ASSERT_TRUE(faceA->Solve());
        labelA.SetLabel("A");
        labelA.SetFeature(faceA.get());
        top = Face("TOP", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0), 0.0, CTransform(0, 0, 0.03, 0, 0, 0));
        for (IGDTPosition* t : {static_cast<IGDTPosition*>(&position), static_cast<IGDTPosition*>(&composite)}) {
            t->SetTolerance(0.1);
            t->SetZoneType(1);
            t->SetZoneDirection(CVector(0, 0, 1));
            t->SetPrimaryDatums({&labelA}, {0});
            t->SetFeature(top.get());
        }
        position.SetName("POS2");
        composite.SetName("CPOS2");
        composite.SetLowerTierTolerance(0.05);
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, top;
    CGDTDatum labelA;
    CGDTPosition position;
    CGDTCompositePosition composite;
};

TEST_F(PlanePosition, TheFaceLiesInItsPlanarZone)
{
    ASSERT_TRUE(position.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), 0.06, 1e-6);
    EXPECT_EQ(position.GetStatus(), 1);
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), 0.06, 1e-6);

    position.SetTolerance(0.05);
    ASSERT_TRUE(position.Evaluate());
    EXPECT_EQ(position.GetStatus(), 2);
}

// A datum face without measurements frames the nominal side only: both evaluations fail on the
// actual datum (13) and end in error status.
TEST_F(PlanePosition, AnUnmeasuredDatumEndsTheEvaluationInErrorStatus)
{
    faceA->SetProbePoints({});
    for (IGDTPosition* t : {static_cast<IGDTPosition*>(&position), static_cast<IGDTPosition*>(&composite)}) {
        ASSERT_TRUE(t->Validate()) << testing::PrintToString(Codes());
        EXPECT_FALSE(t->Evaluate());
        EXPECT_EQ(Codes().back(), 13);
        EXPECT_EQ(t->GetStatus(), 3);
    }
}

TEST_F(PlanePosition, AFaceHasNoSizeNorAxis)
{
    // Only the planar zone without modifiers fits a face; the caller must accept a planar feature.
    struct Case {
        int zone, condition;
        bool projected;
        std::vector<int> codes;
    } cases[] = {
        {0, 0, false, {48}}, {3, 0, false, {49}}, {2, 0, false, {26}}, {1, 1, false, {50}}, {1, 0, true, {130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        position.SetZoneType(c.zone);
        position.SetMaterialCondition(c.condition);
        position.SetProjectedZone(c.projected, 5.0);
        EXPECT_FALSE(position.Validate());
        EXPECT_EQ(Codes(), c.codes);
        position.SetProjectedZone(false, 0.0);
    }
    position.SetZoneType(1);
    position.SetMaterialCondition(0);
    GetErrorList()->clear();
    EXPECT_FALSE(position.Prepare(0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{129});
    EXPECT_TRUE(position.Prepare(1, 0));

    // The composite position has no projected-zone test.
    composite.SetProjectedZone(true, 5.0);
    EXPECT_TRUE(composite.Validate()) << testing::PrintToString(Codes());

    // Error 27 without a nominal plane.
    CGDTPlane bare;
    bare.SetName("BARE");
    position.SetFeature(&bare);
    EXPECT_FALSE(position.Evaluate());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(position.GetStatus(), 3);
}

// A body that fails leaves status 3, also when it wrote no status itself: a diameter zone that no
// check refused finds no zone data on a face (108). Without a tolerance the support reports 27.
TEST_F(PlanePosition, AFailedEvaluationEndsInErrorStatus)
{
    const std::pair<int, IGDTPosition*> kinds[] = {{GDTIds::PositionType, &position},
                                                   {GDTIds::CompositePositionType, &composite}};
    for (auto [type, tolerance] : kinds) {
        void* found = nullptr;
        ASSERT_TRUE(top->QueryInterface(GDTIds::SupportFor(type), &found) && found);
        auto* support = static_cast<ISupportGDTBase*>(found);
        tolerance->SetZoneType(0);
        GetErrorList()->clear();
        EXPECT_FALSE(support->Evaluate(tolerance));
        EXPECT_EQ(Codes().back(), 108);
        EXPECT_EQ(tolerance->GetStatus(), 3);

        GetErrorList()->clear();
        EXPECT_FALSE(support->Evaluate(nullptr));
        EXPECT_EQ(Codes(), std::vector<int>{27});
        EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("TOP"));
    }
}
} // namespace PlanePositionCases
