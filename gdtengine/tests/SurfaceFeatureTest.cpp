/*
 * Evaluates profile and finish tolerances on a free-form surface known only by its probed
 * contacts. The fixture solves three datum faces and labels them; a test then gives the dome its
 * contacts, puts it with the datums into a tolerance through Frame, and reads the deviations and
 * status after Evaluate. Status 1 stands for within tolerance, 2 for outside and 3 for an
 * evaluation that failed. Error codes gather in the context's list, so some tests look only at the
 * last one.
 */
#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <tuple>

using namespace GDTAnalysis;

namespace SurfaceFeatureCases
{

namespace
{
constexpr double BallRadius = 0.5;

// The dome z = 20 - (x² + y²) / 80 over a 3 x 3 grid of pitch 10, touched by a ball of radius 0.5
// along each nominal normal; contact k lies `offsets[k]` out along its normal.
std::vector<CProbePoint> DomeContacts(const std::array<double, 9>& offsets)
{
    // Contact k runs along x first: k = 5 gives x = 25, y = 15 and a nominal height of 20 - (625 +
    // 225) / 80 = 9.375.
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 9; ++k) {
        const double x = 10.0 * (k % 3) + 5, y = 10.0 * (k / 3) + 5;
        const CPoint nominal(x, y, 20 - (x * x + y * y) / 80);
        // The slope of the dome along x is -2x / 80 = -x / 40, and likewise for y, so (x / 40, y /
        // 40, 1) points out of the surface. It must be normalised, or the offsets would not be
        // distances.
        const CVector normal = CUnitVector(CVector(x / 40, y / 40, 1));
        // The probe direction need not be a unit vector.
        probes.emplace_back(nominal + normal * (offsets[k] + BallRadius), normal * 3.0, nominal, normal, BallRadius);
    }
    return probes;
}

// A part with datum faces A (bottom), B (left) and C (front) that hold every motion, and a
// free-form dome on top.
class SurfaceFeature : public ::testing::Test
{
protected:
    void SetUp() override
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        faceB = Face("B", CPoint(0, 0, 0), CVector(-1, 0, 0), CVector(0, 1, 0));
        faceC = Face("C", CPoint(0, 0, 0), CVector(0, -1, 0), CVector(0, 0, 1));
        // The faces are solved before a label refers to them. A fatal failure in SetUp makes the
        // framework skip the test body, so no test runs on an unsolved datum.
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            ASSERT_TRUE(face->Solve());
        for (auto [label, face, name] : {std::tuple{&labelA, faceA.get(), "A"}, std::tuple{&labelB, faceB.get(), "B"},
                                         std::tuple{&labelC, faceC.get(), "C"}}) {
            label->SetLabel(name);
            label->SetFeature(face);
        }
        dome.SetName("DOME");
    }

    // Sets only what the tolerances share, the datums in the order A, B, C and the feature. Name,
    // tolerance and boundaries stay with the caller. The labels and the dome are passed by address
    // and belong to the fixture, which outlives a tolerance local to a test.
    template <class Tolerance> void Frame(Tolerance& tolerance)
    {
        tolerance.SetPrimaryDatums({&labelA}, {0});
        tolerance.SetSecondaryDatums({&labelB}, {0});
        tolerance.SetTertiaryDatums({&labelC}, {0});
        tolerance.SetFeature(&dome);
    }

    // The order of these members matters, as they are destroyed in reverse: the dome and the
    // labels go before the faces they point to, and the scope closes before its context ends.
    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, faceB, faceC;
    CGDTDatum labelA, labelB, labelC;
    CGDTSurface dome;
};

TEST_F(SurfaceFeature, EachContactIsJudgedOnTheTangentPlaneAtIt)
{
    // Only the eighth offset, -0.12, lies beyond the 0.1 allowed on either side, so it alone
    // decides the verdict.
    const std::array<double, 9> offsets = {0.02, -0.03, 0.05, 0.0, 0.04, -0.01, 0.03, -0.12, 0.01};
    dome.SetProbePoints(DomeContacts(offsets));
    ASSERT_TRUE(dome.Solve());

    CGDTSurfaceProfile profile;
    profile.SetName("PROF1");
    profile.SetTolerance(0.2);
    profile.SetUpperBoundary(0.1);
    Frame(profile);
    ASSERT_TRUE(profile.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    const std::vector<CProfileResult> results = profile.GetResults();
    ASSERT_EQ(results.size(), offsets.size());
    // The results come in the order of the probes, and the sign is kept: positive is outside the
    // surface, negative inside.
    for (size_t k = 0; k < offsets.size(); ++k) {
        EXPECT_EQ(results[k].GetFeature(), &dome);
        EXPECT_NEAR(results[k].GetDeviation(), offsets[k], 1e-9) << k;
    }
    // Equally disposed 0.2: the contact 0.12 inside fails it, at twice its deviation.
    EXPECT_NEAR(profile.GetMeasuredValue(), 0.24, 1e-9);
    EXPECT_EQ(profile.GetStatus(), 2);

    // The composite form's upper tier is the same profile; the line profile groups the same zones.
    CGDTCompositeSurfaceProfile composite;
    // The same contacts under a wider zone: 0.3 with 0.15 above the surface is again equally
    // disposed, so the worst contact measures 2 * 0.12 = 0.24 and passes.
    composite.SetName("PROF2");
    composite.SetTolerance(0.3);
    composite.SetUpperBoundary(0.15);
    composite.SetLowerTierTolerance(0.3);
    Frame(composite);
    ASSERT_TRUE(composite.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(composite.GetResults().size(), offsets.size());
    EXPECT_EQ(composite.GetStatus(), 1);

    CGDTLineProfile line;
    line.SetName("LINE1");
    line.SetTolerance(0.2);
    line.SetUpperBoundary(0.1);
    // The line profile does not validate without this direction; the last test expects code 79
    // when it is left out.
    line.SetPlanarDirection(CUnitVector(CVector(0, 1, 0)));
    Frame(line);
    ASSERT_TRUE(line.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(line.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(line.GetStatus(), 2);
}

TEST_F(SurfaceFeature, OneContactIsCompensatedByTheBallRadius)
{
    // The ball centre at z = 5.5 less the radius of 0.5 gives z = 5, exactly on the nominal point.
    // The direction has length 2 on purpose: used without normalising, it would carry the point to
    // z = 4.5.
    dome.SetProbePoints({CProbePoint(CPoint(0, 0, 5.5), CVector(0, 0, 2), CPoint(0, 0, 5), CVector(0, 0, 1), 0.5)});
    ASSERT_TRUE(dome.Solve());
    const std::vector<CCompPt> points = dome.GetComparisonPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].GetPoint1().DistanceTo(CPoint(0, 0, 5)), 0, 1e-15);

    CGDTSurfaceProfile profile;
    profile.SetName("PROF1");
    profile.SetTolerance(0.2);
    profile.SetUpperBoundary(0.1);
    Frame(profile);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    ASSERT_EQ(profile.GetResults().size(), 1u);
    EXPECT_NEAR(profile.GetResults()[0].GetDeviation(), 0, 1e-12);
    EXPECT_NEAR(profile.GetResults()[0].GetWidth(), 0, 1e-12);
    EXPECT_EQ(profile.GetStatus(), 1);

    // Reset forgets the comparison points only; the next evaluation builds them again.
    dome.Reset();
    EXPECT_TRUE(dome.GetComparisonPoints().empty());
    EXPECT_EQ(dome.GetProbePoints().size(), 1u);
    profile.Reset();
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(dome.GetComparisonPoints().size(), 1u);
    EXPECT_TRUE(dome.IsSolved());
}

TEST_F(SurfaceFeature, AnswersTheProfilesAndTheFinishOnly)
{
    void* out = nullptr;
    for (int id : {0, 1, 600, 1010, 3018, 3019, 3020, 3021, 3032})
        EXPECT_TRUE(dome.QueryInterface(id, &out)) << id;
    for (int id : {3018, 3019, 3020, 3021, 3032}) {
        ASSERT_TRUE(dome.QueryInterface(id, &out));
        // The cast from void* adjusts nothing, so QueryInterface must hand out the address of the
        // ISupportGDTBase part itself. For a class with several bases, another base's address
        // would call through the wrong table.
        EXPECT_EQ(static_cast<ISupportGDTBase*>(out)->GetTypeId(), 1010) << id;
    }
    for (int id : {2, 3, 3001, 3007, 3022, 300, 301, 302})
        EXPECT_FALSE(dome.QueryInterface(id, &out)) << id;

    // Any other kind reports the surface as the wrong feature for it.
    dome.SetProbePoints(DomeContacts({}));
    // The dome has contacts by now, so code 1 is about the kind of feature and not about missing
    // points.
    CGDTFlatness flatness;
    flatness.SetName("FLAT1");
    flatness.SetFeature(&dome);
    EXPECT_FALSE(flatness.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{1});

    // The finish needs nothing of the geometry.
    CGDTSurfaceFinish finish;
    finish.SetName("RA1");
    finish.SetMaximum(1.6);
    finish.SetActual(1.7);
    finish.SetFeature(&dome);
    ASSERT_TRUE(finish.Validate()) << testing::PrintToString(Codes());
    // Evaluate returns true although 1.7 exceeds 1.6: the return value says that a verdict was
    // reached, and the status says which.
    ASSERT_TRUE(finish.Evaluate());
    EXPECT_EQ(finish.GetStatus(), 2);
    ASSERT_EQ(finish.GetResults().size(), 1u);
    EXPECT_NEAR(finish.GetResults()[0].GetExcess(), 0.1, 1e-12);
}

TEST_F(SurfaceFeature, AProfileWhoseDatumsMakeNoMeasuredFrameEndsInError)
{
    dome.SetProbePoints(DomeContacts({}));
    ASSERT_TRUE(dome.Solve());
    // A secondary face that was never probed: the nominal frame stands, the measured one cannot.
    auto unprobed = Face("E", CPoint(0, 0, 0), CVector(-1, 0, 0), CVector(0, 1, 0));
    // Takes away the contacts of a face that otherwise lies and points just as B does, so the
    // missing measurement is the only difference from a usable datum.
    unprobed->SetProbePoints({});
    CGDTDatum labelE;
    labelE.SetLabel("E");
    labelE.SetFeature(unprobed.get());
    CGDTSurfaceProfile profile;
    profile.SetName("PROF1");
    profile.SetTolerance(0.2);
    profile.SetPrimaryDatums({&labelA}, {0});
    // E stands in the place of B, which is why Frame is not used here.
    profile.SetSecondaryDatums({&labelE}, {0});
    profile.SetTertiaryDatums({&labelC}, {0});
    profile.SetFeature(&dome);
    // Validation passes without a measured datum; the failure shows only in Evaluate, which must
    // then leave status 3 and not an earlier or empty verdict.
    ASSERT_TRUE(profile.Validate()) << testing::PrintToString(Codes());
    EXPECT_FALSE(profile.Evaluate());
    EXPECT_EQ(profile.GetStatus(), 3);
}

TEST_F(SurfaceFeature, WithoutContactsAProfileHasNoPoints)
{
    EXPECT_FALSE(dome.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});

    CGDTSurfaceProfile profile;
    profile.SetName("PROF1");
    profile.SetTolerance(0.2);
    Frame(profile);
    EXPECT_FALSE(profile.Evaluate());
    // Guards the back() calls below, which are undefined on an empty list. The failed Solve above
    // has already reported 7, so the profile's own code is looked for at the end.
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().back(), 5);
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("PROF1"));
    EXPECT_EQ(profile.GetStatus(), 3);

    // A line profile needs its planar direction, the composite one too.
    CGDTLineProfile line;
    line.SetName("LINE1");
    line.SetTolerance(0.2);
    Frame(line);
    EXPECT_FALSE(line.Validate());
    EXPECT_EQ(Codes().back(), 79);
    CGDTCompositeLineProfile composite;
    composite.SetName("LINE2");
    composite.SetTolerance(0.2);
    Frame(composite);
    EXPECT_FALSE(composite.Validate());
    EXPECT_EQ(Codes().back(), 79);
}

} // namespace
} // namespace SurfaceFeatureCases
