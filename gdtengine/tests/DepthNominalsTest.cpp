#include "DimensionFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ExtrudeFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DepthTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;
using namespace DimensionFakes;

namespace DepthNominalsCases
{

namespace
{
constexpr double Degree = std::numbers::pi / 180.0;

std::unique_ptr<CGDTPlane> Face(const char* name, double z)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(1, 2, z), CVector(0, 0, 1)));
    return face;
}

// A bore of `radius` entering the plane z = 0 at the origin, its axis tilted by `tilt` from Z.
std::unique_ptr<CGDTCylinder> TiltedBore(double radius, double tilt)
{
    auto bore = std::make_unique<CGDTCylinder>();
    bore->SetName("BORE");
    bore->SetNominalCylinder(CCylinder(CPoint(), CVector(std::sin(tilt), 0, std::cos(tilt)), radius));
    return bore;
}

double NominalDepth(CGDTDepth& depth, IGDTFeature& feature)
{
    depth.SetToleranceOnly(-0.1, 0.1);
    depth.SetFeature(&feature);
    double nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_TRUE(depth.ComputeNominal(&nominal)) << testing::PrintToString(Codes());
    return nominal;
}
} // namespace

// From the compound's entry to the reference: the widest bore's rim where it leaves the base
// plane, or the base plane's point without a bore; a point base enters at its point.
TEST(DepthNominals, CompoundFromItsEntryToTheReference)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto top = Face("TOP", 0.0), floor = Face("FLOOR", -20.0);
    auto narrow = TiltedBore(1.0, 30.0 * Degree), wide = TiltedBore(3.0, 30.0 * Degree);
    FakeCompound hole(top.get(), {narrow.get(), wide.get(), floor.get()});
    CGDTDepth depth;
    depth.SetReferenceFeature(floor.get());
    EXPECT_NEAR(NominalDepth(depth, hole), 20.0 + 3.0 * std::tan(30.0 * Degree), 1e-12);

    FakeCompound plain(top.get(), {floor.get()});
    EXPECT_NEAR(NominalDepth(depth, plain), 20.0, 1e-12);

    CGDTPoint mouth;
    mouth.SetNominalPoint(CPoint(0, 0, 3.5));
    mouth.SetNominalVector(CUnitVector(0, 0, 1));
    FakeCompound fromPoint(&mouth, {floor.get()});
    EXPECT_NEAR(NominalDepth(depth, fromPoint), 23.5, 1e-12);

    // To a reference bore: its second end plane, or its first plus its given depth when asked.
    auto blind = std::make_unique<CGDTCylinder>();
    blind->SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 1.0));
    blind->SetNominalBoundingPlane1(CPlane(CPoint(0, 0, -5), CVector(0, 0, 1)));
    blind->SetNominalBoundingPlane2(CPlane(CPoint(0, 0, -12), CVector(0, 0, 1)));
    blind->SetDepthGiven(true);
    blind->SetDepth(4.0);
    FakeCompound stepped(top.get(), {blind.get()});
    depth.SetReferenceFeature(blind.get());
    EXPECT_NEAR(NominalDepth(depth, stepped), 12.0, 1e-12);
    depth.SetUseFeatureDepth(true);
    EXPECT_NEAR(NominalDepth(depth, stepped), 9.0, 1e-12);
}

// What a compound depth cannot use is error 105; a compound without a reference is no compound
// depth.
TEST(DepthNominals, CompoundRefusals)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto top = Face("TOP", 0.0), floor = Face("FLOOR", -20.0);
    FakeCompound noBase(nullptr, {floor.get()});
    FakeCompound hole(top.get(), {floor.get()});
    CGDTPoint point;
    struct Row {
        IGDTFeature* compound;
        IGDTFeature* reference;
    } rows[] = {{&noBase, floor.get()}, {&hole, nullptr}, {&hole, &point}};
    for (const Row& row : rows) {
        CGDTDepth depth;
        depth.SetName("D1");
        depth.SetToleranceOnly(-0.1, 0.1);
        depth.SetFeature(row.compound);
        depth.SetReferenceFeature(row.reference);
        double nominal = -1.0;
        GetErrorList()->clear();
        EXPECT_FALSE(depth.ComputeNominal(&nominal));
        EXPECT_EQ(Codes(), std::vector<int>{105});
        EXPECT_EQ(nominal, -1.0);
    }
}

// A slot or a cone between its end planes; the own-depth kinds give theirs.
TEST(DepthNominals, SlotsConesAndOwnDepths)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const CPlane mouth(CPoint(0, 0, 0), CVector(0, 0, 1)), bottom(CPoint(0, 0, -7), CVector(0, 0, 1));
    FakeSlot slot(CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20.0, 6.0), mouth, bottom);
    FakeCone cone(CCone(CPoint(0, 0, 3), CVector(0, 0, -1), 90.0 * Degree), mouth, bottom);
    CGDTDepth depth;
    EXPECT_NEAR(NominalDepth(depth, slot), 7.0, 1e-12);
    EXPECT_NEAR(NominalDepth(depth, cone), 7.0, 1e-12);
    // The kinds that know their own depth, each ending 4.5 below the top face.
    auto top = Face("TOP", 0.0), floor = Face("FLOOR", -4.5);
    const CPlane end(CPoint(0, 0, -4.5), CVector(0, 0, 1));
    CGDTExtrude extrude;
    extrude.SetReferenceFeature(top.get());
    extrude.SetEndFeature(floor.get());
    CGDTNotch notch;
    notch.SetReferenceFeature(top.get());
    notch.SetNominalEndPlane(end);
    CGDTCompoundNotch compound;
    compound.SetReferenceFeature(top.get());
    compound.SetDepthFeature(floor.get());
    CGDTCompoundClosedSlot3D closed;
    closed.SetReferenceFeature(top.get());
    closed.SetNominalFirstBoundPlane(end);
    for (IGDTFeature* own : std::initializer_list<IGDTFeature*>{&extrude, &notch, &compound, &closed})
        EXPECT_NEAR(NominalDepth(depth, *own), 4.5, 1e-12) << own->GetTypeId();
    // A notch without its reference face has no depth.
    CGDTNotch unknown;
    unknown.SetName("NOTCH");
    depth.SetFeature(&unknown);
    double nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, -1.0);
    EXPECT_EQ(Codes(), std::vector<int>{106});

    FakeSlot flat(CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 0.0, 6.0), mouth, bottom);
    depth.SetFeature(&flat);
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{105});
}

// Pattern members that are compound features reach the reference through its position in the
// first member; their depths must agree within 0.00001.
TEST(DepthNominals, PatternsOfCompoundFeatures)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto top = Face("TOP", 0.0), floor1 = Face("F1", -10.0), floor2 = Face("F2", -10.000004),
         floor3 = Face("F3", -10.00002);
    FakeCompound first(top.get(), {floor1.get()}), second(top.get(), {floor2.get()}), third(top.get(), {floor3.get()});
    CGDTPattern pattern;
    pattern.SetName("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({&first, &second}));
    CGDTDepth depth;
    depth.SetReferenceFeature(floor1.get());
    EXPECT_NEAR(NominalDepth(depth, pattern), 10.0, 1e-12);
    ASSERT_TRUE(pattern.SetSubFeatures({&first, &second, &third}));
    double nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_TRUE(Codes().empty());

    // A member whose component there is no plane or bore: 105.
    CGDTPoint point;
    FakeCompound odd(top.get(), {&point});
    ASSERT_TRUE(pattern.SetSubFeatures({&first, &odd}));
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{105});

    // A pattern of own-depth features; members of no depth kind give 20 naming the pattern.
    auto end1 = Face("END1", -3.0), end2 = Face("END2", -3.000001);
    CGDTExtrude a, b;
    a.SetReferenceFeature(top.get());
    a.SetEndFeature(end1.get());
    b.SetReferenceFeature(top.get());
    b.SetEndFeature(end2.get());
    ASSERT_TRUE(pattern.SetSubFeatures({&a, &b}));
    depth.SetReferenceFeature(nullptr);
    EXPECT_EQ(NominalDepth(depth, pattern), 3.0);
    CGDTPoint p1, p2;
    ASSERT_TRUE(pattern.SetSubFeatures({&p1, &p2}));
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{20});
}
} // namespace DepthNominalsCases
