#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace
{

std::string FirstText()
{
    return GetErrorList()->empty() ? "" : GetErrorList()->front().GetText().GetBuffer();
}

class FormTolerances : public ::testing::Test
{
protected:
    FormTolerances()
    {
        plane.SetName("FACE");
        plane.SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
        cylinder.SetName("BORE");
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane plane;
    CGDTCylinder cylinder;
};

TEST_F(FormTolerances, KindsAnswerTheirOwnIdentifiersOnly)
{
    CGDTFlatness flatness;
    CGDTCylindricity cylindricity;
    CGDTCircularity circularity;
    CGDTStraightness straightness;
    struct Case {
        IGDTAnnotation* tolerance;
        int type;
    } cases[] = {{&flatness, 2000}, {&cylindricity, 2001}, {&straightness, 2012}, {&circularity, 2013}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.tolerance->GetTypeId(), c.type);
        for (int id : {0, 500, c.type}) {
            void* out = nullptr;
            EXPECT_TRUE(c.tolerance->QueryInterface(id, &out)) << c.type << " " << id;
            EXPECT_EQ(out, static_cast<void*>(c.tolerance));
        }
        for (int id : {201, 501, 502, 503, 504, 505, c.type + 1000, 2007}) {
            void* out = &id;
            EXPECT_FALSE(c.tolerance->QueryInterface(id, &out)) << c.type << " " << id;
            EXPECT_EQ(out, &id);
        }
    }
}

TEST_F(FormTolerances, ResetForgetsTheEvaluationButKeepsTheSettings)
{
    CGDTStraightness straightness;
    straightness.SetDirection(CUnitVector(0, 1, 0));
    straightness.SetSectionWidth(2.5);
    straightness.SetPerUnitLength(true);
    straightness.SetUnitLength(25);
    straightness.SetTooFewPoints(true);
    straightness.SetMeasuredValue(0.3);
    straightness.SetStatus(2);
    straightness.SetResults({CStraightnessResult(&plane, 0.3, 0.1, 0.2, CLine(), {CPoint(1, 2, 3)})});

    CGDTStraightness copy(straightness);
    EXPECT_TRUE(copy.HasTooFewPoints());
    EXPECT_EQ(copy.GetResults().size(), 1u);
    EXPECT_EQ(copy.GetResults()[0].GetFeature(), &plane);

    straightness.Reset();
    EXPECT_EQ(straightness.GetMeasuredValue(), -1.0);
    EXPECT_EQ(straightness.GetStatus(), 0);
    EXPECT_TRUE(straightness.GetResults().empty());
    EXPECT_FALSE(straightness.HasTooFewPoints());
    EXPECT_TRUE(straightness.GetDirection().IsValid());
    EXPECT_EQ(straightness.GetSectionWidth(), 2.5);
    EXPECT_TRUE(straightness.IsPerUnitLength());
    // The copy was not touched.
    EXPECT_EQ(copy.GetStatus(), 2);
    EXPECT_TRUE(copy.HasTooFewPoints());
    EXPECT_EQ(copy.GetDirection().GetY(), 1.0);

    CGDTCircularity circularity;
    EXPECT_FALSE(circularity.GetDirection().IsValid());
    EXPECT_EQ(circularity.GetSectionWidth(), 1.0);
}

TEST_F(FormTolerances, ValidationNamesTheToleranceOrTheFeature)
{
    CGDTFlatness flatness;
    flatness.SetName("FLAT1");
    EXPECT_FALSE(flatness.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{121});
    EXPECT_EQ(FirstText(), "Tolerance FLAT1 has no tolerance feature assigned.");

    flatness.SetFeature(&cylinder);
    EXPECT_FALSE(flatness.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{1});
    EXPECT_EQ(FirstText(), "BORE is an invalid feature type for flatness");

    flatness.SetFeature(&plane);
    EXPECT_TRUE(flatness.Validate());
    // Per unit area needs a length, a width and a direction.
    flatness.SetPerUnitArea(true);
    EXPECT_FALSE(flatness.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{75});
    flatness.SetUnitAreaLength(10);
    flatness.SetUnitAreaWidth(10);
    flatness.SetDirection(CUnitVector(1, 0, 0));
    EXPECT_TRUE(flatness.Validate());
    // A step that does not advance passes the check; the evaluation refuses it.
    flatness.SetUnitAreaWidthStep(0);
    EXPECT_TRUE(flatness.Validate()) << testing::PrintToString(Codes());
    std::vector<CCompPt> face;
    for (double x : {0.0, 20.0})
        for (double y : {0.0, 20.0})
            face.emplace_back(CPoint(x, y, 0), CUnitVector(0, 0, 1), CPoint(x, y, 0), CUnitVector(0, 0, 1));
    plane.SetComparisonPoints(face);
    EXPECT_FALSE(flatness.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{75});
    EXPECT_EQ(flatness.GetStatus(), 3);
}

TEST_F(FormTolerances, PlaneStraightnessChecksItsDefinition)
{
    CGDTStraightness straightness;
    straightness.SetName("STR1");
    straightness.SetFeature(&plane);
    struct Case {
        int kind;
        bool direction;
        int condition;
        bool hasMax;
        double unitLength;
        double unitStep;
        std::vector<int> codes;
    } cases[] = {
        {2, true, 0, false, 0, 100, {}},
        {2, false, 0, false, 0, 100, {62}},
        {0, true, 0, false, 0, 100, {64}},
        {2, true, 1, false, 0, 100, {63}},
        // The check's own record stays before the capped-tolerance rule's.
        {2, true, 0, true, 0, 100, {111}},
        {2, true, 1, true, 0, 100, {63}},
        {2, false, 0, true, 0, 100, {62, 111}},
        {2, true, 0, false, -1, 100, {76}},
        // A unit step that does not advance is the evaluation's to refuse.
        {2, true, 0, false, 10, 0, {}},
    };
    for (const Case& c : cases) {
        straightness.SetKind(c.kind);
        straightness.SetDirection(c.direction ? CUnitVector(1, 0, 0) : CUnitVector());
        straightness.SetMaterialCondition(c.condition);
        straightness.SetHasMaxTolerance(c.hasMax);
        straightness.SetPerUnitLength(c.unitLength != 0);
        straightness.SetUnitLength(c.unitLength);
        straightness.SetUnitLengthStep(c.unitStep);
        EXPECT_EQ(straightness.Validate(), c.codes.empty()) << c.kind << c.direction << c.condition;
        EXPECT_EQ(Codes(), c.codes) << c.kind << c.direction << c.condition;
    }

    // With the second flag set a direction along the nominal normal is refused.
    straightness.SetHasMaxTolerance(false);
    straightness.SetMaterialCondition(0);
    straightness.SetPerUnitLength(false);
    straightness.SetDirection(CUnitVector(0, 0, 1));
    EXPECT_TRUE(straightness.Prepare(0, 0));
    EXPECT_FALSE(straightness.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{62});
    straightness.SetDirection(CUnitVector(0, 1, 0));
    EXPECT_TRUE(straightness.Prepare(0, 1));
}
} // namespace
