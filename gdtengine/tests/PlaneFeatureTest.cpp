#include "ReportedErrors.h"

#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace GDTAnalysis;

namespace
{

// Probe-ball centres for surface points (u, v) of the plane through `origin` spanned by `du`, `dv`:
// each centre lies `radius` off the surface along `normal`, the side the probe came from.
std::vector<CProbePoint> Probes(const CPoint& origin, const CVector& du, const CVector& dv, const CVector& normal,
                                const std::vector<std::pair<double, double>>& uv, double radius)
{
    std::vector<CProbePoint> probes;
    for (auto [u, v] : uv)
    {
        const CPoint surface = origin + du * u + dv * v;
        probes.emplace_back(surface + normal * radius, normal, radius);
    }
    return probes;
}

std::vector<std::pair<double, double>> Grid(double length, double width, int n = 5)
{
    std::vector<std::pair<double, double>> uv;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            uv.emplace_back(length * i / (n - 1), width * j / (n - 1));
    return uv;
}

class PlaneFeature : public ::testing::Test
{
protected:
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane plane;
};

TEST_F(PlaneFeature, CompensatedFitFindsTheTiltedSurface)
{
    // A tilted face: normal (1, 2, 5)/|.|, through (3, -1, 7), probed with a 2.5 mm ball.
    const CUnitVector n(1, 2, 5);
    const CUnitVector du(n.GetPerpendicular());
    const CUnitVector dv(n.Cross(du));
    const CPoint origin(3, -1, 7);
    plane.SetNominalPlane(CPlane(CPoint(3, -1, 6.9), CVector(0, 0, 1)));
    plane.SetProbePoints(Probes(origin, du, dv, n, Grid(40, 25), 2.5));
    plane.SetName("PLANE1");

    ASSERT_TRUE(plane.Solve());
    EXPECT_TRUE(plane.IsSolved());
    EXPECT_EQ(plane.GetFittedShape(), 4);
    const CPlane fitted = plane.GetActualPlane();
    EXPECT_NEAR(fitted.GetNormal().Dot(n), 1.0, 1e-12);
    EXPECT_NEAR(CVector(origin, fitted.GetPoint()).Dot(n), 0.0, 1e-10);
    EXPECT_NEAR(plane.GetMaximum() - plane.GetMinimum(), 0.0, 1e-10);
    EXPECT_EQ(plane.GetCount(), 25);

    // Comparison points: compensated on the face, nominal side on the nominal plane.
    for (const CCompPt& c : plane.GetComparisonPoints())
    {
        EXPECT_NEAR(CVector(origin, c.GetPoint1()).Dot(n), 0.0, 1e-10);
        EXPECT_NEAR(c.GetPoint2().GetZ(), 6.9, 1e-10);
        EXPECT_NEAR(c.GetNormal2().GetZ(), 1.0, 1e-15);
    }

    // New probe points forget the fit.
    plane.SetProbePoints({});
    EXPECT_FALSE(plane.IsSolved());
    EXPECT_TRUE(plane.GetComparisonPoints().empty());
    EXPECT_FALSE(plane.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});
}

// Strips of points on z = 0: a plane is accepted when it spreads in both directions.
TEST_F(PlaneFeature, NarrowSpreadsFallBackToLineAndPoint)
{
    struct Case
    {
        double length;
        double width;
        int shape;
    } cases[] = {
        {10, 0.5, 5},  // ratio 0.05, width not above 1: plane through the fitted line
        {30, 2, 4},    // ratio 0.067 but both above 1
        {3, 0.5, 4},   // ratio 0.17
        {5, 0.0, 5},   // a straight row
        {0.9, 0.0, 6}, // a short row: plane through the centroid
    };
    const CUnitVector nominalNormal(0.1, 0, 1);
    for (const Case& c : cases)
    {
        CGDTPlane strip;
        strip.SetNominalPlane(CPlane(CPoint(0, 0, 0), nominalNormal));
        strip.SetProbePoints(Probes(CPoint(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), CVector(0, 0, 1),
                                    Grid(c.length, c.width), 0.0));
        ASSERT_TRUE(strip.Solve()) << c.length << " x " << c.width;
        EXPECT_EQ(strip.GetFittedShape(), c.shape) << c.length << " x " << c.width;
        const CVector normal = strip.GetActualPlane().GetNormal();
        if (c.shape == 5)
        {
            // The nominal normal made perpendicular to the row (along x).
            EXPECT_NEAR(normal.GetX(), 0.0, 1e-12);
            EXPECT_NEAR(normal.GetZ(), 1.0, 1e-12);
        }
        if (c.shape == 6)
        {
            EXPECT_NEAR(normal.Dot(nominalNormal), 1.0, 1e-12);
            EXPECT_NEAR(strip.GetActualPlane().GetPointX(), 0.45, 1e-12);
        }
    }
}

TEST_F(PlaneFeature, SinglePointTangentAndOrientation)
{
    // One probe point, minimum zone requested: a plane through the compensated point; recorded as least squares.
    plane.SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    plane.SetFitType(1);
    plane.SetProbePoints({CProbePoint(CPoint(1, 2, 3), CVector(0, 0, 1), 0.5)});
    ASSERT_TRUE(plane.Solve());
    EXPECT_EQ(plane.GetFittedShape(), 6);
    EXPECT_EQ(plane.GetFitTypeUsed(), 0);
    EXPECT_NEAR(plane.GetActualPlane().GetPointZ(), 2.5, 1e-12);

    // Tangent fit on a wavy face probed from below: normals point down, so the fitted normal does,
    // and no point lies on its positive side.
    CGDTPlane tangent;
    tangent.SetFitType(3);
    std::vector<CProbePoint> probes;
    for (auto [u, v] : Grid(20, 20))
        probes.emplace_back(CPoint(u, v, 0.01 * std::sin(u + 2 * v)), CVector(0, 0, -1), 0.0);
    tangent.SetProbePoints(probes);
    ASSERT_TRUE(tangent.Solve());
    const CPlane fitted = tangent.GetActualPlane();
    EXPECT_LT(fitted.GetNormalZ(), 0.0);
    double highest = -1.0;
    for (const CProbePoint& p : probes)
        highest = std::max(highest, CVector(fitted.GetPoint(), p.GetActualPoint()).Dot(fitted.GetNormal()));
    EXPECT_NEAR(highest, 0.0, 1e-12);
}

TEST_F(PlaneFeature, UnusablePointsReportTheirDistribution)
{
    // A short row without a nominal plane or probe normals: no plane, no reference for the fallbacks.
    plane.SetName("P");
    plane.SetProbePoints({CProbePoint(CPoint(0, 0, 0), CVector(), 0.0), CProbePoint(CPoint(1, 0, 0), CVector(), 0.0),
                          CProbePoint(CPoint(2, 0, 0), CVector(), 0.0)});
    EXPECT_FALSE(plane.Solve());
    EXPECT_EQ(Codes(), (std::vector<int>{6, 7}));
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "P");

    void* out = nullptr;
    EXPECT_TRUE(plane.QueryInterface(GDTIds::MeasurePoints, &out));
    EXPECT_EQ(out, static_cast<IMeasurePoints*>(&plane));
    EXPECT_FALSE(plane.QueryInterface(GDTIds::CylinderType, &out));
}
} // namespace

TEST_F(PlaneFeature, ACopyKeepsThePlanesAndStartsWithoutAnOutline)
{
    plane.SetNominalPlane(CPlane(CPoint(1, 2, 3), CVector(0, 0, 1)));
    plane.SetActualPlane(CPlane(CPoint(1, 2, 4), CVector(0, 0, 1)));
    plane.SetBoundaryPoints({CPoint(0, 0, 3), CPoint(5, 0, 3), CPoint(5, 5, 3)}, false);
    CGDTPlane copy(plane);
    EXPECT_TRUE(copy.GetBoundaryPoints().empty());
    EXPECT_EQ(copy.GetNominalPlane().GetPoint().GetZ(), 3);
    EXPECT_EQ(copy.GetActualPlane().GetPoint().GetZ(), 4);
    EXPECT_EQ(plane.GetBoundaryPoints().size(), 3u);
}

// Every support and origin aspect of the plane is the plane: deleting through it deletes the whole
// plane, which tells the tolerance on it that it is gone.
TEST(PlaneFeatureAspects, EverySupportDeletesTheWholePlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const auto deletes = [](int id) -> std::function<void(void*)> {
        if (id == 6)
            return [](void* out) { delete static_cast<ISupportGDTDistanceBetweenOrigin*>(out); };
        if (id == 7)
            return [](void* out) { delete static_cast<ISupportGDTAngleBetweenOrigin*>(out); };
        return [](void* out) { delete static_cast<ISupportGDTBase*>(out); };
    };
    for (int id : {6, 7, 3000, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3014, 3015, 3017, 3018, 3019, 3020, 3021,
                   3022, 3023, 3024, 3032, 3034}) {
        SCOPED_TRACE(id);
        auto* plane = new CGDTPlane;
        CGDTFlatness tolerance;
        tolerance.SetFeature(plane);
        void* out = nullptr;
        ASSERT_TRUE(plane->QueryInterface(id, &out));
        deletes(id)(out);
        EXPECT_EQ(tolerance.GetFeature(), nullptr);
    }
}
