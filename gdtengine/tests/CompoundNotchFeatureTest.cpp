#include "ReportedErrors.h"

#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace CompoundNotchFeatureCases
{

namespace
{
CPlane Face(const CPoint& point, const CVector& normal)
{
    return CPlane(point, normal);
}

// The components of a round groove 30 long and 8 wide down -Z, open towards -X: flanks at y = +-4
// facing into the groove, a bottom bore of radius 4 about x = 11, the opening face x = -15, the
// top face z = 0 and the floor z = -12.
struct Components {
    CGDTPlane first, second, opening, top, floor;
    CGDTCylinder bottom;

    Components()
    {
        const std::pair<CGDTPlane*, CPlane> faces[] = {
            {&first, Face(CPoint(0, 4, 0), CVector(0, -1, 0))},   {&second, Face(CPoint(0, -4, 0), CVector(0, 1, 0))},
            {&opening, Face(CPoint(-15, 0, 0), CVector(-1, 0, 0))}, {&top, Face(CPoint(), CVector(0, 0, 1))},
            {&floor, Face(CPoint(0, 0, -12), CVector(0, 0, 1))}};
        for (auto& [feature, plane] : faces) {
            feature->SetNominalPlane(plane);
            feature->SetActualPlane(plane);
        }
        floor.SetActualPlane(Face(CPoint(0, 0, -12.04), CVector(0, 0, 1)));
        bottom.SetNominalCylinder(CCylinder(CPoint(11, 0, 0), CVector(0, 0, 1), 4.0));
    }

    void Attach(CGDTCompoundNotch& notch)
    {
        notch.SetName("CNOTCH");
        notch.SetFirstSideFeature(&first);
        notch.SetSecondSideFeature(&second);
        notch.SetBottomFeature(&bottom);
        notch.SetOpeningFeature(&opening);
        notch.SetReferenceFeature(&top);
        notch.SetDepthFeature(&floor);
    }
};

// The measured groove: 8.06 wide, its end 0.1 further, turned by 0.001 rad; the comparison points
// of its flanks and bottom at three heights.
CNotch MeasuredGroove()
{
    const double turn = 0.001;
    return CNotch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(std::cos(turn), std::sin(turn), 0), 30.1, 8.06);
}

void MeasureComponents(Components& parts, const CNotch& groove)
{
    const CVector along = groove.GetLengthAxis(), across = CUnitVector(groove.GetNormal().Cross(groove.GetLengthAxis()));
    const double half = groove.GetWidth() / 2, reach = (groove.GetLength() - groove.GetWidth()) / 2;
    std::vector<CCompPt> first, second, bottom;
    for (double z : {-2.0, -6.0, -10.0}) {
        for (int i = 0; i <= 5; ++i) {
            const CPoint at = groove.GetCenter() + CVector(0, 0, z) + along * (-13.0 + 4.5 * i);
            first.emplace_back(at + across * half, CUnitVector(across * -1.0), at, CUnitVector(across * -1.0));
            second.emplace_back(at + across * -half, CUnitVector(across), at, CUnitVector(across));
        }
        for (int i = 1; i < 8; ++i) {
            const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 8;
            const CVector n = along * std::cos(a) + across * std::sin(a);
            const CPoint p = groove.GetCenter() + CVector(0, 0, z) + along * reach + n * half;
            bottom.emplace_back(p, CUnitVector(n * -1.0), p, CUnitVector(n * -1.0));
        }
    }
    parts.first.SetComparisonPoints(first);
    parts.second.SetComparisonPoints(second);
    parts.bottom.SetComparisonPoints(bottom);
}
} // namespace

// The nominal notch comes from the flanks, the bottom bore and the opening face: centre midway,
// closed end on the bore, open end on the opening face; flanks facing into it make it a groove.
TEST(CompoundNotchFeature, BuildsItsNominalFromTheComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    notch.SetInternal(false);
    ASSERT_TRUE(notch.ComputeFromComponents(0)) << testing::PrintToString(Codes());
    const CNotch nominal = notch.GetNominalNotch();
    EXPECT_EQ(nominal.GetShape(), 0);
    EXPECT_NEAR(nominal.GetCenter().DistanceTo(CPoint()), 0.0, 1e-12);
    EXPECT_NEAR(nominal.GetLength(), 30.0, 1e-12);
    EXPECT_NEAR(nominal.GetWidth(), 8.0, 1e-12);
    EXPECT_NEAR(CVector(nominal.GetLengthAxis()).Dot(CVector(1, 0, 0)), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(CVector(nominal.GetNormal()).Dot(CVector(0, 0, 1))), 1.0, 1e-12);
    EXPECT_TRUE(notch.IsInternal());

    // A flat bottom makes a square notch; flanks facing away make a boss.
    parts.floor.SetNominalPlane(Face(CPoint(15, 0, 0), CVector(1, 0, 0)));
    parts.first.SetNominalPlane(Face(CPoint(0, 4, 0), CVector(0, 1, 0)));
    parts.second.SetNominalPlane(Face(CPoint(0, -4, 0), CVector(0, -1, 0)));
    notch.SetBottomFeature(&parts.floor);
    ASSERT_TRUE(notch.ComputeFromComponents(0)) << testing::PrintToString(Codes());
    EXPECT_EQ(notch.GetNominalNotch().GetShape(), 1);
    EXPECT_NEAR(notch.GetNominalNotch().GetLength(), 30.0, 1e-12);
    EXPECT_FALSE(notch.IsInternal());

    // Coincident flanks leave no width; a missing opening face is reported.
    parts.second.SetNominalPlane(Face(CPoint(0, 4, 0), CVector(0, 1, 0)));
    EXPECT_FALSE(notch.ComputeFromComponents(0));
    notch.SetOpeningFeature(nullptr);
    EXPECT_FALSE(notch.ComputeFromComponents(0));
    EXPECT_EQ(Codes(), std::vector<int>{8});
}

// Solving fits the notch to the flanks' and bottom's comparison points; the opening, reference
// and depth features add none.
TEST(CompoundNotchFeature, SolvesFromTheComponentsPoints)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    ASSERT_TRUE(notch.ComputeFromComponents(0)) << testing::PrintToString(Codes());
    EXPECT_FALSE(notch.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});

    const CNotch groove = MeasuredGroove();
    MeasureComponents(parts, groove);
    parts.top.SetComparisonPoints({CCompPt(CPoint(50, 50, 0), CUnitVector(0, 0, 1), CPoint(), CUnitVector(0, 0, 1))});
    notch.SetFitMethod(2);
    ASSERT_TRUE(notch.ComputeFromComponents(1)) << testing::PrintToString(Codes());
    const CNotch actual = notch.GetActualNotch();
    EXPECT_NEAR(actual.GetWidth(), 8.06, 1e-7);
    EXPECT_NEAR(actual.GetLength(), 30.1, 1e-7);
    EXPECT_NEAR(CVector(actual.GetLengthAxis()).Dot(CVector(groove.GetLengthAxis())), 1.0, 1e-12);
    EXPECT_NEAR(notch.GetMaximum(), 0.0, 1e-7);
    EXPECT_EQ(notch.GetFitStatus(), 10);
    EXPECT_EQ(notch.GetAppliedFitMethod(), 2);
    // The fit itself: without points an invalid notch and status 0, still true.
    CNotch unfitted = actual;
    int status = -1;
    EXPECT_TRUE(notch.FitLeastSquares({}, 2, unfitted, status));
    EXPECT_FALSE(unfitted.IsValid());
    EXPECT_EQ(status, 0);

    CGDTWidth width;
    width.SetLimits(7.95, 8.05);
    width.SetFeature(&notch);
    ASSERT_TRUE(width.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(width.GetStatus(), 2);
    EXPECT_NEAR(width.GetMeasuredValue(), 8.06, 1e-7);

    // A profile judges one zone per gathered point: the top face's point is none of them.
    CGDTSurfaceProfile surface;
    surface.SetTolerance(0.2);
    surface.SetUpperBoundary(0.1);
    surface.SetFeature(&notch);
    ASSERT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(surface.GetResults().size(), 3u * (6 + 6 + 7));
    int count = -1;
    EXPECT_TRUE(notch.GetProfilePointCount(0, count));
    EXPECT_EQ(count, 3 * (6 + 6 + 7));

    // The gathered points' extent along the axis (the normal), farthest first, both on the axis.
    CPoint farthest, nearest;
    ASSERT_TRUE(notch.GetMeasuredAxisExtent(actual, farthest, nearest));
    const CVector axis = actual.GetNormal();
    EXPECT_GE(CVector(nearest, farthest).Dot(axis), 0.0);
    for (const CPoint& end : {farthest, nearest}) {
        const CVector off(actual.GetCenter(), end);
        EXPECT_NEAR((off + axis * -off.Dot(axis)).Length(), 0.0, 1e-9);
    }

    EXPECT_TRUE(notch.Reset());
    EXPECT_FALSE(notch.IsSolved());
    EXPECT_EQ(notch.GetFitMethod(), 2);
    EXPECT_EQ(notch.GetFitStatus(), 0);
    EXPECT_EQ(notch.GetFirstSideFeature(), &parts.first);
    notch.SetNominalNotch(CNotch());
    EXPECT_TRUE(notch.GetProfilePointCount(0, count));
    EXPECT_EQ(count, 0) << "no count without a valid nominal notch";
}

// Position and parallelism to datum B (the plane y = 0) judge the centre plane of the fitted
// notch at the ends of the gathered points: turned by 0.001 rad over its 30.1 length.
TEST(CompoundNotchFeature, PositionAndParallelismOfTheCentrePlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    ASSERT_TRUE(notch.ComputeFromComponents(0));
    MeasureComponents(parts, MeasuredGroove());
    ASSERT_TRUE(notch.Solve());
    CGDTPlane faceB;
    faceB.SetNominalPlane(Face(CPoint(), CVector(0, 1, 0)));
    faceB.SetActualPlane(Face(CPoint(), CVector(0, 1, 0)));
    CGDTDatum labelB;
    labelB.SetLabel("B");
    labelB.SetFeature(&faceB);
    const double turned = 30.1 * std::sin(0.001);

    CGDTPosition position;
    position.SetName("POS");
    position.SetZoneType(1);
    position.SetZoneDirection(CVector(0, 1, 0));
    position.SetTolerance(0.05);
    position.SetPrimaryDatums({&labelB}, {0});
    position.SetFeature(&notch);
    ASSERT_TRUE(position.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), turned, 1e-6);

    CGDTParallelism parallelism;
    parallelism.SetName("PAR");
    parallelism.SetZoneType(1);
    parallelism.SetTolerance(0.02);
    parallelism.SetPrimaryDatums({&labelB}, {0});
    parallelism.SetFeature(&notch);
    ASSERT_TRUE(parallelism.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), turned, 1e-6);
    EXPECT_EQ(parallelism.GetStatus(), 2);

    // The measured axis lies on the datum plane: its ends are symmetric to it.
    CGDTSymmetry symmetry;
    symmetry.SetName("SYM");
    symmetry.SetTolerance(0.01);
    symmetry.SetZoneDirection(CUnitVector(0, 1, 0));
    symmetry.SetPrimaryDatums({&labelB}, {0});
    symmetry.SetFeature(&notch);
    ASSERT_TRUE(symmetry.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 0.0, 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 1);
}

// The depth runs from the reference face to the depth face along the depth face's normal.
TEST(CompoundNotchFeature, DepthBetweenTheReferenceAndTheDepthFeature)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    ASSERT_TRUE(notch.ComputeFromComponents(0));
    MeasureComponents(parts, MeasuredGroove());

    CGDTDepth depth;
    depth.SetName("DEPTH");
    depth.SetToleranceOnly(-0.03, 0.03);
    depth.SetFeature(&notch);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    EXPECT_NEAR(lower, 12.0 - 0.03, 1e-12);
    void* support = nullptr;
    ASSERT_TRUE(notch.QueryInterface(GDTIds::SupportFor(GDTIds::DepthType), &support));
    GetErrorList()->clear();
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(support)->Evaluate(&depth)) << "not solved yet";
    EXPECT_EQ(Codes(), std::vector<int>{10});
    ASSERT_TRUE(notch.Solve());
    ASSERT_TRUE(depth.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 12.04, 1e-12);
    EXPECT_EQ(depth.GetStatus(), 2);
    EXPECT_NEAR(depth.GetResults().at(0).GetExcess(), 0.01, 1e-12);

    // A tipped depth face gives its own normal; a point as the depth feature gives its point.
    parts.floor.SetActualPlane(Face(CPoint(0, 0, 2), CVector(0, 0.6, 0.8)));
    parts.top.SetActualPlane(Face(CPoint(0, 0, 10), CVector(0, 0, 1)));
    double value = 0.0;
    ASSERT_TRUE(notch.ComputeDepth(1, value));
    EXPECT_NEAR(value, 6.4, 1e-12);
    CGDTPoint mark;
    mark.SetActualPoint(CPoint(3, 4, 2));
    mark.SetActualVector(CUnitVector(0, 0, 1));
    notch.SetDepthFeature(&mark);
    ASSERT_TRUE(notch.ComputeDepth(2, value));
    EXPECT_NEAR(value, 8.0, 1e-12);

    // Only points: no direction (10), the value is left alone; no depth feature (106).
    notch.SetReferenceFeature(&mark);
    value = -1.0;
    GetErrorList()->clear();
    EXPECT_TRUE(notch.ComputeDepth(1, value));
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(Codes(), std::vector<int>{10});
    notch.SetDepthFeature(nullptr);
    GetErrorList()->clear();
    EXPECT_FALSE(notch.ComputeDepth(1, value));
    EXPECT_EQ(Codes(), std::vector<int>{106});
}

// The side, bottom and depth features are links and are released; the component list holds only
// the reference and opening features.
TEST(CompoundNotchFeature, LinksAndReleaseOfTheComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    EXPECT_EQ(notch.GetComponentFeatures(), (std::vector<IGDTObject*>{&parts.top, &parts.opening}));
    EXPECT_GE(parts.first.FindLink(&notch), 0);
    EXPECT_LT(parts.top.FindLink(&notch), 0) << "the reference feature is only kept";
    notch.SetDepthFeature(&parts.top);
    EXPECT_LT(parts.floor.FindLink(&notch), 0);
    {
        CGDTPlane doomed;
        notch.SetFirstSideFeature(&doomed);
        EXPECT_LT(parts.first.FindLink(&notch), 0);
    }
    EXPECT_EQ(notch.GetFirstSideFeature(), nullptr);
    {
        // A linked depth feature that is the reference feature as well clears both when it goes.
        CGDTPlane doomed;
        notch.SetDepthFeature(&doomed);
        notch.SetReferenceFeature(&doomed);
    }
    EXPECT_EQ(notch.GetReferenceFeature(), nullptr);
    EXPECT_EQ(notch.GetDepthFeature(), nullptr);
    CGDTPoint point;
    notch.SetBottomFeature(&point);
    EXPECT_EQ(notch.GetBottomFeature(), &point);
    EXPECT_LT(parts.bottom.FindLink(&notch), 0);
}
// As a datum plane the notch offers its centre plane and the rectangle its component points span
// on it: 13 back to 15.05 along the groove, heights -2 to -10.
TEST(CompoundNotchFeature, ServesAsADatumPlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    ASSERT_TRUE(notch.ComputeFromComponents(0));
    void* answer = nullptr;
    ASSERT_TRUE(notch.QueryInterface(GDTIds::DatumPlane, &answer));
    auto* datum = static_cast<ISupportDatumPlane*>(answer);
    CPoint c[4];
    EXPECT_FALSE(datum->GetCornerPoints(c[0], c[1], c[2], c[3])) << "not solved";

    const CNotch groove = MeasuredGroove();
    MeasureComponents(parts, groove);
    ASSERT_TRUE(notch.Solve()) << testing::PrintToString(Codes());
    CPlane centre;
    centre = datum->GetActualPlane();
    const CVector along = groove.GetLengthAxis(), across = groove.GetNormal().Cross(groove.GetLengthAxis());
    EXPECT_NEAR(std::fabs(centre.GetNormal().Dot(across)), 1.0, 1e-9);
    ASSERT_TRUE(datum->GetCornerPoints(c[0], c[1], c[2], c[3]));
    const auto lengthwise = [&](const CPoint& p) { return CVector(groove.GetCenter(), p).Dot(along); };
    EXPECT_NEAR(std::max(lengthwise(c[0]), lengthwise(c[2])), (30.1 - 8.06) / 2 + 8.06 / 2, 1e-6);
    EXPECT_NEAR(std::min(lengthwise(c[0]), lengthwise(c[2])), -13.0, 1e-6);
    EXPECT_NEAR(lengthwise(c[0]), lengthwise(c[1]), 1e-9);
    EXPECT_NEAR(lengthwise(c[2]), lengthwise(c[3]), 1e-9);
    EXPECT_NEAR(std::max(c[0].GetZ(), c[1].GetZ()), -2.0, 1e-6);
    EXPECT_NEAR(std::min(c[0].GetZ(), c[1].GetZ()), -10.0, 1e-6);
    EXPECT_NEAR(c[0].GetZ(), c[3].GetZ(), 1e-9);
    for (const CPoint& corner : c)
        EXPECT_NEAR(centre.DistanceTo(corner), 0.0, 1e-7);

    // Turned to contain X: the measured centre plane loses its 0.001 turn.
    const CPlane containing = datum->GetSecondaryDatumPlane(CPlane(), CVector(1, 0, 0));
    EXPECT_NEAR(containing.GetNormal().Dot(CVector(1, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(containing.GetNormal().Dot(centre.GetNormal()), std::cos(0.001), 1e-9);
}
} // namespace CompoundNotchFeatureCases

namespace CompoundNotchFeatureCases
{
// A copy keeps the settings, end planes, reference and opening, is linked to the sides and to a
// bottom that measures points, and has no depth feature.
TEST(CompoundNotchFeature, ACopyTakesOverItsSidesAndBottomButNotItsDepthFeature)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundNotch notch;
    parts.Attach(notch);
    notch.SetFitMethod(1);
    notch.SetAppliedFitMethod(1);
    notch.SetInternal(false);
    notch.SetNominalEndPlane(CPlane(CPoint(0, 0, -12), CVector(0, 0, 1)));
    CGDTCompoundNotch copy(notch);
    EXPECT_EQ(copy.GetFitMethod(), 1);
    EXPECT_EQ(copy.GetAppliedFitMethod(), 1);
    EXPECT_FALSE(copy.IsInternal());
    EXPECT_TRUE(copy.GetNominalEndPlane().IsValid());
    EXPECT_EQ(copy.GetFirstSideFeature(), &parts.first);
    EXPECT_EQ(copy.GetSecondSideFeature(), &parts.second);
    EXPECT_EQ(copy.GetBottomFeature(), &parts.bottom);
    EXPECT_EQ(copy.GetOpeningFeature(), &parts.opening);
    EXPECT_EQ(copy.GetReferenceFeature(), &parts.top);
    EXPECT_EQ(copy.GetDepthFeature(), nullptr);
    EXPECT_EQ(parts.bottom.GetLinks(), (std::vector<IGDTObject*>{&notch, &copy}));
    EXPECT_EQ(parts.floor.GetLinks(), std::vector<IGDTObject*>{&notch});

    // Every support of the copy is its own and answers for the copy.
    for (int type : {GDTIds::WidthType, GDTIds::LengthType, GDTIds::DatumType, GDTIds::PositionType,
                     GDTIds::CompositePositionType, GDTIds::AngularityType, GDTIds::PerpendicularityType,
                     GDTIds::ParallelismType, GDTIds::SymmetryType, GDTIds::LineProfileType,
                     GDTIds::SurfaceProfileType, GDTIds::CompositeLineProfileType, GDTIds::CompositeSurfaceProfileType,
                     GDTIds::CorTolType, GDTIds::DistanceBetweenType, GDTIds::AngleBetweenType, GDTIds::DepthType,
                     GDTIds::SurfaceFinishType}) {
        void* mine = nullptr;
        void* theirs = nullptr;
        ASSERT_TRUE(copy.QueryInterface(GDTIds::SupportFor(type), &mine)) << type;
        ASSERT_TRUE(notch.QueryInterface(GDTIds::SupportFor(type), &theirs)) << type;
        EXPECT_NE(mine, theirs) << type;
        auto* support = static_cast<ISupportGDTBase*>(mine);
        EXPECT_EQ(support->GetTypeId(), GDTIds::CompoundNotchType) << type;
        void* whole = nullptr;
        ASSERT_TRUE(support->QueryInterface(GDTIds::Object, &whole)) << type;
        EXPECT_EQ(whole, static_cast<IGDTObject*>(&copy)) << type;
    }
}
} // namespace CompoundNotchFeatureCases
