#include "DimensionFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CompoundDimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;
using namespace DimensionFakes;

namespace CompoundNominalsCases
{

namespace
{
constexpr double Degree = std::numbers::pi / 180.0;

// A countersink cone with its vertex at the origin opening up the Z axis; its first end plane
// crosses the axis at z = `mouth`, tilted by `tilt` about Y, its second lies at z = `floor`.
std::unique_ptr<FakeCone> Sink(double angle, double mouth, double floor = 0.5, double tilt = 0.0)
{
    auto cone = std::make_unique<FakeCone>(CCone(CPoint(), CVector(0, 0, 1), angle),
                                           CPlane(CPoint(0, 0, mouth), CVector(std::sin(tilt), 0, std::cos(tilt))),
                                           CPlane(CPoint(0, 0, floor), CVector(0, 0, 1)));
    cone->SetName("CONE");
    return cone;
}

// A drilled hole under the countersink.
std::unique_ptr<CGDTCylinder> Drill(double radius)
{
    auto drill = std::make_unique<CGDTCylinder>();
    drill->SetName("DRILL");
    drill->SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), radius));
    return drill;
}

struct Countersink {
    std::unique_ptr<FakeCone> cone;
    std::unique_ptr<CGDTCylinder> drill;
    std::unique_ptr<FakeCompound> hole;
};

Countersink Hole(double angle, double mouth, double drillRadius = 2.0)
{
    Countersink sink{Sink(angle, mouth), Drill(drillRadius), nullptr};
    sink.hole = std::make_unique<FakeCompound>(nullptr, std::vector<IGDTObject*>{sink.drill.get(), sink.cone.get()});
    sink.hole->SetName("HOLE");
    return sink;
}
} // namespace

// The diameter where the cone meets its first end plane, narrowed by the plane's tilt.
TEST(CountersinkNominals, TheDiameterInTheFirstEndPlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        double tilt;
        double diameter;
    } rows[] = {{0.0, 10.0},
                {10.0 * Degree, 10.0 * std::cos(10 * Degree) / (std::cos(10 * Degree) + std::sin(10 * Degree))}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tilt);
        auto cone = Sink(90.0 * Degree, 5.0, 0.5, row.tilt);
        FakeCompound hole(nullptr, {cone.get()});
        CGDTCounterSinkDiameter diameter;
        diameter.SetToleranceOnly(-0.1, 0.1);
        diameter.SetFeature(&hole);
        diameter.SetReferenceFeature(cone.get());
        double nominal = 0.0;
        ASSERT_TRUE(diameter.ComputeNominal(&nominal)) << testing::PrintToString(Codes());
        EXPECT_NEAR(nominal, row.diameter, 1e-12);
    }
    EXPECT_NEAR(rows[1].diameter, 8.50, 0.005);

    // An end plane along the axis gives no crossing.
    FakeCone along(CCone(CPoint(), CVector(0, 0, 1), 90 * Degree), CPlane(CPoint(1, 0, 0), CVector(1, 0, 0)),
                   CPlane(CPoint(), CVector(0, 0, 1)));
    FakeCompound hole(nullptr, {&along});
    CGDTCounterSinkDiameter diameter;
    diameter.SetName("CSD");
    diameter.SetToleranceOnly(-0.1, 0.1);
    diameter.SetFeature(&hole);
    diameter.SetReferenceFeature(&along);
    double nominal = -1.0;
    EXPECT_FALSE(diameter.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{105});
    EXPECT_EQ(nominal, -1.0);
}

// The countersink angle needs a compound feature, a reference and a cone as that reference.
TEST(CountersinkNominals, TheAngleAndItsReference)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Countersink sink = Hole(82.0 * Degree, 5.0);
    CGDTCounterSinkAngle angle;
    angle.SetName("CSA");
    angle.SetToleranceOnly(-Degree, Degree);
    double nominal = -1.0;
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{121});

    angle.SetFeature(sink.hole.get());
    GetErrorList()->clear();
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{106});

    angle.SetReferenceFeature(sink.drill.get());
    GetErrorList()->clear();
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    ASSERT_EQ(Codes(), std::vector<int>{20});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("HOLE"), std::string::npos);

    // Not a compound feature: the cone alone.
    angle.SetFeature(sink.cone.get());
    angle.SetReferenceFeature(sink.cone.get());
    GetErrorList()->clear();
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{106});

    angle.SetFeature(sink.hole.get());
    ASSERT_TRUE(angle.ComputeNominal(&nominal));
    EXPECT_DOUBLE_EQ(nominal, 82.0 * Degree);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 81.0 * Degree);
    EXPECT_DOUBLE_EQ(upper, 83.0 * Degree);
}

// The slant length between the end planes chooses the angular general tolerance; 1 when an end
// plane does not cross the axis.
TEST(CountersinkNominals, TheLegLength)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto cone = Sink(90.0 * Degree, 3.0, 1.0);
    FakeCompound hole(nullptr, {cone.get()});
    CGDTCounterSinkAngle angle;
    angle.SetFeature(&hole);
    angle.SetReferenceFeature(cone.get());
    double length = 0.0;
    ASSERT_TRUE(angle.GetNominalLegLength(length));
    EXPECT_NEAR(length, 2.0 / std::cos(45.0 * Degree), 1e-12);

    FakeCone along(CCone(CPoint(), CVector(0, 0, 1), 90 * Degree), CPlane(CPoint(0, 0, 3), CVector(0, 0, 1)),
                   CPlane(CPoint(1, 0, 0), CVector(1, 0, 0)));
    FakeCompound tilted(nullptr, {&along});
    angle.SetFeature(&tilted);
    angle.SetReferenceFeature(&along);
    ASSERT_TRUE(angle.GetNominalLegLength(length));
    EXPECT_EQ(length, 1.0);

    // Type 8 takes the angular tolerance for that length: medium class, up to 10 long, 1 degree;
    // a leg of 40 takes 30 minutes.
    CGDTBlockTolerances general;
    general.SetMode(1);
    general.SetClass(1);
    auto longCone = Sink(90.0 * Degree, 40.0 * std::cos(45.0 * Degree) + 1.0, 1.0);
    FakeCompound deep(nullptr, {longCone.get()});
    angle.SetFeature(&deep);
    angle.SetReferenceFeature(longCone.get());
    angle.SetBlockTolerances(&general);
    angle.SetNominal(90.0 * Degree);
    angle.SetDimensionType(8);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(upper - 90.0 * Degree, 0.5 * Degree, 1e-9);
}

// In a pattern each member's component at the reference's position stands for the reference;
// a member whose component there is no cone gives 0.
TEST(CountersinkNominals, PatternMembersByComponentPosition)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Countersink a = Hole(90.0 * Degree, 5.0), b = Hole(90.0 * Degree, 5.000004), c = Hole(90.0 * Degree, 5.00002);
    CGDTPattern pattern;
    pattern.SetName("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({a.hole.get(), b.hole.get()}));
    CGDTCounterSinkDiameter diameter;
    diameter.SetToleranceOnly(-0.1, 0.1);
    diameter.SetFeature(&pattern);
    diameter.SetReferenceFeature(a.cone.get());
    double nominal = -1.0;
    ASSERT_TRUE(diameter.ComputeNominal(&nominal)) << testing::PrintToString(Codes());
    EXPECT_NEAR(nominal, 10.0, 1e-12);
    ASSERT_TRUE(pattern.SetSubFeatures({a.hole.get(), b.hole.get(), c.hole.get()}));
    nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(diameter.ComputeNominal(&nominal)) << "the third is 0.00004 wider";
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(nominal, -1.0);

    // A reference that is not in the first member fails without a message.
    CGDTCounterSinkAngle angle;
    angle.SetToleranceOnly(-Degree, Degree);
    angle.SetFeature(&pattern);
    angle.SetReferenceFeature(c.cone.get());
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    EXPECT_TRUE(Codes().empty());
    // The drills stand at the reference's position: no cone, an angle of 0.
    angle.SetReferenceFeature(a.drill.get());
    ASSERT_TRUE(angle.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, 0.0);
    angle.SetReferenceFeature(a.cone.get());
    ASSERT_TRUE(angle.ComputeNominal(&nominal));
    EXPECT_DOUBLE_EQ(nominal, 90.0 * Degree);
    // Without a reference the pattern leaves the value alone.
    angle.SetReferenceFeature(nullptr);
    nominal = -1.0;
    ASSERT_TRUE(angle.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, -1.0);

    // A member that is not a compound feature: error 20 naming the pattern.
    CGDTCylinder bore;
    bore.SetName("BORE");
    CGDTCylinder other;
    CGDTPattern bores;
    bores.SetName("BORES");
    ASSERT_TRUE(bores.SetSubFeatures({&bore, &other}));
    angle.SetFeature(&bores);
    angle.SetReferenceFeature(&bore);
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    ASSERT_EQ(Codes(), std::vector<int>{20});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("BORES"), std::string::npos);
}

// A counterbore is the size of its reference component; in a pattern a member whose component
// there has no size counts as 0.
TEST(CounterBoreNominal, TheSizeOfTheReferenceComponent)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Countersink a = Hole(90.0 * Degree, 5.0, 3.0), b = Hole(90.0 * Degree, 5.0, 3.0);
    CGDTCounterBore counterBore;
    counterBore.SetName("CB");
    counterBore.SetToleranceOnly(-0.05, 0.05);
    counterBore.SetFeature(a.hole.get());
    counterBore.SetReferenceFeature(a.drill.get());
    double nominal = 0.0;
    ASSERT_TRUE(counterBore.ComputeNominal(&nominal)) << testing::PrintToString(Codes());
    EXPECT_DOUBLE_EQ(nominal, 6.0);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(SizeToleranceOf(&counterBore)->GetSizeLimits(lower, upper, true, 8.0));
    EXPECT_DOUBLE_EQ(lower, 7.95);

    // The cone gives no size.
    counterBore.SetReferenceFeature(a.cone.get());
    EXPECT_FALSE(counterBore.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{20});

    CGDTPattern pattern;
    ASSERT_TRUE(pattern.SetSubFeatures({a.hole.get(), b.hole.get()}));
    counterBore.SetFeature(&pattern);
    nominal = -1.0;
    ASSERT_TRUE(counterBore.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, 0.0);
    counterBore.SetReferenceFeature(a.drill.get());
    ASSERT_TRUE(counterBore.ComputeNominal(&nominal));
    EXPECT_DOUBLE_EQ(nominal, 6.0);

    // A member without a component list takes no part.
    FakeCompound bare(nullptr, {}, false);
    ASSERT_TRUE(pattern.SetSubFeatures({a.hole.get(), &bare, b.hole.get()}));
    ASSERT_TRUE(counterBore.ComputeNominal(&nominal));
    EXPECT_DOUBLE_EQ(nominal, 6.0);

    // Every member's size is asked for, the last answer decides: two drills without a nominal
    // report both, and the nominal stays untouched.
    Countersink c = Hole(90.0 * Degree, 5.0, 0.0), d = Hole(90.0 * Degree, 5.0, 0.0);
    ASSERT_TRUE(pattern.SetSubFeatures({c.hole.get(), d.hole.get()}));
    counterBore.SetReferenceFeature(c.drill.get());
    nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(counterBore.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), (std::vector<int>{9, 9}));
    EXPECT_EQ(nominal, -1.0);
}
} // namespace CompoundNominalsCases
