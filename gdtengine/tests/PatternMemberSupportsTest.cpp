#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/BetweenTolerances.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

using namespace GDTAnalysis;

namespace PatternMemberSupportCases
{

namespace
{
using std::numbers::pi;

// A face on z = 0 probed on a 3 by 3 grid, its middle point raised by `bump`: flatness `bump`.
std::unique_ptr<CGDTPlane> Face(const char* name, double bump)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            probes.emplace_back(CPoint(5.0 * i, 5.0 * j, (i == 1 && j == 1) ? bump : 0.0), CVector(0, 0, 1), 0.0);
    face->SetProbePoints(probes);
    return face;
}

// A plane through the origin whose normal leans `angle` from Z towards X, nominal and measured.
std::unique_ptr<CGDTPlane> Leaning(const char* name, double nominal, double actual)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(), CVector(std::sin(nominal), 0, std::cos(nominal))));
    face->SetActualPlane(CPlane(CPoint(), CVector(std::sin(actual), 0, std::cos(actual))));
    return face;
}

// A hole along Z through (x, y) of nominal diameter 8, measured at `diameter` on two rings.
std::unique_ptr<CGDTCylinder> Hole(const char* name, double x, double y, double diameter)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName(name);
    hole->SetNominalCylinder(CCylinder(CPoint(x, y, 0), CVector(0, 0, 1), 4.0));
    std::vector<CProbePoint> probes;
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 6; ++k) {
            const CVector radial(std::cos(pi * k / 3), std::sin(pi * k / 3), 0);
            probes.emplace_back(CPoint(x, y, 5.0 * ring) + radial * (diameter / 2), radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

class PatternMemberSupports : public ::testing::Test
{
protected:
    PatternMemberSupports() { pattern.SetName("Pattern"); }
    void Members(std::vector<IGDTObject*> members) { ASSERT_TRUE(pattern.SetSubFeatures(members)); }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPattern pattern;
};

TEST_F(PatternMemberSupports, FlatnessTakesTheLargestMemberValue)
{
    auto a = Face("A", 0.02), b = Face("B", 0.05);
    Members({a.get(), b.get()});
    CGDTFlatness flatness;
    flatness.SetName("FLAT");
    flatness.SetTolerance(0.04);
    flatness.SetFeature(&pattern);
    ASSERT_TRUE(flatness.Evaluate());
    EXPECT_NEAR(flatness.GetMeasuredValue(), 0.05, 1e-9);
    EXPECT_EQ(flatness.GetStatus(), 2);
    const auto results = flatness.GetResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].GetFeature(), a.get());
    EXPECT_NEAR(results[0].GetValue(), 0.02, 1e-9);
    EXPECT_EQ(results[1].GetFeature(), b.get());

    flatness.SetTolerance(0.05);
    ASSERT_TRUE(flatness.Evaluate());
    EXPECT_EQ(flatness.GetStatus(), 1);
}

TEST_F(PatternMemberSupports, AMemberWithoutTheKindIsNamed)
{
    auto face = Face("A", 0.0);
    auto hole = Hole("BORE", 0, 0, 8.0);
    Members({face.get(), hole.get()});
    CGDTFlatness flatness;
    flatness.SetName("FLAT");
    flatness.SetFeature(&pattern);
    EXPECT_FALSE(flatness.Validate());
    ASSERT_EQ(Codes(), std::vector<int>{1});
    EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("BORE"));
    // Validation failing leaves the status as it was.
    EXPECT_FALSE(flatness.Evaluate());
    EXPECT_EQ(flatness.GetStatus(), 0);

    CGDTPattern empty;
    empty.SetName("EMPTY");
    flatness.SetFeature(&empty);
    EXPECT_FALSE(flatness.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{144});
}

// The support's own evaluation stops at a member without the kind, in error, naming nobody.
TEST_F(PatternMemberSupports, EvaluatingStopsAtAMemberWithoutTheKind)
{
    auto face = Face("A", 0.0);
    auto hole = Hole("BORE", 0, 0, 8.0);
    Members({face.get(), hole.get()});
    CGDTFlatness flatness;
    flatness.SetName("FLAT");
    flatness.SetFeature(&pattern);
    void* out = nullptr;
    ASSERT_TRUE(pattern.QueryInterface(GDTIds::SupportFor(GDTIds::FlatnessType), &out));
    GetErrorList()->clear();
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(out)->Evaluate(&flatness));
    EXPECT_EQ(flatness.GetStatus(), 3);
    EXPECT_TRUE(flatness.GetResults().empty());
    EXPECT_EQ(flatness.GetMeasuredValue(), -1.0);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PatternMemberSupports, DiameterPerMemberAndOnThePitchCircle)
{
    // Three holes on a circle of radius 30, measured 8.00, 8.06 and 7.99 against 8 ± 0.05.
    auto a = Hole("H1", 30, 0, 8.00), b = Hole("H2", 30 * std::cos(2.0), 30 * std::sin(2.0), 8.06),
         c = Hole("H3", 30 * std::cos(4.0), 30 * std::sin(4.0), 7.99);
    Members({a.get(), b.get(), c.get()});
    CGDTDiameter diameter;
    diameter.SetName("DIA");
    diameter.SetPlusMinus(8.0, -0.05, 0.05);
    diameter.SetFeature(&pattern);
    ASSERT_TRUE(diameter.Evaluate());
    EXPECT_NEAR(diameter.GetMeasuredValue(), 8.06, 1e-9);
    EXPECT_EQ(diameter.GetStatus(), 2);
    ASSERT_EQ(diameter.GetResults().size(), 3u);
    EXPECT_NEAR(diameter.GetResults()[1].GetExcess(), 0.01, 1e-9);

    // On the pitch circle: one record for the pattern, the circle's diameter 60.
    diameter.SetMode(1);
    diameter.SetPlusMinus(60.0, -0.1, 0.1);
    ASSERT_TRUE(diameter.Evaluate());
    EXPECT_NEAR(diameter.GetMeasuredValue(), 60.0, 1e-9);
    EXPECT_EQ(diameter.GetStatus(), 1);
    ASSERT_EQ(diameter.GetResults().size(), 1u);
    EXPECT_EQ(diameter.GetResults()[0].GetFeature(), &pattern);
    EXPECT_NEAR(diameter.GetResults()[0].GetNominal(), 60.0, 1e-9);

    CGDTRadius radius;
    radius.SetName("RAD");
    radius.SetMode(1);
    radius.SetPlusMinus(29.9, -0.05, 0.05);
    radius.SetFeature(&pattern);
    ASSERT_TRUE(radius.Evaluate());
    EXPECT_NEAR(radius.GetMeasuredValue(), 30.0, 1e-9);
    EXPECT_EQ(radius.GetStatus(), 2);
    EXPECT_NEAR(radius.GetResults()[0].GetExcess(), 0.05, 1e-9);
}

TEST_F(PatternMemberSupports, DistanceToThePitchCircleNeedsACircularPattern)
{
    auto origin = Face("A", 0.0);
    auto a = Hole("H1", 0, 0, 8.0), b = Hole("H2", 0, 0, 8.0);
    Members({a.get(), b.get()});
    CGDTDistanceBetween distance;
    distance.SetName("DIST");
    distance.SetLimits(0, 1);
    distance.SetOriginFeature(origin.get());
    distance.SetFeature(&pattern);
    distance.SetPatternCircle(1);
    void* answer = nullptr;
    ASSERT_TRUE(pattern.QueryInterface(GDTIds::SupportFor(GDTIds::DistanceBetweenType), &answer));
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(answer)->Evaluate(&distance));
    EXPECT_EQ(distance.GetStatus(), 3);
    ASSERT_FALSE(GetErrorList()->empty());
    EXPECT_EQ(GetErrorList()->back().GetCode(), 134);
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("Pattern"));
}

TEST_F(PatternMemberSupports, AngleBetweenTakesTheWorstMember)
{
    auto origin = Leaning("A", 0.0, 0.0);
    auto first = Leaning("B1", 0.5, 0.505), second = Leaning("B2", 0.5, 0.5101);
    Members({first.get(), second.get()});
    CGDTAngleBetween angle;
    angle.SetName("ANG");
    angle.SetOriginFeature(origin.get());
    angle.SetPlusMinus(0.5, -0.01, 0.01);
    angle.SetFeature(&pattern);
    ASSERT_TRUE(angle.Evaluate());
    EXPECT_NEAR(angle.GetMeasuredValue(), 0.5101, 1e-12);
    EXPECT_EQ(angle.GetStatus(), 2);
    const auto results = angle.GetResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].GetFeature(), first.get());
    EXPECT_NEAR(results[1].GetExcess(), 0.0001, 1e-12);
}

TEST_F(PatternMemberSupports, AnglesOfAPatternsMembersMustAgree)
{
    auto origin = Leaning("A", 0.0, 0.0);
    struct Row {
        double second;
        bool agrees;
    } rows[] = {{0.785405, true}, {0.785420, false}};
    for (const Row& row : rows) {
        auto first = Leaning("B1", 0.785400, 0.785400), second = Leaning("B2", row.second, row.second);
        CGDTPattern members;
        members.SetName("HOLES");
        ASSERT_TRUE(members.SetSubFeatures({first.get(), second.get()}));
        CGDTAngleBetween angle;
        angle.SetName("ANG");
        angle.SetOriginFeature(origin.get());
        angle.SetToleranceOnly(-0.001, 0.001);
        angle.SetFeature(&members);
        double nominal = 0;
        EXPECT_EQ(angle.ComputeNominal(&nominal), row.agrees);
        if (row.agrees) {
            EXPECT_NEAR(nominal, 0.785400, 1e-12);
            continue;
        }
        ASSERT_EQ(Codes(), std::vector<int>{92});
        EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("HOLES"));
    }
}
// A point that carries composite position but not position itself.
class PointWithoutPosition : public CGDTPoint
{
public:
    bool QueryInterface(int id, void** out) override
    {
        return id != GDTIds::SupportFor(GDTIds::PositionType) && CGDTPoint::QueryInterface(id, out);
    }
};

// Composite position asks each member for the position support.
TEST_F(PatternMemberSupports, CompositePositionMembersMustCarryPosition)
{
    CGDTPoint first;
    first.SetName("P1");
    PointWithoutPosition second;
    second.SetName("P2");
    Members({&first, &second});
    CGDTCompositePosition composite;
    composite.SetName("CPOS");
    void* out = nullptr;
    ASSERT_TRUE(pattern.QueryInterface(GDTIds::SupportFor(GDTIds::CompositePositionType), &out));
    auto* support = static_cast<ISupportGDTBase*>(out);
    for (bool prepare : {false, true}) {
        GetErrorList()->clear();
        EXPECT_FALSE(prepare ? support->Prepare(&composite, 0, 0) : support->Check(&composite)) << prepare;
        ASSERT_EQ(Codes(), std::vector<int>{55}) << prepare;
        EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("P2")) << prepare;
    }
}

// The pattern's concentricity points come from every member that has the support, in member
// order; a member without it is passed over, and a pattern without members has none.
TEST_F(PatternMemberSupports, ConcentricityPointsPassOverMembersWithoutTheSupport)
{
    CGDTPoint first, second;
    first.SetActualPoint(CPoint(1, 2, 3));
    second.SetActualPoint(CPoint(4, 5, 6));
    auto face = Face("A", 0.0);
    Members({&first, face.get(), &second});
    CGDTConcentricity concentricity;
    concentricity.SetTolerance(0.1);
    CDatumEvaluator evaluator;
    std::vector<CPoint> points;
    std::vector<double> values;
    ISupportGDTConcentricity* support = ConcentricitySupportOf(&pattern);
    ASSERT_NE(support, nullptr);
    ASSERT_TRUE(support->GetEvaluationPoints(&concentricity, &evaluator, points, values));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].GetX(), 1.0);
    EXPECT_EQ(points[1].GetZ(), 6.0);
    EXPECT_EQ(values, (std::vector<double>{0.1, 0.1}));

    CGDTPattern empty;
    points.clear();
    values.clear();
    EXPECT_FALSE(ConcentricitySupportOf(&empty)->GetEvaluationPoints(&concentricity, &evaluator, points, values));
    EXPECT_TRUE(points.empty());
}

TEST_F(PatternMemberSupports, APatternAnswersTheKindsItCanCarry)
{
    // Itself, its members, its datum reduction and the supports of the kinds this engine has.
    for (int id : {0,    600,  1002, 4,    303,  3000, 3001, 3002, 3003, 3004, 3005, 3007, 3008,
                   3009, 3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020, 3021,
                   3022, 3023, 3024, 3025, 3026, 3027, 3028, 3029, 3030, 3031, 3032, 3033}) {
        void* out = nullptr;
        EXPECT_TRUE(pattern.QueryInterface(id, &out) && out) << id;
    }
    for (int id : {1, 2, 3, 5, 6, 7, 8, 300, 301, 302, 601, 602, 610, 3006, 3034}) {
        void* out = nullptr;
        EXPECT_FALSE(pattern.QueryInterface(id, &out)) << id;
    }
}

TEST_F(PatternMemberSupports, EachSupportIsItsOwnInterfaceAndAnswersForThePattern)
{
    std::set<ISupportGDTBase*> seen;
    for (int id = 3000; id <= 3033; ++id) {
        if (id == 3006)
            continue;
        void* out = nullptr;
        ASSERT_TRUE(pattern.QueryInterface(id, &out)) << id;
        auto* support = static_cast<ISupportGDTBase*>(out);
        EXPECT_TRUE(seen.insert(support).second) << id;
        EXPECT_EQ(support->GetTypeId(), GDTIds::PatternType) << id;
        void* again = nullptr;
        ASSERT_TRUE(support->QueryInterface(id, &again)) << id;
        EXPECT_EQ(again, out) << id;
        void* whole = nullptr;
        ASSERT_TRUE(support->QueryInterface(GDTIds::PatternType, &whole)) << id;
        EXPECT_EQ(static_cast<CGDTPattern*>(whole), &pattern) << id;
        EXPECT_FALSE(support->QueryInterface(3006, &whole)) << id;
    }
}
} // namespace
} // namespace PatternMemberSupportCases
