#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace CylinderReductionsCases
{

// A compound reduces a cylinder to its axis line, or to the middle of the axis between the
// bounding planes (the nominal planes standing in for unset actual ones).
TEST(CylinderReductions, ToTheAxisAndItsMiddle)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder bore, compound;
    bore.SetName("BORE");
    bore.SetNominalCylinder(CCylinder(CPoint(1, 2, 0), CVector(0, 0, 1), 5.0));
    bore.SetActualCylinder(CCylinder(CPoint(1.1, 2, 0), CVector(0, 0, 2), 5.01));
    bore.SetNominalBoundingPlane1(CPlane(CPoint(0, 0, 4), CVector(0, 0, 1)));
    bore.SetNominalBoundingPlane2(CPlane(CPoint(0, 0, 10), CVector(0, 0, -1)));

    CLine line;
    ASSERT_TRUE(compound.ReduceToLine(0, &bore, 0, line));
    EXPECT_NEAR(line.DistanceTo(CPoint(1, 2, 50)), 0.0, 1e-12);
    ASSERT_TRUE(compound.ReduceToLine(1, &bore, 1, line));
    EXPECT_NEAR(line.DistanceTo(CPoint(1.1, 2, 50)), 0.0, 1e-12);

    CPoint point;
    CUnitVector direction;
    ASSERT_TRUE(compound.ReduceToPoint(0, &bore, 0, point, direction));
    EXPECT_NEAR(point.DistanceTo(CPoint(1, 2, 7)), 0.0, 1e-12);
    EXPECT_NEAR(direction.GetZ(), 1.0, 1e-12);
    ASSERT_TRUE(compound.ReduceToPoint(1, &bore, 1, point, direction));
    EXPECT_NEAR(point.DistanceTo(CPoint(1.1, 2, 7)), 0.0, 1e-12);
    bore.SetActualBoundingPlane1(CPlane(CPoint(0, 0, 3), CVector(0, 0, 1)));
    bore.SetActualBoundingPlane2(CPlane(CPoint(0, 0, 9), CVector(0, 0, 1)));
    ASSERT_TRUE(compound.ReduceToPoint(1, &bore, 1, point, direction));
    EXPECT_NEAR(point.DistanceTo(CPoint(1.1, 2, 6)), 0.0, 1e-12);

    // Without bounding planes there is no middle; without a nominal cylinder no nominal line.
    CGDTCylinder open;
    open.SetName("OPEN");
    open.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    EXPECT_FALSE(compound.ReduceToPoint(0, &open, 0, point, direction));
    EXPECT_EQ(Codes(), std::vector<int>{9});
    GetErrorList()->clear();
    CGDTCylinder bare;
    EXPECT_FALSE(compound.ReduceToLine(0, &bare, 0, line));
    EXPECT_EQ(Codes(), std::vector<int>{9});
    // A plane across the axis is needed: one along it is never met.
    bore.SetNominalBoundingPlane2(CPlane(CPoint(), CVector(1, 0, 0)));
    EXPECT_FALSE(bore.GetNominalPoint(point, direction));
}

// The segment a cylinder occupies on its axis: the outermost measured points, the bounding planes
// when asked for (the actual ones first), or the axis point alone.
TEST(CylinderReductions, TheAxisSegment)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const CPlane nominalLow(CPoint(0, 0, 1), CVector(0, 0, 1)), nominalHigh(CPoint(0, 0, 11), CVector(0, 0, 1));
    const CPlane actualLow(CPoint(0, 0, 2), CVector(0, 0, 1)), actualHigh(CPoint(0, 0, 12), CVector(0, 0, 1));
    struct Case
    {
        const char* what;
        bool points, useFlag, actualPlanes, nominalPlanes;
        double z1, z2;
    } cases[] = {
        {"points", true, false, true, true, 9.0, 3.0},
        {"flag, actual planes", true, true, true, true, 2.0, 12.0},
        {"flag, nominal planes", true, true, false, true, 1.0, 11.0},
        {"flag, no planes", true, true, false, false, 9.0, 3.0},
        {"no points, actual planes", false, false, true, false, 2.0, 12.0},
        {"nothing", false, false, false, false, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        CGDTCylinder bore;
        bore.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
        bore.SetActualCylinder(CCylinder(CPoint(0.1, 0, 0.5), CVector(0, 0, 1), 5.0));
        if (c.points)
            bore.SetComparisonPoints({CCompPt(CPoint(5.1, 0, 4), CVector(1, 0, 0), CPoint(5, 0, 4), CVector(1, 0, 0)),
                                      CCompPt(CPoint(-4.9, 0, 9), CVector(-1, 0, 0), CPoint(-5, 0, 9), CVector(-1, 0, 0)),
                                      CCompPt(CPoint(0.1, 5, 3), CVector(0, 1, 0), CPoint(0, 5, 3), CVector(0, 1, 0))});
        bore.SetUseBoundingPlanes(c.useFlag);
        if (c.actualPlanes) {
            bore.SetActualBoundingPlane1(actualLow);
            bore.SetActualBoundingPlane2(actualHigh);
        }
        if (c.nominalPlanes) {
            bore.SetNominalBoundingPlane1(nominalLow);
            bore.SetNominalBoundingPlane2(nominalHigh);
        }
        CPoint p1, p2;
        ISupportDatumLine& datum = bore;
        ASSERT_TRUE(datum.GetAxisEndPoints(p1, p2)) << c.what;
        EXPECT_NEAR(p1.DistanceTo(CPoint(0.1, 0, c.z1)), 0.0, 1e-12) << c.what;
        EXPECT_NEAR(p2.DistanceTo(CPoint(0.1, 0, c.z2)), 0.0, 1e-12) << c.what;
        std::vector<CPoint> constructed;
        ASSERT_TRUE(bore.ConstructPoints(true, constructed)) << c.what;
        ASSERT_EQ(constructed.size(), 2u);
        EXPECT_NEAR(constructed[0].GetZ(), c.z1, 1e-12) << c.what;
    }

    // A projected zone starts where the axis leaves the first bounding plane and runs its height
    // beyond, away from the second; without planes it starts at the first measured end.
    CGDTCylinder bore;
    bore.SetActualCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    bore.SetComparisonPoints({CCompPt(CPoint(5, 0, 4), CVector(1, 0, 0), CPoint(5, 0, 4), CVector(1, 0, 0)),
                              CCompPt(CPoint(-5, 0, 9), CVector(-1, 0, 0), CPoint(-5, 0, 9), CVector(-1, 0, 0))});
    CPoint z1, z2;
    ASSERT_TRUE(bore.GetAxisSegment(true, 30.0, z1, z2));
    EXPECT_NEAR(z1.GetZ(), 39.0, 1e-12);
    EXPECT_NEAR(z2.GetZ(), 9.0, 1e-12);
    bore.SetNominalBoundingPlane1(nominalLow);
    bore.SetNominalBoundingPlane2(nominalHigh);
    ASSERT_TRUE(bore.GetAxisSegment(true, 30.0, z1, z2));
    EXPECT_NEAR(z1.GetZ(), -29.0, 1e-12);
    EXPECT_NEAR(z2.GetZ(), 1.0, 1e-12);
    ASSERT_TRUE(bore.GetAxisSegment(false, 30.0, z1, z2));
    EXPECT_NEAR(z1.GetZ(), 9.0, 1e-12);
    EXPECT_NEAR(z2.GetZ(), 4.0, 1e-12);

    // The nominal cylinder's segment needs a fitted feature, and takes the nominal axis.
    CGDTCylinder pin;
    pin.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    pin.SetNominalBoundingPlane1(nominalLow);
    pin.SetNominalBoundingPlane2(nominalHigh);
    CPoint p1, p2;
    EXPECT_FALSE(pin.GetAxisExtent(pin.GetNominalCylinder(), true, p1, p2));
    pin.SetActualCylinder(CCylinder(CPoint(0.2, 0, 0), CVector(0, 0, 1), 5.0));
    ASSERT_TRUE(pin.GetAxisExtent(pin.GetNominalCylinder(), true, p1, p2));
    EXPECT_NEAR(p1.DistanceTo(CPoint(0, 0, 1)), 0.0, 1e-12);
    EXPECT_NEAR(p2.DistanceTo(CPoint(0, 0, 11)), 0.0, 1e-12);
}
} // namespace CylinderReductionsCases
