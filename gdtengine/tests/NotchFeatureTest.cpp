#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace NotchFeatureCases
{

namespace
{
// Nominal: a round notch down -Z from the face z = 0, centre at the origin, closed end towards +X.
CNotch NominalNotch(int shape = 0)
{
    return CNotch(shape, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30.0, 8.0);
}

// The measured notch: wider, longer, turned by 0.002 rad and moved 0.1 across; its centre stays
// on the line across it through the nominal centre (the open end is not measured).
CNotch PlantedNotch()
{
    const double turn = 0.002;
    const CUnitVector along(std::cos(turn), std::sin(turn), 0), across(-std::sin(turn), std::cos(turn), 0);
    return CNotch(0, CPoint() + CVector(across) * 0.1, CUnitVector(0, 0, 1), along, 30.2, 8.1);
}

// Probe centres at three heights, a probe radius off the walls and the end arc of `notch`: inside
// the groove with the nominal notch's inward normal as their direction, or outside it (the probes
// of a notch-shaped tab) with the outward normal.
std::vector<CProbePoint> ProbesAround(const CNotch& notch, double radius, bool inside)
{
    const CNotch nominal = NominalNotch();
    const CVector along = notch.GetLengthAxis(), across = CUnitVector(notch.GetNormal().Cross(notch.GetLengthAxis()));
    const double half = notch.GetWidth() / 2, reach = (notch.GetLength() - notch.GetWidth()) / 2;
    std::vector<CVector> offsets; // from the centre to the surface, and the outward normal
    std::vector<CVector> outwards;
    for (int i = 0; i <= 6; ++i) {
        const double t = -12.0 + 3.5 * i;
        for (double side : {1.0, -1.0}) {
            offsets.push_back(along * t + across * (side * half));
            outwards.push_back(across * side);
        }
    }
    for (int i = 1; i < 8; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 8;
        const CVector n = along * std::cos(a) + across * std::sin(a);
        offsets.push_back(along * reach + n * half);
        outwards.push_back(n);
    }
    std::vector<CProbePoint> probes;
    for (double z : {-2.0, -6.0, -10.0}) {
        for (size_t i = 0; i < offsets.size(); ++i) {
            const double side = inside ? -1.0 : 1.0;
            const CPoint centre = notch.GetCenter() + CVector(0, 0, z) + offsets[i] + outwards[i] * (side * radius);
            CPoint foot;
            CUnitVector wall;
            nominal.ClosestPoint(centre, foot, wall);
            probes.emplace_back(centre, CVector(wall) * side, radius);
        }
    }
    return probes;
}

std::vector<CProbePoint> ProbesInside(const CNotch& notch, double radius)
{
    return ProbesAround(notch, radius, true);
}

// A face at z = 0 with a measured plane.
void SetUpFace(CGDTPlane& face)
{
    face.SetName("FACE");
    face.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    face.SetActualPlane(CPlane(CPoint(), CVector(0, 0, 1)));
}

// A notch with its nominal, end planes at z = -12 (nominal) and -12.03 (measured) and the face.
void SetUpNotch(CGDTNotch& notch, CGDTPlane& face)
{
    notch.SetName("NOTCH");
    notch.SetNominalNotch(NominalNotch());
    notch.SetNominalEndPlane(CPlane(CPoint(0, 0, -12), CVector(0, 0, 1)));
    notch.SetActualEndPlane(CPlane(CPoint(0, 0, -12.03), CVector(0, 0, 1)));
    notch.SetReferenceFeature(&face);
}

void ExpectSameNotch(const CNotch& found, const CNotch& planted, double within)
{
    EXPECT_NEAR(found.GetWidth(), planted.GetWidth(), within);
    EXPECT_NEAR(found.GetLength(), planted.GetLength(), within);
    // The centre lies anywhere along the axis: only its offset across it is fixed.
    const CVector offset(planted.GetCenter(), found.GetCenter());
    EXPECT_NEAR((offset + CVector(planted.GetNormal()) * -offset.Dot(planted.GetNormal())).Length(), 0.0, within);
    EXPECT_NEAR(CVector(found.GetLengthAxis()).Dot(CVector(planted.GetLengthAxis())), 1.0, within);
    EXPECT_NEAR(CVector(found.GetNormal()).Dot(CVector(planted.GetNormal())), 1.0, within);
}
} // namespace

// A plane face of the part, nominal and actual alike, and the datum label on it.
struct DatumFace {
    DatumFace(const char* name, const CVector& normal)
    {
        face.SetName(name);
        face.SetNominalPlane(CPlane(CPoint(), normal));
        face.SetActualPlane(CPlane(CPoint(), normal));
        label.SetLabel(name);
        label.SetFeature(&face);
    }
    DatumFace(const DatumFace&) = delete;
    DatumFace& operator=(const DatumFace&) = delete;
    CGDTPlane face;
    CGDTDatum label;
};

// A notch set up on its reference face, in an engine context of its own.
class NotchOnItsFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpFace(face);
        SetUpNotch(notch, face);
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    CGDTNotch notch;
};

// The probe centres lie a radius inside the groove; solving moves them back onto the walls and
// recovers the planted notch (without compensation the width would come out 3 short).
TEST_F(NotchOnItsFace, SolvesAPlantedNotchFromCompensatedProbePoints)
{
    notch.SetFitMethod(3);
    const CNotch planted = PlantedNotch();
    notch.SetProbePoints(ProbesInside(planted, 1.5));
    GetErrorList()->emplace_back(5, CMyString("OLD"));

    ASSERT_TRUE(notch.Solve()) << testing::PrintToString(Codes());
    EXPECT_TRUE(Codes().empty()) << "a solve starts from an empty error list";
    EXPECT_TRUE(notch.IsSolved());
    ExpectSameNotch(notch.GetActualNotch(), planted, 1e-7);
    EXPECT_EQ(notch.GetFitStatus(), 10);
    EXPECT_EQ(notch.GetAppliedFitMethod(), 3);
    EXPECT_NEAR(notch.GetMaximum(), 0.0, 1e-7);
    EXPECT_NEAR(notch.GetMinimum(), 0.0, 1e-7);

    const std::vector<CCompPt> contacts = notch.GetComparisonPoints();
    ASSERT_EQ(contacts.size(), notch.GetProbePoints().size());
    for (const CCompPt& c : contacts) {
        EXPECT_NEAR(planted.DistanceTo(c.GetPoint1()), 0.0, 1e-7);
        // The contact normal points out of the material, into the groove.
        CPoint foot;
        CUnitVector outward;
        ASSERT_TRUE(planted.ClosestPoint(c.GetPoint1(), foot, outward));
        EXPECT_NEAR(CVector(outward).Dot(c.GetNormal1()), -1.0, 1e-7);
    }

    // The walls were probed only from 12 behind the centre: the points fix the closed end, not the
    // open one. The least-squares notch alone, handed out as it is, comes out more than 3 short of
    // the planted notch, its centre moved along the axis towards the closed end.
    std::vector<CPoint> onWalls;
    for (const CCompPt& c : contacts)
        onWalls.push_back(c.GetPoint1());
    CLeastSquares fit;
    CNotch alone;
    ASSERT_TRUE(fit.FitNotch(onWalls, NominalNotch(), alone));
    EXPECT_LT(alone.GetLength(), planted.GetLength() - 3.0);
    EXPECT_GT(CVector(planted.GetCenter(), alone.GetCenter()).Dot(CVector(planted.GetLengthAxis())), 1.0);

    // Reset forgets the fit but keeps the fit method, the nominal and the statistics' count and mean.
    const int count = notch.GetCount();
    const double mean = notch.GetMean();
    ASSERT_GT(count, 0);
    EXPECT_TRUE(notch.Reset());
    EXPECT_EQ(notch.GetCount(), count);
    EXPECT_EQ(notch.GetMean(), mean);
    EXPECT_FALSE(notch.IsSolved());
    EXPECT_FALSE(notch.GetActualNotch().IsValid());
    EXPECT_TRUE(notch.GetComparisonPoints().empty());
    EXPECT_EQ(notch.GetFitMethod(), 3);
    EXPECT_EQ(notch.GetAppliedFitMethod(), 0);
    EXPECT_EQ(notch.GetFitStatus(), 0);
    EXPECT_EQ(notch.GetStandardDeviation(), 0.0);
    EXPECT_TRUE(notch.GetNominalNotch().IsValid());
}

// The internal flag decides which way the wall normals point before the probe radius is taken
// off: an external notch (a tab probed from outside) keeps them, so probes outside it land on its
// surface; taken as internal, the same probes are pushed a further radius out on each wall.
TEST_F(NotchOnItsFace, InternalFlagTurnsTheWallNormalsForCompensation)
{
    const CNotch planted = PlantedNotch();
    const double radius = 1.5;
    struct Row {
        bool internal;
        double width;
    } rows[] = {{false, planted.GetWidth()}, {true, planted.GetWidth() + 4 * radius}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.internal);
        notch.Reset();
        notch.SetInternal(row.internal);
        notch.SetProbePoints(ProbesAround(planted, radius, false));
        ASSERT_TRUE(notch.Solve()) << testing::PrintToString(Codes());
        EXPECT_NEAR(notch.GetActualNotch().GetWidth(), row.width, 1e-6);
        if (row.internal)
            continue;
        ExpectSameNotch(notch.GetActualNotch(), planted, 1e-7);
        const std::vector<CCompPt> contacts = notch.GetComparisonPoints();
        ASSERT_EQ(contacts.size(), notch.GetProbePoints().size());
        for (const CCompPt& c : contacts) {
            EXPECT_NEAR(planted.DistanceTo(c.GetPoint1()), 0.0, 1e-7);
            CPoint foot;
            CUnitVector outward;
            ASSERT_TRUE(planted.ClosestPoint(c.GetPoint1(), foot, outward));
            EXPECT_NEAR(CVector(outward).Dot(c.GetNormal1()), 1.0, 1e-7) << "the contact normal points out of the tab";
        }
    }
}

// Solving reports what it lacks: no points (7), points the fit cannot take (6).
TEST(NotchFeature, SolveReportsMissingAndUnusablePoints)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTNotch notch;
    notch.SetName("NOTCH");
    notch.SetNominalNotch(NominalNotch());
    EXPECT_FALSE(notch.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});

    // Points on one wall only.
    std::vector<CProbePoint> probes;
    for (int i = 0; i < 8; ++i)
        probes.emplace_back(CPoint(i, 2.5, -3), CVector(0, -1, 0), 1.5);
    notch.SetProbePoints(probes);
    EXPECT_FALSE(notch.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{6});
    EXPECT_FALSE(notch.IsSolved());
    EXPECT_EQ(notch.GetComparisonPoints().size(), probes.size()) << "the first compensation is kept";
}

// Width and length tolerances judge the solved notch through the engine; a round notch's length
// to its end arc's centre is asked for by linking a feature to the length tolerance. The probes reach
// only about 23 of the planted 30.2 (the open end is not probed): the fitted notch as it comes from the
// fit would measure that probed stretch and fail a 30.0 to 30.5 length.
TEST_F(NotchOnItsFace, WidthAndLengthToleranceJudgeTheMeasuredNotch)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));

    struct Row {
        bool length;
        bool linked;
        double lower, upper;
        double value;
        int status;
    } rows[] = {
        {false, false, 8.0, 8.1, 8.1, 1},
        {false, false, 8.0, 8.09, 8.1, 2},
        {true, false, 30.0, 30.5, 30.2, 1},
        {true, true, 26.0, 26.1, 30.2 - 8.1 / 2, 2},
        {true, true, 26.0, 26.2, 30.2 - 8.1 / 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.upper);
        CGDTWidth width;
        CGDTLength length;
        IGDTDimensionTolerance& tolerance = row.length ? static_cast<IGDTDimensionTolerance&>(length) : width;
        tolerance.SetName("SIZE");
        tolerance.SetLimits(row.lower, row.upper);
        if (row.linked)
            length.SetReferenceFeature(&face);
        tolerance.SetFeature(&notch);
        ASSERT_TRUE(tolerance.Validate()) << testing::PrintToString(Codes());
        ASSERT_TRUE(tolerance.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(tolerance.GetMeasuredValue(), row.value, 1e-7);
        EXPECT_EQ(tolerance.GetStatus(), row.status);
        const double excess = std::fabs((row.lower + row.upper) / 2 - row.value) - (row.upper - row.lower) / 2;
        const double recorded = row.length ? length.GetResults().at(0).GetExcess() : width.GetResults().at(0).GetExcess();
        EXPECT_NEAR(recorded, excess, 1e-7);
    }

    // A notch that cannot be solved leaves the width not evaluated (status 3, error 10).
    CGDTNotch empty;
    empty.SetName("EMPTY");
    empty.SetNominalNotch(NominalNotch());
    CGDTWidth width;
    width.SetLimits(8.0, 8.1);
    width.SetFeature(&empty);
    EXPECT_FALSE(width.Evaluate());
    EXPECT_EQ(width.GetStatus(), 3);
    EXPECT_EQ(Codes(), (std::vector<int>{7, 10}));
}

// The depth runs from the reference feature to the end plane along the axis: the nominal one
// through the feature's own depth, the measured one through the notch's depth support.
TEST_F(NotchOnItsFace, DepthFromTheReferenceFaceToTheEndPlane)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));

    for (auto [plus, status] : {std::pair{0.05, 1}, std::pair{0.02, 2}}) {
        CGDTDepth depth;
        depth.SetName("DEPTH");
        depth.SetToleranceOnly(-0.05, plus);
        depth.SetFeature(&notch);
        double lower = 0.0, upper = 0.0;
        ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
        EXPECT_NEAR(lower, 12.0 - 0.05, 1e-12) << "the nominal depth is 12";
        ASSERT_TRUE(notch.Solve());
        ASSERT_TRUE(depth.Validate()) << testing::PrintToString(Codes());
        ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(depth.GetMeasuredValue(), 12.03, 1e-9);
        EXPECT_EQ(depth.GetStatus(), status);
        ASSERT_EQ(depth.GetResults().size(), 1u);
        EXPECT_NEAR(depth.GetResults()[0].GetExcess(), 0.03 - plus, 1e-9);
    }

    // A point as the reference gives its point; an axis parallel to the end plane meets it nowhere.
    CGDTPoint mark;
    mark.SetName("MARK");
    mark.SetNominalPoint(CPoint(3, 1, 0.5));
    mark.SetActualPoint(CPoint(3, 1, 0.5));
    mark.SetNominalVector(CUnitVector(0, 0, 1));
    mark.SetActualVector(CUnitVector(0, 0, 1));
    notch.SetReferenceFeature(&mark);
    double value = 0.0;
    ASSERT_TRUE(notch.ComputeDepth(1, value));
    EXPECT_NEAR(value, 12.53, 1e-12);
    notch.SetActualEndPlane(CPlane(CPoint(0, 0, -12), CVector(1, 0, 0)));
    CGDTDepth depth;
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(&notch);
    GetErrorList()->clear();
    EXPECT_FALSE(depth.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{100});

    // Without a reference feature or nominal end plane the check reports both.
    CGDTNotch bare;
    bare.SetName("BARE");
    CGDTDepth unchecked;
    unchecked.SetLimits(11.95, 12.05);
    unchecked.SetFeature(&bare);
    GetErrorList()->clear();
    EXPECT_FALSE(unchecked.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{9, 106}));
}

// The coordinate tolerance judges the actual centre along its axis in the actual frame, the
// nominal centre in the nominal frame recorded beside it; the surface finish only compares the
// entered value with its maximum.
TEST_F(NotchOnItsFace, CoordinateAndSurfaceFinishOfTheNotch)
{
    CTransform nominalFrame(CPoint(0, 0, 5), CVector(1, 0, 0), CVector(0, 1, 0));
    for (auto [across, status] : {std::pair{0.1 + 5e-13, 1}, std::pair{0.1 + 2e-12, 2}}) {
        notch.SetActualNotch(CNotch(0, CPoint(across, 2, -1), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30, 8));
        CGDTCorTol coordinate;
        coordinate.SetName("COORD");
        coordinate.SetLimits(-0.1, 0.1);
        coordinate.SetAxis(0);
        coordinate.SetNominalFrame(nominalFrame);
        coordinate.SetFeature(&notch);
        ASSERT_TRUE(coordinate.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(coordinate.GetMeasuredValue(), across);
        EXPECT_EQ(coordinate.GetStatus(), status);
        ASSERT_EQ(coordinate.GetResults().size(), 1u);
        EXPECT_EQ(coordinate.GetResults()[0].GetNominal(), 0.0);
        EXPECT_NEAR(coordinate.GetResults()[0].GetExcess(), across - 0.1, 1e-15);
    }
    // The Z axis of the nominal frame stands 5 above the nominal centre.
    CGDTCorTol height;
    height.SetLimits(-0.1, 0.1);
    height.SetAxis(7);
    height.SetNominalFrame(nominalFrame);
    height.SetFeature(&notch);
    ASSERT_TRUE(height.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(height.GetResults()[0].GetNominal(), -5.0);
    EXPECT_EQ(height.GetMeasuredValue(), -1.0);

    // An unsolvable notch: error 10 and status 3.
    CGDTNotch empty;
    empty.SetName("EMPTY");
    empty.SetNominalNotch(NominalNotch());
    height.SetFeature(&empty);
    EXPECT_FALSE(height.Evaluate());
    EXPECT_EQ(height.GetStatus(), 3);
    EXPECT_EQ(Codes(), (std::vector<int>{7, 10}));

    for (auto [entered, status] : {std::pair{1.6, 1}, std::pair{1.6000001, 2}}) {
        CGDTSurfaceFinish finish;
        finish.SetMaximum(1.6);
        finish.SetActual(entered);
        finish.SetFeature(&empty);
        ASSERT_TRUE(finish.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(finish.GetMeasuredValue(), entered);
        EXPECT_EQ(finish.GetStatus(), status);
        ASSERT_EQ(finish.GetResults().size(), 1u);
        EXPECT_EQ(finish.GetResults()[0].GetExcess(), entered - 1.6);
    }
}

// Material sizes come from the width tolerance; the bonus is the smaller of the width and the
// length bonus, the whole size tolerance once the size has passed the far limit.
TEST(NotchFeature, MaterialSizesAndBonusFromTheSizeTolerances)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        bool internal;
        double actualWidth;
        int condition;
        double mmc, lmc, bonus;
    } rows[] = {
        {true, 10.05, 1, 9.9, 10.1, 0.15},
        {true, 10.3, 1, 9.9, 10.1, 0.2},
        {true, 9.8, 1, 9.9, 10.1, 0.0},
        {false, 10.05, 1, 10.1, 9.9, 0.05},
        {true, 10.05, 2, 9.9, 10.1, 0.05},
        {true, 10.05, 0, 9.9, 10.1, 0.0},
        {true, 10.05, 3, 9.9, 10.1, 0.0},
        {true, 10.05, 4, 9.9, 10.1, 0.05}, // another condition: the upper limit's bonus
        {true, 10.3, 4, 9.9, 10.1, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.actualWidth);
        CGDTNotch notch;
        notch.SetName("NOTCH");
        notch.SetInternal(row.internal);
        notch.SetNominalNotch(CNotch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30.5, 10.0));
        notch.SetActualNotch(CNotch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30.2, row.actualWidth));
        CGDTWidth width;
        width.SetLimits(9.9, 10.1);
        width.SetFeature(&notch);
        CGDTLength length;
        length.SetLimits(30.0, 31.0);
        length.SetFeature(&notch);
        double size = 0.0, bonus = -1.0;
        ASSERT_TRUE(notch.GetMMCSize(&size, 0, 0.0));
        EXPECT_DOUBLE_EQ(size, row.mmc);
        ASSERT_TRUE(notch.GetLMCSize(&size, 0, 0.0));
        EXPECT_DOUBLE_EQ(size, row.lmc);
        ASSERT_TRUE(notch.GetBonusTolerance(row.condition, &bonus, false, 0.0));
        EXPECT_NEAR(bonus, row.bonus, 1e-12);
    }

    // A second width tolerance is reported and ignored; without a length tolerance no bonus.
    CGDTNotch notch;
    notch.SetName("NOTCH");
    notch.SetNominalNotch(NominalNotch());
    notch.SetActualNotch(NominalNotch());
    CGDTWidth first, second;
    first.SetLimits(7.9, 8.1);
    second.SetLimits(7.0, 9.0);
    first.SetFeature(&notch);
    second.SetFeature(&notch);
    double size = 0.0, bonus = 0.0;
    GetErrorList()->clear();
    ASSERT_TRUE(notch.GetMMCSize(&size, 0, 0.0));
    EXPECT_DOUBLE_EQ(size, 7.9);
    EXPECT_EQ(Codes(), std::vector<int>{17});
    GetErrorList()->clear();
    EXPECT_FALSE(notch.GetBonusTolerance(1, &bonus, false, 0.0));
    EXPECT_EQ(Codes(), (std::vector<int>{17, 18}));
    GetErrorList()->clear();
    EXPECT_FALSE(notch.GetBonusTolerance(4, &bonus, false, 0.0)) << "only conditions 0 and 3 skip the walk";
    EXPECT_EQ(Codes(), (std::vector<int>{17, 18}));
}

// A position tolerance locates the notch across its width between two planes; the zone kinds of
// round features are refused.
TEST_F(NotchOnItsFace, PositionOfTheCentrePlane)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));
    ASSERT_TRUE(notch.Solve());

    for (auto [zone, code] : {std::pair{0, 48}, std::pair{2, 26}, std::pair{3, 49}}) {
        CGDTPosition position;
        position.SetZoneType(zone);
        position.SetTolerance(0.5);
        position.SetFeature(&notch);
        GetErrorList()->clear();
        EXPECT_FALSE(position.Validate());
        EXPECT_EQ(Codes(), std::vector<int>{code});
    }

    // Located across to datum B (the plane y = 0): the centre plane lies 0.1 off and turns by 0.002,
    // so its corners at the measured ends lie 0.1 cos t + 15.1 sin t off.
    DatumFace datumB("B", CVector(0, 1, 0));
    CGDTPosition position;
    position.SetName("POS");
    position.SetZoneType(1);
    position.SetZoneDirection(CVector(0, 1, 0));
    position.SetTolerance(0.5);
    position.SetPrimaryDatums({&datumB.label}, {0});
    position.SetFeature(&notch);
    ASSERT_TRUE(position.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(position.GetStatus(), 1);
    EXPECT_NEAR(position.GetMeasuredValue(), 2 * (0.1 * std::cos(0.002) + 15.1 * std::sin(0.002)), 1e-6);
}

// Orientation judges the centre plane: turned by 0.002 rad over its 30.2 length, it needs a
// parallelism zone of 30.2 sin 0.002 to datum B; perpendicularity to B is refused in preparation.
TEST_F(NotchOnItsFace, OrientationOfTheCentrePlane)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));
    ASSERT_TRUE(notch.Solve());
    DatumFace datumB("B", CVector(0, 1, 0));

    CGDTParallelism parallelism;
    parallelism.SetName("PAR");
    parallelism.SetZoneType(1);
    parallelism.SetTolerance(0.05);
    parallelism.SetPrimaryDatums({&datumB.label}, {0});
    parallelism.SetFeature(&notch);
    ASSERT_TRUE(parallelism.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(parallelism.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), 30.2 * std::sin(0.002), 1e-6);
    EXPECT_EQ(parallelism.GetStatus(), 2);

    CGDTPerpendicularity perpendicularity;
    perpendicularity.SetName("PERP");
    perpendicularity.SetZoneType(1);
    perpendicularity.SetPrimaryDatums({&datumB.label}, {0});
    perpendicularity.SetFeature(&notch);
    ASSERT_TRUE(perpendicularity.Validate()) << testing::PrintToString(Codes());
    GetErrorList()->clear();
    EXPECT_FALSE(perpendicularity.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{125});
    EXPECT_TRUE(perpendicularity.Prepare(0, 0)) << "no alignment test asked for";

    CGDTAngularity angularity;
    angularity.SetName("ANG");
    angularity.SetZoneType(0);
    angularity.SetTangentPlane(true);
    angularity.SetPrimaryDatums({&datumB.label}, {0});
    angularity.SetFeature(&notch);
    GetErrorList()->clear();
    EXPECT_FALSE(angularity.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{52, 110}));
}

// The orientation zone is the tolerance plus the bonus of the material condition, or the maximum
// when that is smaller. The centre plane needs 30.2 sin 0.002 (about 0.0604); the width tolerance
// 8.05 to 8.2 on the 8.1 wide notch and the length tolerance 30.15 to 31 on its 30.2 length give
// an MMC bonus of 0.05.
TEST_F(NotchOnItsFace, OrientationZoneTakesTheBonusUpToTheMaximum)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));
    ASSERT_TRUE(notch.Solve());
    CGDTWidth width;
    width.SetLimits(8.05, 8.2);
    width.SetFeature(&notch);
    CGDTLength length;
    length.SetLimits(30.15, 31.0);
    length.SetFeature(&notch);
    DatumFace datumB("B", CVector(0, 1, 0));
    struct Row {
        int condition;
        bool capped;
        double maximum;
        int status;
    } rows[] = {
        {0, false, 0.0, 2},  // 0.03
        {1, false, 0.05, 1}, // 0.08: the maximum counts only with its flag
        {1, true, 0.05, 2},  // 0.05
        {1, true, 0.07, 1},  // 0.07
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.maximum);
        CGDTParallelism parallelism;
        parallelism.SetName("PAR");
        parallelism.SetZoneType(1);
        parallelism.SetTolerance(0.03);
        parallelism.SetMaterialCondition(row.condition);
        parallelism.SetMaxToleranceFlag(row.capped);
        parallelism.SetMaxTolerance(row.maximum);
        parallelism.SetPrimaryDatums({&datumB.label}, {0});
        parallelism.SetFeature(&notch);
        ASSERT_TRUE(parallelism.Validate()) << testing::PrintToString(Codes());
        ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(parallelism.GetMeasuredValue(), 30.2 * std::sin(0.002), 1e-6);
        EXPECT_EQ(parallelism.GetStatus(), row.status);
    }
}

// Without a tolerance each orientation support reports its incomplete definition with the
// feature's name.
TEST_F(NotchOnItsFace, OrientationWithoutATolerance)
{
    for (auto [type, code] : {std::pair{GDTIds::AngularityType, 53}, std::pair{GDTIds::PerpendicularityType, 57},
                              std::pair{GDTIds::ParallelismType, 59}}) {
        void* out = nullptr;
        ASSERT_TRUE(notch.QueryInterface(GDTIds::SupportFor(type), &out));
        GetErrorList()->clear();
        EXPECT_FALSE(static_cast<ISupportGDTBase*>(out)->Evaluate(nullptr));
        EXPECT_EQ(Codes(), std::vector<int>{code});
        EXPECT_EQ(GetErrorList()->at(0).GetArgument1(), CMyString("NOTCH"));
    }
}

// Preparation checks the nominal centre plane against a primary datum plane within 1 degree:
// across it for perpendicularity, along it for parallelism; without the alignment test asked for
// it passes, and a notch without a nominal fails it.
TEST_F(NotchOnItsFace, AlignmentWithThePrimaryDatumPlaneWithinOneDegree)
{
    const double degree = std::numbers::pi / 180.0;
    struct Row {
        bool perpendicular;
        double angle; // of the datum normal from the centre-plane normal's perpendicular or from it
        int code;     // 0: prepared
    } rows[] = {
        {true, 0.9, 0}, {true, 1.1, 125}, {false, 0.9, 0}, {false, 1.1, 124},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        const double a = row.angle * degree;
        // The nominal centre-plane normal is (0, 1, 0).
        const CVector normal = row.perpendicular ? CVector(std::cos(a), std::sin(a), 0) : CVector(std::sin(a), std::cos(a), 0);
        DatumFace datumB("B", normal);
        CGDTPerpendicularity perpendicularity;
        CGDTParallelism parallelism;
        IGDTOrientation& tolerance =
            row.perpendicular ? static_cast<IGDTOrientation&>(perpendicularity) : parallelism;
        tolerance.SetName("ORI");
        tolerance.SetZoneType(1);
        tolerance.SetPrimaryDatums({&datumB.label}, {0});
        tolerance.SetFeature(&notch);
        GetErrorList()->clear();
        EXPECT_EQ(tolerance.Prepare(0, 1), row.code == 0);
        EXPECT_EQ(Codes(), row.code ? std::vector<int>{row.code} : std::vector<int>{});
        EXPECT_TRUE(tolerance.Prepare(0, 0));
    }

    DatumFace datumB("B", CVector(1, 0, 0));
    CGDTNotch bare;
    bare.SetName("BARE");
    CGDTPerpendicularity perpendicularity;
    perpendicularity.SetPrimaryDatums({&datumB.label}, {0});
    perpendicularity.SetFeature(&bare);
    GetErrorList()->clear();
    EXPECT_TRUE(perpendicularity.Prepare(0, 0));
    EXPECT_FALSE(perpendicularity.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{57});
    EXPECT_EQ(GetErrorList()->at(0).GetArgument1(), CMyString("BARE"));
}

// Symmetry to datum B judges the measured axis ends against the nominal ones: 0.1 cos t across.
TEST_F(NotchOnItsFace, SymmetryOfTheAxisEnds)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));
    ASSERT_TRUE(notch.Solve());
    DatumFace datumB("B", CVector(0, 1, 0));

    CGDTSymmetry symmetry;
    symmetry.SetName("SYM");
    symmetry.SetTolerance(0.3);
    symmetry.SetZoneDirection(CUnitVector(0, 1, 0));
    symmetry.SetPrimaryDatums({&datumB.label}, {0});
    symmetry.SetFeature(&notch);
    ASSERT_TRUE(symmetry.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Prepare(0, 0)) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 2 * 0.1 * std::cos(0.002), 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 1);

    // A material condition is refused in preparation (its size would be refused in the check).
    symmetry.SetMaterialCondition(1);
    ISupportGDTSymmetry* support = SymmetrySupportOf(&notch);
    ASSERT_NE(support, nullptr);
    GetErrorList()->clear();
    EXPECT_FALSE(support->Prepare(&symmetry, 0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{127});
    EXPECT_TRUE(support->Prepare(&symmetry, 1, 0)) << "modifier tests skipped";
    symmetry.SetZoneDirection(CUnitVector());
    symmetry.SetMaterialCondition(0);
    GetErrorList()->clear();
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{85});
}

// The alignment test asks the nominal axis (0, 0, 1) to follow the primary datum direction within
// 1 degree and the nominal centre (the origin) to lie within 0.001 of the datum plane.
TEST_F(NotchOnItsFace, SymmetryAlignmentFollowsTheNominalAxis)
{
    const double degree = std::numbers::pi / 180;
    const struct {
        CPoint point;
        CVector normal;
        bool aligned;
    } cases[] = {
        {CPoint(), CVector(0, 0, 1), true},
        {CPoint(), CVector(std::sin(0.5 * degree), 0, std::cos(0.5 * degree)), true},
        {CPoint(), CVector(0, std::sin(2 * degree), std::cos(2 * degree)), false},
        {CPoint(0, 0, 0.0009), CVector(0, 0, -1), true},
        {CPoint(0, 0, 0.002), CVector(0, 0, 1), false},
        {CPoint(), CVector(0, 1, 0), false}, // the centre-plane normal is not what is asked
    };
    for (const auto& c : cases) {
        CGDTPlane datumFace;
        datumFace.SetName("D");
        datumFace.SetNominalPlane(CPlane(c.point, c.normal));
        datumFace.SetActualPlane(CPlane(c.point, c.normal));
        CGDTDatum label;
        label.SetLabel("D");
        label.SetFeature(&datumFace);
        CGDTSymmetry symmetry;
        symmetry.SetName("SYM");
        symmetry.SetTolerance(0.3);
        symmetry.SetZoneDirection(CUnitVector(0, 1, 0));
        symmetry.SetPrimaryDatums({&label}, {0});
        symmetry.SetFeature(&notch);
        GetErrorList()->clear();
        EXPECT_EQ(symmetry.Prepare(0, 1), c.aligned) << c.normal.GetY() << " " << c.point.GetZ();
        EXPECT_EQ(Codes(), c.aligned ? std::vector<int>{} : std::vector<int>{142});
    }
}

// Profiles judge one zone per comparison point; a line profile needs its direction; composite
// position refuses a spherical zone; without a nominal notch nothing is judged (27, status 3).
TEST_F(NotchOnItsFace, ProfilesAndCompositePosition)
{
    notch.SetProbePoints(ProbesInside(PlantedNotch(), 1.5));
    ASSERT_TRUE(notch.Solve());

    CGDTSurfaceProfile surface;
    surface.SetName("SP");
    surface.SetTolerance(0.5);
    surface.SetUpperBoundary(0.25);
    surface.SetFeature(&notch);
    ASSERT_TRUE(surface.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(surface.GetStatus(), 1);
    EXPECT_EQ(surface.GetResults().size(), notch.GetComparisonPoints().size());

    CGDTLineProfile line;
    line.SetName("LP");
    line.SetTolerance(0.5);
    line.SetFeature(&notch);
    GetErrorList()->clear();
    EXPECT_FALSE(line.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});

    CGDTCompositePosition composite;
    composite.SetZoneType(2);
    composite.SetFeature(&notch);
    GetErrorList()->clear();
    EXPECT_FALSE(composite.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{26});

    CGDTNotch unknown;
    unknown.SetName("UNKNOWN");
    surface.SetFeature(&unknown);
    EXPECT_FALSE(surface.Evaluate());
    EXPECT_EQ(surface.GetStatus(), 3);
    EXPECT_EQ(Codes().back(), 27);
}

// The entries a position objective is built from: the nominal centre, and the axis ends or the
// corners of the actual centre plane by the zone direction; the zone size with its maximum.
TEST_F(NotchOnItsFace, PositionZoneDataFromTheAxisEnds)
{
    notch.SetActualNotch(NominalNotch());
    ISupportGDTPosition* support = PositionSupportOf(&notch);
    ASSERT_NE(support, nullptr);
    CDatumEvaluator evaluator;
    CGDTPosition position;
    position.SetTolerance(0.1);
    position.SetFeature(&notch);

    // Without measured points the axis runs from the face to the measured end plane.
    const CPoint top(0, 0, 0), bottom(0, 0, -12.03);
    const std::vector<CPoint> corners = {CPoint(15, 0, 0), CPoint(-15, 0, 0), CPoint(15, 0, -12.03),
                                         CPoint(-15, 0, -12.03)};
    const std::vector<CPoint> ends = {top, top, bottom, bottom};
    const double two = 2.0 * std::numbers::pi / 180.0;
    struct Row {
        CVector direction;
        std::vector<CPoint> expected;
    } rows[] = {
        {CVector(0, 1, 0), corners},
        {CVector(0, -2, 0), corners},
        {CVector(std::sin(two), std::cos(two), 0), ends},
        {CVector(1, 0, 0), ends},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction.GetY());
        std::vector<IGDTFeature*> features;
        std::vector<CPoint> points, a, b, c, d;
        std::vector<CVector> directions;
        std::vector<double> sizes;
        ASSERT_TRUE(support->GetPlanarZoneData(&position, &evaluator, row.direction, features, points, directions, a,
                                               b, c, d, sizes));
        ASSERT_EQ(features, std::vector<IGDTFeature*>{&notch});
        EXPECT_NEAR(CVector(points[0], CPoint()).Length(), 0.0, 1e-12);
        EXPECT_NEAR(CVector(directions[0] - row.direction).Length(), 0.0, 1e-12);
        const CPoint found[] = {a[0], b[0], c[0], d[0]};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(CVector(found[i], row.expected[i]).Length(), 0.0, 1e-9) << i;
        EXPECT_EQ(sizes, std::vector<double>{0.1});
    }

    // No zone direction: one entry across the width, one along the length.
    std::vector<IGDTFeature*> features;
    std::vector<CPoint> points, a, b, c, d;
    std::vector<CVector> directions;
    std::vector<double> sizes;
    ASSERT_TRUE(support->GetPlanarZoneData(&position, &evaluator, CVector(), features, points, directions, a, b, c, d,
                                           sizes));
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_NEAR(directions[0].Dot(CVector(0, 1, 0)), 1.0, 1e-12);
    EXPECT_NEAR(directions[1].Dot(CVector(1, 0, 0)), 1.0, 1e-12);
    EXPECT_NEAR(CVector(a[0], corners[0]).Length(), 0.0, 1e-9);
    EXPECT_NEAR(CVector(d[1], bottom).Length(), 0.0, 1e-9);
    EXPECT_EQ(features.size(), 2u);

    // A projected zone of height 0 starts and ends at the face; the maximum caps the zone.
    struct Cap {
        bool capped;
        double maximum, size;
    } caps[] = {{false, 0.0, 0.1}, {true, 0.05, 0.05}, {true, 0.1, 0.1}};
    position.SetProjectedZone(true, 0.0);
    for (const Cap& cap : caps) {
        position.SetHasMaxTolerance(cap.capped);
        position.SetMaxTolerance(cap.maximum);
        std::vector<IGDTFeature*> fs;
        std::vector<CPoint> nominal, first, second;
        std::vector<CVector> axes;
        std::vector<double> zone;
        ASSERT_TRUE(support->GetCylindricalZoneData(&position, &evaluator, fs, nominal, axes, first, second, zone));
        EXPECT_NEAR(CVector(first[0], top).Length(), 0.0, 1e-9);
        EXPECT_NEAR(CVector(second[0], top).Length(), 0.0, 1e-9);
        EXPECT_EQ(zone, std::vector<double>{cap.size});
    }

    // Without its reference face the notch has no axis ends: nothing is appended.
    notch.SetReferenceFeature(nullptr);
    std::vector<IGDTFeature*> none;
    std::vector<CPoint> p, e1, e2;
    std::vector<CVector> v;
    std::vector<double> z;
    EXPECT_FALSE(support->GetCylindricalZoneData(&position, &evaluator, none, p, v, e1, e2, z));
    EXPECT_TRUE(none.empty() && p.empty() && v.empty() && e1.empty() && e2.empty() && z.empty());

    // A material condition whose bonus cannot be found still appends its entry.
    notch.SetReferenceFeature(&face);
    position.SetMaterialCondition(1);
    EXPECT_FALSE(support->GetCylindricalZoneData(&position, &evaluator, none, p, v, e1, e2, z));
    EXPECT_EQ(none.size(), 1u);
}

// Zone data are handed over in the datum frames: the nominal side in the pass-0 frame, the measured
// side in the pass-1 frame, directions turned but not moved.
TEST_F(NotchOnItsFace, PositionZoneDataInTheDatumFrames)
{
    notch.SetActualNotch(NominalNotch());
    ISupportGDTPosition* support = PositionSupportOf(&notch);
    ASSERT_NE(support, nullptr);
    CDatumEvaluator evaluator;
    // Pass 0: origin (5, 0, 0), axes (0, 0, 1), (1, 0, 0), (0, 1, 0). Pass 1: origin (0, 0, -2), axes
    // (1, 0, 0), (0, 0, 1), (0, -1, 0).
    evaluator.SetFrame0(CTransform(CPoint(5, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0)));
    evaluator.SetFrame1(CTransform(CPoint(0, 0, -2), CVector(1, 0, 0), CVector(0, 0, 1)));
    CGDTPosition position;
    position.SetTolerance(0.1);
    position.SetFeature(&notch);
    const auto expectAt = [](const CPoint& found, const CPoint& expected) {
        EXPECT_NEAR(CVector(found, expected).Length(), 0.0, 1e-9);
    };

    std::vector<IGDTFeature*> features;
    std::vector<CPoint> nominal, first, second;
    std::vector<CVector> axes;
    std::vector<double> sizes;
    ASSERT_TRUE(support->GetCylindricalZoneData(&position, &evaluator, features, nominal, axes, first, second, sizes));
    expectAt(nominal.at(0), CPoint(0, -5, 0));
    EXPECT_NEAR(CVector(axes.at(0) - CVector(1, 0, 0)).Length(), 0.0, 1e-12);
    // The axis runs from the face (z = 0) to the measured end plane (z = -12.03).
    expectAt(first.at(0), CPoint(0, 2, 0));
    expectAt(second.at(0), CPoint(0, -10.03, 0));

    std::vector<CPoint> points, a, b, c, d;
    std::vector<CVector> directions;
    features.clear();
    sizes.clear();
    ASSERT_TRUE(support->GetPlanarZoneData(&position, &evaluator, CVector(0, 1, 0), features, points, directions, a, b,
                                           c, d, sizes));
    expectAt(points.at(0), CPoint(0, -5, 0));
    EXPECT_NEAR(CVector(directions.at(0) - CVector(0, 0, 1)).Length(), 0.0, 1e-12);
    expectAt(a.at(0), CPoint(15, 2, 0));
    expectAt(b.at(0), CPoint(-15, 2, 0));
    expectAt(c.at(0), CPoint(15, -10.03, 0));
    expectAt(d.at(0), CPoint(-15, -10.03, 0));
}

// The centre plane as a datum: the measured region's corners on it, and the planes the datum
// evaluator asks for, turned towards the nominal axis or the centre-plane normal.
TEST(NotchFeature, CentrePlaneAsADatum)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTNotch notch;
    notch.SetNominalNotch(NominalNotch());
    void* out = nullptr;
    ASSERT_TRUE(notch.QueryInterface(GDTIds::DatumPlane, &out));
    auto* datum = static_cast<ISupportDatumPlane*>(out);
    CPoint c1, c2, c3, c4;
    EXPECT_FALSE(datum->GetCornerPoints(c1, c2, c3, c4));

    const CNotch actual(0, CPoint(1, 2, 3), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30.0, 8.0);
    notch.SetActualNotch(actual);
    const CPoint centre = actual.GetCenter();
    notch.SetComparisonPoints(std::vector<CCompPt>(3, CCompPt(centre, CUnitVector(0, 1, 0), centre, CUnitVector(0, 1, 0))));
    ASSERT_TRUE(datum->GetCornerPoints(c1, c2, c3, c4));
    for (const CPoint& c : {c1, c2, c3, c4})
        EXPECT_NEAR(CVector(centre, c).Length(), 0.0, 1e-12);

    // Points spread along the axis (a) and the length axis (l): corners (a max, l max), (a min,
    // l max), (a min, l min), (a max, l min).
    notch.SetComparisonPoints({CCompPt(CPoint(6, 5, 1), CUnitVector(0, 1, 0), CPoint(), CUnitVector(0, 1, 0)),
                               CCompPt(CPoint(-3, -1, 7), CUnitVector(0, 1, 0), CPoint(), CUnitVector(0, 1, 0))});
    ASSERT_TRUE(datum->GetCornerPoints(c1, c2, c3, c4));
    const CPoint expected[] = {CPoint(6, 2, 7), CPoint(6, 2, 1), CPoint(-3, 2, 1), CPoint(-3, 2, 7)};
    const CPoint found[] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(CVector(expected[i], found[i]).Length(), 0.0, 1e-12) << i;

    // Across: the normal d1 x d2 through the actual centre, turned to agree with the nominal axis.
    const CPlane across = datum->GetTertiaryDatumPlane(CPlane(), CPlane(), CVector(0, 1, 0), CVector(1, 0, 0));
    EXPECT_NEAR(across.GetNormal().Dot(CVector(0, 0, 1)), 1.0, 1e-12);
    EXPECT_NEAR(CVector(centre, across.GetPoint()).Length(), 0.0, 1e-12);

    // Containing d: the centre-plane normal made perpendicular to d, agreeing with it; a direction
    // along that normal leaves nothing of it.
    const CPlane containing = datum->GetSecondaryDatumPlane(CPlane(), CVector(1, -1, 0));
    const CVector n = containing.GetNormal();
    EXPECT_NEAR(n.Dot(CVector(1, -1, 0)), 0.0, 1e-12);
    EXPECT_GT(n.Dot(CVector(0, 1, 0)), 0.0);
    EXPECT_FALSE(datum->GetSecondaryDatumPlane(CPlane(), CVector(0, 5, 0)).IsValid());
}

// The notch's object scaffolding: its reference features, their release and the component list.
TEST(NotchFeature, ReferenceFeaturesAndRelease)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTNotch notch;
    EXPECT_TRUE(notch.IsInternal());
    EXPECT_FALSE(notch.GetActualNotch().IsValid());
    CGDTPlane face;
    notch.SetSecondReferenceFeature(&face);
    EXPECT_EQ(notch.GetComponentFeatures(), std::vector<IGDTObject*>{&face});
    notch.SetReferenceFeature(&face);
    std::vector<IGDTObject*> references;
    notch.CollectReferences(references);
    EXPECT_EQ(references, (std::vector<IGDTObject*>{&face, &face}));
    notch.ReleaseObject(&face);
    EXPECT_EQ(notch.GetReferenceFeature(), nullptr);
    EXPECT_EQ(notch.GetSecondReferenceFeature(), nullptr);

    notch.SetActualNotch(CNotch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30, 0));
    EXPECT_FALSE(notch.IsSolved());
    EXPECT_EQ(notch.GetActualNotch().GetLength(), 30);
    void* out = nullptr;
    ASSERT_TRUE(notch.QueryInterface(GDTIds::NotchType, &out));
    EXPECT_EQ(static_cast<IGDTObject*>(out), static_cast<IGDTObject*>(&notch));
    EXPECT_EQ(dynamic_cast<IGDTNotch*>(static_cast<IGDTObject*>(out)), &notch);
    EXPECT_FALSE(notch.QueryInterface(GDTIds::SupportFor(GDTIds::FlatnessType), &out));
}
} // namespace NotchFeatureCases
