/*
 * Builds a 5 x 5 probed top face with chosen height offsets and checks the profile tolerance's
 * value, status and point deviations against independently derived answers. Fixture tests go
 * through Build, which makes the faces and sets up the datum label and the profile, and then call
 * Evaluate before reading results. With a datum the expected numbers follow from the offsets;
 * without one they come from an exact flatness search or an SVD plane fit. The last two tests
 * leave the fixture aside: one covers interface ids, tier values and reset, the other the zones a
 * face and a bore create.
 */
#include "ExactZones.h"
#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/ProfileZones.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>

using namespace GDTAnalysis;

namespace
{

// Indices 0 to 4 at this pitch span 0 to 40 in X and Y, so a slope of 0.001 raises the far edge by
// 0.04.
constexpr int Grid = 5;
constexpr double Pitch = 10.0;

// Height offsets of the 5 x 5 probe grid of the top face.
using Offsets = std::array<std::array<double, Grid>, Grid>;

CPoint GridPoint(int i, int j, double z)
{
    return CPoint(Pitch * i, Pitch * j, z);
}

// A face on the nominal plane z = `height` (normal +Z), probed at the grid points raised by the
// offsets and then moved by `motion`.
std::unique_ptr<CGDTPlane> Face(const char* name, double height, const Offsets& offsets, const CTransform& motion)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(0, 0, height), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    // The order of i outside and j inside fixes probe k at offsets[k / 5][k % 5], which the
    // deviation test relies on.
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j)
            probes.emplace_back(GridPoint(i, j, height + offsets[i][j]).Transform(motion),
                                CVector(0, 0, 1).Transform(motion), 0.0);
    face->SetProbePoints(probes);
    return face;
}

// The empty braces zero every height; a plain declaration would leave them undefined.
Offsets Flat()
{
    return Offsets{};
}

// Form deviations in [-amplitude, amplitude] plus a tilt and a lift.
Offsets Wavy(unsigned seed, double amplitude, double slopeX, double slopeY, double lift)
{
    // A fixed seed repeats the same heights on each run. Other standard libraries may draw
    // different ones, so expected values must be computed from the points and not written down as
    // numbers.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> form(-amplitude, amplitude);
    Offsets offsets;
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j)
            offsets[i][j] = lift + slopeX * Pitch * i + slopeY * Pitch * j + form(random);
    return offsets;
}

std::vector<CPoint> MeasuredPoints(CGDTPlane& face)
{
    std::vector<CPoint> points;
    for (const CCompPt& p : face.GetComparisonPoints())
        points.push_back(p.GetPoint1());
    return points;
}

// The largest distance of the points from their orthogonal least-squares plane, by SVD.
double LeastSquaresPlaneSpread(const std::vector<CPoint>& points)
{
    // One row per point, taken relative to the centroid, because the least-squares plane passes
    // through it.
    Eigen::MatrixXd m(points.size(), 3);
    Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
    for (const CPoint& p : points)
        centroid += Eigen::Vector3d(p.GetX(), p.GetY(), p.GetZ());
    centroid /= static_cast<double>(points.size());
    for (size_t k = 0; k < points.size(); ++k)
        m.row(static_cast<Eigen::Index>(k)) =
            (Eigen::Vector3d(points[k].GetX(), points[k].GetY(), points[k].GetZ()) - centroid).transpose();
    // At least three points are needed: the thin V has only as many columns as the smaller matrix
    // dimension, and the third is read next.
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(m, Eigen::ComputeThinV);
    // Singular values come in decreasing order, so the last column is the direction of least
    // spread, the plane's normal.
    const Eigen::Vector3d normal = svd.matrixV().col(2);
    // The normal has unit length, so each product is a signed distance. The result is the largest
    // distance to one side, not the full width.
    return (m * normal).cwiseAbs().maxCoeff();
}

// Each test gets a fresh fixture, so settings such as the fit mode do not carry over. Within one
// test Build may run again and replaces both faces.
class SurfaceProfile : public ::testing::Test
{
protected:
    // The top face at z = 10, toleranced |profile t| A| (or without datums), datum face A at z = 0.
    void Build(const Offsets& top, double tolerance, double upperBoundary, bool withDatum,
               const CTransform& motion = CTransform())
    {
        faceA = Face("A", 0.0, Flat(), motion);
        // Only the datum face is solved here; the top face goes to Evaluate with its probes alone.
        ASSERT_TRUE(faceA->Solve());
        label.SetLabel("A");
        label.SetFeature(faceA.get());
        face = Face("TOP", 10.0, top, motion);
        profile.SetName("PROF1");
        profile.SetTolerance(tolerance);
        profile.SetUpperBoundary(upperBoundary);
        profile.SetFeature(face.get());
        // Without a datum the list is left as it was, not cleared, so a call without one must not
        // follow a call with one on the same fixture.
        if (withDatum)
            profile.SetPrimaryDatums({&label}, {0});
    }

    CEngineContext context;
    // Declared after the context it is built from, so it also ends before the context does.
    CEngineContext::Scope scope{context};
    // The faces come before the label and the profile, which are given raw pointers to them and so
    // are destroyed first.
    std::unique_ptr<CGDTPlane> faceA, face;
    CGDTDatum label;
    CGDTSurfaceProfile profile;
};

TEST_F(SurfaceProfile, WithADatumEachPointIsJudgedAtItsDeviationFromTheNominal)
{
    // A datum face fixes lift and tilt: nothing moves, each point keeps its offset.
    struct Case {
        double worst, upperBoundary;
        // Twice the largest distance from the zone's middle, which lies at upperBoundary - 0.2 /
        // 2. For 0.19 with boundary 0.2 the middle is 0.1, giving 2 * 0.09 = 0.18.
        double value;
        // 1 is within tolerance and 2 outside it; the refusal test below expects 3 when evaluation
        // fails.
        int status;
    };
    const Case cases[] = {
        {0.08, 0.1, 0.16, 1},  // equally disposed 0.2: inside
        {0.13, 0.1, 0.26, 2},  // beyond the upper boundary
        {-0.13, 0.1, 0.26, 2}, // beyond the lower boundary
        {0.19, 0.2, 0.18, 1},  // unilateral 0 .. 0.2 about mid 0.1: inside
        {-0.01, 0.2, 0.22, 2}, // ... and below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worst);
        Offsets offsets = Wavy(7, 0.05, 0, 0, 0);
        // The background is centred on the unilateral zone's middle. Left around 0, a height of
        // -0.05 would lie 0.15 from the middle and outweigh the point under test.
        if (c.upperBoundary == 0.2)
            for (auto& row : offsets)
                for (double& d : row)
                    d = 0.1 + d; // inside 0.05 .. 0.15
        // The other points stay within 0.05 of the middle and this one is at least 0.08 away, so
        // it alone decides the value. It is result 13 in the loop below.
        offsets[2][3] = c.worst;
        Build(offsets, 0.2, c.upperBoundary, true);
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(profile.GetStatus(), c.status);
        EXPECT_NEAR(profile.GetMeasuredValue(), c.value, 1e-9);
        const std::vector<CProfileResult> results = profile.GetResults();
        ASSERT_EQ(results.size(), static_cast<size_t>(Grid * Grid));
        for (size_t k = 0; k < results.size(); ++k) {
            EXPECT_EQ(results[k].GetFeature(), face.get());
            EXPECT_NEAR(results[k].GetDeviation(), offsets[k / Grid][k % Grid], 1e-9);
        }
        // Comes before the next Build destroys the face that the results point to.
        profile.Reset();
    }
}

TEST_F(SurfaceProfile, ARigidlyMovedPartMeasuresTheSame)
{
    const Offsets offsets = Wavy(11, 0.06, 0.0005, -0.0003, 0.02);
    Build(offsets, 0.2, 0.1, true);
    ASSERT_TRUE(profile.Evaluate());
    const std::vector<CProfileResult> still = profile.GetResults();

    // Datum and top face probes move together while the nominal planes stay, so equal deviations
    // require the motion to be taken out through the datum. This call also destroys the first
    // faces, so only deviations are compared, not feature pointers.
    Build(offsets, 0.2, 0.1, true, CTransform(3, -7, 2, 0.2, -0.1, 0.7));
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    const std::vector<CProfileResult> moved = profile.GetResults();
    ASSERT_EQ(moved.size(), still.size());
    for (size_t k = 0; k < still.size(); ++k)
        EXPECT_NEAR(moved[k].GetDeviation(), still[k].GetDeviation(), 1e-9);
}

TEST_F(SurfaceProfile, WithoutDatumsTheMinimumZoneIsTheExactFlatnessZone)
{
    // Free to lift and tilt, an equally disposed zone closes on the narrowest slab.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // The lift of 0.3 is far outside the zone of -0.05 to 0.05, so the face can pass only if
        // the fit removes it.
        Build(Wavy(seed, 0.04, 0.001, -0.002, 0.3), 0.1, 0.05, false);
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        const double exact = ExactFlatness(MeasuredPoints(*face));
        // No slab holding the points can be narrower than the exact one, so this side allows
        // rounding only; the next check lets the fit end up to 1e-5 wider.
        EXPECT_GE(profile.GetMeasuredValue(), exact - 1e-9);
        EXPECT_NEAR(profile.GetMeasuredValue(), exact, 1e-5);
        // Form within 0.04 either side of a tilted plane fits a slab no wider than 0.08, so these
        // seeds should pass.
        EXPECT_EQ(profile.GetStatus(), exact <= 0.1 ? 1 : 2);
        profile.Reset();
    }
}

TEST_F(SurfaceProfile, LeastSquaresFitMatchesAnIndependentPlaneRegistration)
{
    Build(Wavy(5, 0.05, -0.001, 0.0015, -0.2), 0.1, 0.05, false, CTransform(1, 2, 3, 0.05, 0.1, 0.3));
    profile.SetFitMode(1);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    const double spread = LeastSquaresPlaneSpread(MeasuredPoints(*face));
    // The zone is equally disposed about the fitted plane, so its width is twice the larger
    // one-sided distance, even when the other side reaches less far.
    EXPECT_NEAR(profile.GetMeasuredValue(), 2 * spread, 1e-7);
    // The least-squares plane is never narrower than the minimum zone.
    EXPECT_GE(profile.GetMeasuredValue(), ExactFlatness(MeasuredPoints(*face)) - 1e-9);
}

TEST_F(SurfaceProfile, IncompleteFeaturesAreRefused)
{
    profile.SetName("PROF1");
    CGDTPlane unnamed;
    unnamed.SetName("BARE");
    profile.SetFeature(&unnamed);
    // No nominal plane is set yet, which is reported as 27, ahead of the absence of probes.
    EXPECT_FALSE(profile.Evaluate());
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(profile.GetStatus(), 3);

    // A nominal face without probe points has no zone.
    unnamed.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    EXPECT_FALSE(profile.Evaluate());
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().back(), 5);
    EXPECT_EQ(profile.GetStatus(), 3);
}

TEST(ProfileTolerance, IdentityAndTiers)
{
    CGDTSurfaceProfile surface;
    CGDTCompositeSurfaceProfile composite;
    void* out = nullptr;
    for (int id : {0, 201, 500, 503, 505, 2018})
        EXPECT_TRUE(surface.QueryInterface(id, &out)) << id;
    for (int id : {0, 201, 500, 503, 2018, 2020})
        EXPECT_TRUE(composite.QueryInterface(id, &out)) << id;
    // The kinds share the other ids, but 505 is answered by the plain profile alone and 2020 by
    // the composite alone.
    EXPECT_FALSE(composite.QueryInterface(505, &out));
    EXPECT_FALSE(surface.QueryInterface(2020, &out));

    surface.SetTolerance(0.4);
    surface.SetUpperBoundary(0.2);
    // The lower offset is the upper boundary less the tolerance: 0.2 - 0.4 = -0.2.
    EXPECT_DOUBLE_EQ(surface.GetLowerOffset(), -0.2);
    EXPECT_DOUBLE_EQ(surface.GetUpperOffset(), 0.2);

    double value = 0.0;
    // A tier without results answers false and still overwrites the value, with -1.
    EXPECT_FALSE(composite.GetLowerTierValue(value));
    EXPECT_EQ(value, -1.0);
    // The tier value asserted below comes from the second arguments, 0.03 and 0.05; the signed
    // third ones do not enter it.
    composite.SetLowerTierResults({CProfileResult(nullptr, 0.03, 0.01), CProfileResult(nullptr, 0.05, -0.02)});
    composite.SetResults({CProfileResult(nullptr, 0.09, 0.04)});
    composite.SetBestFitTransform(CTransform(1, 0, 0, 0, 0, 0));
    composite.SetLowerTierUsesPrimaryDatum(true);
    composite.SetStatus(2);
    EXPECT_TRUE(composite.GetLowerTierValue(value));
    EXPECT_DOUBLE_EQ(value, 0.05);
    EXPECT_TRUE(composite.GetUpperTierValue(value));
    EXPECT_DOUBLE_EQ(value, 0.09);

    CGDTCompositeSurfaceProfile copy(composite);
    EXPECT_EQ(copy.GetLowerTierResults().size(), 2u);
    EXPECT_TRUE(copy.LowerTierUsesPrimaryDatum());

    // Set so that the reset has a lower-tier shift of 2 along Y to clear, beside the upper tier's
    // 1 along X.
    composite.SetLowerTierBestFitTransform(CTransform(0, 2, 0, 0, 0, 0));
    // The reset through the object's own slot: the profile's reset and the lower tier's.
    EXPECT_TRUE(static_cast<IGDTObject&>(composite).Reset());
    EXPECT_EQ(composite.GetLowerTierBestFitTransform().GetElement(10), 0.0);
    EXPECT_TRUE(composite.GetResults().empty());
    EXPECT_TRUE(composite.GetLowerTierResults().empty());
    EXPECT_EQ(composite.GetStatus(), 0);
    EXPECT_EQ(composite.GetMeasuredValue(), -1.0);
    EXPECT_EQ(composite.GetBestFitTransform().GetElement(9), 0.0);
    EXPECT_TRUE(composite.LowerTierUsesPrimaryDatum()) << "settings stay";
}

} // namespace

namespace
{
// A face's zones lie on its nominal plane carried into the first datum frame, whatever the
// nominal sides of its points; a bore's are cylinders about its nominal axis. Both leave the
// answer false and the zones to the caller.
TEST(ProfileZoneSources, FaceAndBoreZonesFromTheirNominals)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CDatumEvaluator evaluator;
    // The two frames sit at different heights so that a mix-up shows: the nominal plane z = 0
    // reads -1 from this frame and would read -2 from the other.
    evaluator.SetFrame0(CTransform(CPoint(0, 0, 1), CVector(1, 0, 0), CVector(0, 1, 0)));
    evaluator.SetFrame1(CTransform(CPoint(0, 0, 2), CVector(1, 0, 0), CVector(0, 1, 0)));
    CGDTSurfaceProfile profile;
    profile.SetTolerance(0.1);

    CGDTPlane face;
    face.SetNominalPlane(CPlane(CPoint(4, 4, 0), CVector(0, 0, 1)));
    const CUnitVector up(0, 0, 1), leaning(0, 1, 1);
    // The nominal sides differ in height and lean away from Z on purpose. Zones built from them
    // instead of the nominal plane would fail the height and normal checks below.
    face.SetComparisonPoints({CCompPt(CPoint(3, 0, 0.2), up, CPoint(3, 0, 0.5), leaning),
                              CCompPt(CPoint(0, 3, 0.1), up, CPoint(0, 3, -0.5), leaning)});
    CGDTCylinder bore;
    bore.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    bore.SetComparisonPoints({CCompPt(CPoint(5, 0, 1), CUnitVector(1, 0, 0), CPoint(5, 0, 1), CUnitVector(1, 0, 0))});

    for (IGDTFeature* feature : std::initializer_list<IGDTFeature*>{&face, &bore}) {
        void* answer = nullptr;
        ASSERT_TRUE(feature->QueryInterface(GDTIds::SupportFor(GDTIds::SurfaceProfileType), &answer));
        // The untyped pointer goes back to the base interface first; casting it straight to the
        // derived one would skip any address adjustment between the two.
        auto* support = static_cast<ISupportGDTSurfaceProfile*>(static_cast<ISupportGDTBase*>(answer));
        // Starts at a value no count can have, so a call that succeeds without writing it is
        // noticed.
        int count = -1;
        ASSERT_TRUE(support->GetZoneCount(&profile, count));
        ProfileZones zones;
        // False here does not mean nothing was made: the zones are filled in, one per comparison
        // point, and left for the caller to evaluate.
        EXPECT_FALSE(support->CreateZones(&profile, &evaluator, zones));
        ASSERT_EQ(zones.size(), static_cast<size_t>(count));
        EXPECT_EQ(count, feature == &face ? 2 : 1);
    }

    ProfileZones zones;
    void* answer = nullptr;
    ASSERT_TRUE(face.QueryInterface(GDTIds::SupportFor(GDTIds::SurfaceProfileType), &answer));
    auto* support = static_cast<ISupportGDTSurfaceProfile*>(static_cast<ISupportGDTBase*>(answer));
    support->CreateZones(&profile, &evaluator, zones);
    for (const auto& zone : zones) {
        // The cast gives null for a zone of another shape, and the assertion stops the test before
        // it is used.
        const auto* planar = dynamic_cast<const CProfileZonePlanar*>(zone.get());
        ASSERT_NE(planar, nullptr);
        EXPECT_NEAR(planar->GetPlane().GetPoint().GetZ(), -1.0, 1e-12);
        EXPECT_NEAR(planar->GetPlane().GetNormal().GetZ(), 1.0, 1e-12);
        // The point's sides are carried into the second and first frames.
        EXPECT_NEAR(zone->GetCompPt().GetPoint1().GetZ(), zone == zones.front() ? -1.8 : -1.9, 1e-12);
    }

    // Without a nominal plane there are no zones.
    face.SetNominalPlane(CPlane());
    // Having no zones is a successful answer of 0, not a failed call.
    int count = -1;
    ASSERT_TRUE(support->GetZoneCount(&profile, count));
    EXPECT_EQ(count, 0);
}
} // namespace
