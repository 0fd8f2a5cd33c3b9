/*
 * Puts a circle feature under geometric and size tolerances and compares the results with values
 * worked out by hand. A fixture opens an engine context and solves a true cylinder on the Z axis
 * as datum A. The tests plant a known error in probe points, attach the circle to a tolerance and
 * read back the measured value and status: 1 for within tolerance, 2 for outside it, 3 when
 * evaluation fails. Refusals are checked through numeric codes in the engine's shared error list,
 * so many tests clear that list before provoking the next one. Other tests ask the circle for its
 * interfaces by number and check which object answers.
 */
#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/RunoutTolerances.h"
#include "gdtengine/tolerances/SizeTolerances.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace CircleSupportsCases
{

namespace
{
// A boss of nominal radius 5 in the plane z = `z` about the Z axis, probed on eight points of a
// ring of radius `radius` whose centre is off the axis by (dx, dy).
std::unique_ptr<CGDTCircle> Ring(const char* name, double z, double dx, double dy, double radius)
{
    // The ring is returned unsolved, so a test that needs the fitted circle beforehand has to call
    // Solve itself.
    auto ring = std::make_unique<CGDTCircle>();
    ring->SetName(name);
    // Marks the ring as a boss; the surface profile test overrides this flag to get a hole from
    // the same points.
    ring->SetInternal(false);
    ring->SetNominalCircle(CCircle(CPoint(0, 0, z), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 8; ++k) {
        // Steps of 45 degrees put points 0 and 4 on the X axis, so an offset along X shows in
        // full: with dx 0.02 and radius 5 they land at x = 5.02 and x = -4.98.
        const double a = 2 * std::numbers::pi * k / 8;
        const CVector radial(std::cos(a), std::sin(a), 0);
        // The probe radius is 0.0, so the points already lie on the surface and no ball
        // compensation changes the planted radius or offset.
        probes.emplace_back(CPoint(dx, dy, z) + radial * radius, radial, 0.0);
    }
    ring->SetProbePoints(probes);
    return ring;
}

// Datum journal A: a cylinder of radius 10 on the Z axis, measured true.
class CircleSupports : public ::testing::Test
{
protected:
    // The journal is solved before the label takes it as its feature. A failed ASSERT here is
    // fatal, so googletest skips the test body instead of running it against an unsolved datum.
    void SetUp() override
    {
        journal.SetName("A");
        journal.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 10.0));
        std::vector<CProbePoint> probes;
        // Two levels 15 apart give the fit a length from which to fix the direction of the axis;
        // one ring of points would hold it far less firmly.
        for (double z : {-20.0, -5.0})
            for (int k = 0; k < 8; ++k) {
                const double a = 2 * std::numbers::pi * k / 8;
                const CVector radial(std::cos(a), std::sin(a), 0);
                probes.emplace_back(CPoint(0, 0, z) + radial * 10.0, radial, 0.0);
            }
        journal.SetProbePoints(probes);
        ASSERT_TRUE(journal.Solve());
        labelA.SetLabel("A");
        labelA.SetFeature(&journal);
    }

    // Declaration order matters: members are destroyed in reverse, so the label goes before the
    // journal it refers to, and both go before the scope and the context they were built in.
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder journal;
    CGDTDatum labelA;
};

TEST_F(CircleSupports, TheCircleAnswersTheSupportsOfItsKinds)
{
    CGDTCircle circle;
    for (int id : {3002, 3003, 3006, 3007, 3008, 3013, 3014, 3015, 3016, 3017, 3019, 3018, 3021, 3020, 3022, 3023,
                   3001, 3024, 3032}) {
        // Reset for every number, so a pointer left from the previous answer cannot pass for a new
        // one.
        void* out = nullptr;
        ASSERT_TRUE(circle.QueryInterface(id, &out)) << id;
        // A cast from void* adjusts nothing, so the circle must hand out the address of exactly
        // this base. An address of another base would make the call below go through the wrong
        // function table.
        auto* support = static_cast<ISupportGDTBase*>(out);
        EXPECT_EQ(support->GetTypeId(), GDTIds::CircleType) << id;
    }
    // The origin interfaces of distance and angle between.
    void* distanceOrigin = nullptr;
    // Numbers 6 and 7 are read through interface types of their own, not through ISupportGDTBase,
    // so they cannot join the loop above.
    ASSERT_TRUE(circle.QueryInterface(6, &distanceOrigin));
    EXPECT_EQ(static_cast<ISupportGDTDistanceBetweenOrigin*>(distanceOrigin)->GetTypeId(), GDTIds::CircleType);
    void* angleOrigin = nullptr;
    ASSERT_TRUE(circle.QueryInterface(7, &angleOrigin));
    EXPECT_EQ(static_cast<ISupportGDTAngleBetweenOrigin*>(angleOrigin)->GetTypeId(), GDTIds::CircleType);
    for (int id : {602, 3009, 3010}) {
        // Starts as a non-null address so that the check below notices a refusal that writes to
        // the output, even if it writes null.
        void* out = &circle;
        EXPECT_FALSE(circle.QueryInterface(id, &out)) << id;
        EXPECT_EQ(out, &circle);
    }
}

// 610 answers the circle itself, read as its circle data; every aspect the circle hands out deletes
// the whole circle, which tells the tolerance on it that it is gone.
TEST_F(CircleSupports, EveryAnswerIsTheWholeCircle)
{
    CGDTCircle circle;
    circle.SetNominalCircle(CCircle(CPoint(1, 2, 3), CVector(0, 0, 1), 4.0));
    void* object = nullptr;
    void* simple = nullptr;
    ASSERT_TRUE(circle.QueryInterface(0, &object));
    ASSERT_TRUE(circle.QueryInterface(610, &simple));
    // Equal addresses are needed because the next line reads the pointer directly as
    // IGDTSimpleCircle; getting the radius 4.0 back confirms that this base lies there.
    EXPECT_EQ(simple, object);
    EXPECT_EQ(static_cast<IGDTSimpleCircle*>(simple)->GetNominalCircle().GetRadius(), 4.0);

    // Picks the static type for the delete by number. It must match the base whose address was
    // handed out, as deleting through another type would be undefined behaviour.
    const auto deletes = [](int id) -> std::function<void(void*)> {
        if (id == 6)
            return [](void* out) { delete static_cast<ISupportGDTDistanceBetweenOrigin*>(out); };
        if (id == 7)
            return [](void* out) { delete static_cast<ISupportGDTAngleBetweenOrigin*>(out); };
        return [](void* out) { delete static_cast<ISupportGDTBase*>(out); };
    };
    for (int id : {6, 7, 3001, 3002, 3003, 3006, 3007, 3008, 3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020, 3021,
                   3022, 3023, 3024, 3032}) {
        SCOPED_TRACE(id);
        // A raw new, because the delete through the queried aspect is what ends this circle; a
        // smart pointer would delete it a second time.
        auto* held = new CGDTCircle;
        CGDTCircularity tolerance;
        tolerance.SetFeature(held);
        void* out = nullptr;
        ASSERT_TRUE(held->QueryInterface(id, &out));
        deletes(id)(out);
        // The tolerance outlives the circle, so a pointer that was not cleared would dangle here
        // and in whatever the tolerance does afterwards.
        EXPECT_EQ(tolerance.GetFeature(), nullptr);
    }
}

TEST_F(CircleSupports, RunoutOfARingIsTwiceItsEccentricity)
{
    // Seen from the datum axis the ring's radius runs from 4.98 to 5.02, a full swing of 0.04.
    // That fits the circular tolerance of 0.05 and exceeds the total one of 0.03.
    auto ring = Ring("D1", 20, 0.02, 0, 5.0);
    CGDTCircularRunout circular;
    CGDTTotalRunout total;
    circular.SetName("CR1");
    total.SetName("TR1");
    // The casts give both tolerances one common type, without which the braced list could not be
    // deduced.
    for (IGDTWithDatums* t : {static_cast<IGDTWithDatums*>(&circular), static_cast<IGDTWithDatums*>(&total)}) {
        t->SetPrimaryDatums({&labelA}, {0});
        t->SetFeature(ring.get());
    }
    circular.SetTolerance(0.05);
    total.SetTolerance(0.03);

    ASSERT_TRUE(circular.Validate()) << testing::PrintToString(Codes());
    // The first argument of Prepare, when 1, skips the check on material modifiers; the second,
    // when 1, asks for the alignment check against the datum.
    ASSERT_TRUE(circular.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(circular.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(circular.GetMeasuredValue(), 0.04, 1e-6);
    EXPECT_EQ(circular.GetStatus(), 1);
    // Evaluated without Validate or Prepare, so neither call is a precondition of Evaluate.
    ASSERT_TRUE(total.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(total.GetMeasuredValue(), 0.04, 1e-6);
    EXPECT_EQ(total.GetStatus(), 2);
}

TEST_F(CircleSupports, RunoutNeedsTheRingOnTheDatumAxisAndItsPoints)
{
    // Alignment: normal within 1 degree, centre within 0.001 of the datum axis.
    struct Case {
        // The first case stays just inside both limits at once; the other two break one limit
        // each, so a 137 can be traced to the angle or to the offset.
        double degrees, offset;
        std::vector<int> codes;
    } cases[] = {{0.9, 0.0009, {}}, {1.1, 0.0, {137}}, {0.0, 0.0011, {137}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        GetErrorList()->clear();
        CGDTCircle circle;
        circle.SetName("C1");
        const double a = c.degrees * std::numbers::pi / 180;
        // The normal leans in the XZ plane and stays of unit length: 0.9 degrees gives about
        // (0.0157, 0, 0.9999).
        circle.SetNominalCircle(CCircle(CPoint(c.offset, 0, 10), CVector(std::sin(a), 0, std::cos(a)), 5.0));
        CGDTCircularRunout runout;
        runout.SetName("CR2");
        runout.SetPrimaryDatums({&labelA}, {0});
        runout.SetFeature(&circle);
        EXPECT_EQ(runout.Prepare(0, 1), c.codes.empty());
        EXPECT_EQ(Codes(), c.codes);
        // Without the alignment check nothing is asked of the geometry.
        EXPECT_TRUE(runout.Prepare(0, 0));
    }

    GetErrorList()->clear();
    // It has no nominal circle yet, so there is nothing to align, and the code is 139 instead of
    // 137.
    CGDTCircle bare;
    bare.SetName("C2");
    CGDTTotalRunout total;
    total.SetName("TR2");
    total.SetPrimaryDatums({&labelA}, {0});
    total.SetFeature(&bare);
    EXPECT_FALSE(total.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{139});

    // A circle given without probe points has no comparison points to run out.
    GetErrorList()->clear();
    bare.SetNominalCircle(CCircle(CPoint(0, 0, 10), CVector(0, 0, 1), 5.0));
    // Now both circles exist, yet evaluation still fails: runout is taken from individual points,
    // and a fitted circle cannot stand in for them.
    bare.SetActualCircle(CCircle(CPoint(0, 0, 10), CVector(0, 0, 1), 5.0));
    EXPECT_FALSE(total.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{4});
    EXPECT_EQ(total.GetStatus(), 3);
}

TEST_F(CircleSupports, ConcentricityOfARingIsTwiceItsCentreOffset)
{
    // The centre is sqrt(0.01² + 0.02²) = 0.02236 off the axis, so the value is 0.04472, just
    // beyond the tolerance of 0.04.
    auto ring = Ring("D2", 20, 0.01, 0.02, 5.0);
    ASSERT_TRUE(ring->Solve());
    CGDTConcentricity concentricity;
    concentricity.SetName("CONC2");
    concentricity.SetTolerance(0.04);
    concentricity.SetPrimaryDatums({&labelA}, {0});
    concentricity.SetFeature(ring.get());
    ASSERT_TRUE(concentricity.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(concentricity.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(concentricity.GetMeasuredValue(), 2 * std::sqrt(0.0005), 1e-7);
    EXPECT_EQ(concentricity.GetStatus(), 2);
    EXPECT_EQ(concentricity.GetResults().size(), 1u);

    // Modifiers are refused unless the caller skips that check (the ring's size gives the MMC).
    CGDTDiameter size;
    // Ring and journal both get a size tolerance, so that the errors expected below come from the
    // modifiers and not from a missing size.
    size.SetName("DIA2");
    size.SetToleranceOnly(-0.1, 0.0);
    size.SetFeature(ring.get());
    CGDTDiameter journalSize;
    journalSize.SetName("DIA A");
    journalSize.SetToleranceOnly(-0.1, 0.0);
    journalSize.SetFeature(&journal);
    GetErrorList()->clear();
    concentricity.SetMaterialCondition(1);
    concentricity.SetPrimaryDatums({&labelA}, {1});
    EXPECT_FALSE(concentricity.Prepare(0, 0));
    EXPECT_EQ(Codes(), (std::vector<int>{126, 70}));
    // The same modifiers pass once the first argument is 1, so the refusal belongs to that check
    // alone.
    EXPECT_TRUE(concentricity.Prepare(1, 0));

    // Neither comparison points nor a measured circle.
    GetErrorList()->clear();
    CGDTCircle bare;
    bare.SetName("C3");
    // The modifiers go back to 0, which leaves the empty circle as the cause of the failure that
    // follows.
    concentricity.SetMaterialCondition(0);
    concentricity.SetPrimaryDatums({&labelA}, {0});
    concentricity.SetFeature(&bare);
    EXPECT_FALSE(concentricity.Evaluate());
    // Compares just the last code, so other entries may come before it in the list.
    EXPECT_EQ(Codes().back(), 4);
    EXPECT_EQ(concentricity.GetStatus(), 3);
}

TEST_F(CircleSupports, SymmetryJudgesTheCentreAgainstTheDatumPlane)
{
    // Datum centre plane M at x = 0; a ring in it, measured 0.03 off it: 2 * 0.03 wide.
    auto plane = Face("M", CPoint(), CVector(1, 0, 0), CVector(0, 1, 0));
    ASSERT_TRUE(plane->Solve());
    CGDTDatum labelM;
    labelM.SetLabel("M");
    labelM.SetFeature(plane.get());
    // Built by hand because Ring centres its nominal on the Z axis, while this one sits at y = 20.
    // It still lies in the datum plane x = 0.
    auto ring = std::make_unique<CGDTCircle>();
    ring->SetName("D3");
    ring->SetNominalCircle(CCircle(CPoint(0, 20, 5), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * std::numbers::pi * k / 8;
        const CVector radial(std::cos(a), std::sin(a), 0);
        // The planted error is along x, the zone direction, so it counts in full: 0.06 against a
        // tolerance of 0.05.
        probes.emplace_back(CPoint(0.03, 20, 5) + radial * 5.0, radial, 0.0);
    }
    ring->SetProbePoints(probes);
    ASSERT_TRUE(ring->Solve());

    CGDTSymmetry symmetry;
    symmetry.SetName("SYM3");
    symmetry.SetTolerance(0.05);
    symmetry.SetZoneDirection(CUnitVector(1, 0, 0));
    symmetry.SetPrimaryDatums({&labelM}, {0});
    symmetry.SetFeature(ring.get());
    ASSERT_TRUE(symmetry.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 0.06, 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 2);

    // The modifier check refuses a circle as a symmetry feature; the alignment needs the centre
    // in the datum plane and the normal along it.
    GetErrorList()->clear();
    EXPECT_FALSE(symmetry.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{74});
    GetErrorList()->clear();
    // With the modifier check skipped the alignment check still runs and passes, so 74 came from
    // the modifier check.
    EXPECT_TRUE(symmetry.Prepare(1, 1)) << testing::PrintToString(Codes());
    // The centre stays where it was and the normal now points along the datum plane's own normal,
    // so the direction alone causes the 142.
    ring->SetNominalCircle(CCircle(CPoint(0, 20, 5), CVector(1, 0, 0), 5.0));
    EXPECT_FALSE(symmetry.Prepare(1, 1));
    EXPECT_EQ(Codes(), std::vector<int>{142});

    // Error 85 without a zone direction.
    GetErrorList()->clear();
    // A default unit vector stands for a direction that has not been given.
    symmetry.SetZoneDirection(CUnitVector());
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{85});
}

TEST_F(CircleSupports, SurfaceProfileMeasuresEachPointFromTheNominalCircle)
{
    // On the datum axis the ring may only slide and turn about it: every point keeps its 0.02.
    for (bool internal : {false, true}) {
        SCOPED_TRACE(internal);
        auto ring = Ring("D4", 20, 0, 0, 5.02);
        // The probe points and their outward directions are the same in both passes; the flag
        // alone turns the sign of the deviation. A radius 0.02 too large is extra material on a
        // boss (+0.02) and missing material in a hole (-0.02).
        ring->SetInternal(internal);
        CGDTSurfaceProfile profile;
        profile.SetName("PROF2");
        profile.SetTolerance(0.1);
        // Half of the 0.1 lies on the upper side, so a deviation of 0.02 passes with either sign.
        profile.SetUpperBoundary(0.05);
        profile.SetPrimaryDatums({&labelA}, {0});
        profile.SetFeature(ring.get());
        ASSERT_TRUE(profile.Validate()) << testing::PrintToString(Codes());
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(profile.GetStatus(), 1);
        // The value is twice the largest deviation regardless of sign, 2 * 0.02, and so is the
        // same for boss and hole.
        EXPECT_NEAR(profile.GetMeasuredValue(), 0.04, 1e-6);
        const std::vector<CProfileResult> results = profile.GetResults();
        ASSERT_EQ(results.size(), 8u);
        for (const CProfileResult& r : results)
            EXPECT_NEAR(r.GetDeviation(), internal ? -0.02 : 0.02, 1e-6);
    }

    GetErrorList()->clear();
    CGDTCircle bare;
    bare.SetName("C4");
    CGDTSurfaceProfile profile;
    profile.SetName("PROF3");
    profile.SetTolerance(0.1);
    profile.SetFeature(&bare);
    EXPECT_FALSE(profile.Evaluate());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(profile.GetStatus(), 3);
}

TEST_F(CircleSupports, CompositePositionOfARingInBothTiers)
{
    // Upper tier to A at 0.1: the centre 0.03 off the axis takes 0.06. The lower tier, without
    // datums, lets the lone ring slide onto its nominal.
    auto ring = Ring("D5", 20, 0.03, 0, 5.0);
    CGDTCompositePosition composite;
    composite.SetName("CPOS1");
    composite.SetTolerance(0.1);
    composite.SetPrimaryDatums({&labelA}, {0});
    // Tighter than the 0.06 the ring shows against A, so the passing status below depends on the
    // lower tier being free to slide.
    composite.SetLowerTierTolerance(0.01);
    composite.SetFeature(ring.get());
    // A planar zone needs no direction in a composite position.
    composite.SetZoneType(1);
    EXPECT_TRUE(composite.Validate()) << testing::PrintToString(Codes());
    composite.SetZoneType(0);
    ASSERT_TRUE(composite.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), 0.06, 1e-6);
    EXPECT_EQ(composite.GetStatus(), 1);
    // Starts at -1 so that a call that succeeds without writing a value cannot pass for the
    // expected 0.
    double lower = -1;
    ASSERT_TRUE(composite.GetLowerTierValue(lower));
    EXPECT_NEAR(lower, 0.0, 1e-6);

    composite.SetZoneType(2);
    GetErrorList()->clear();
    EXPECT_FALSE(composite.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{26});
}
TEST_F(CircleSupports, GeneralTolerancesComeFromTheDrawingsBlock)
{
    // A boss of diameter 10.1 dimensioned 10 with the general tolerance: ISO 2768-m gives 0.2.
    auto ring = Ring("D7", 20, 0, 0, 5.05);
    CGDTDiameter size;
    size.SetName("DIA7");
    size.SetDimensionType(8);
    size.SetNominal(10.0);
    // With no block attached the limits are both 10.0, so the measured 10.1 is out.
    size.SetFeature(ring.get());
    // Without the drawing's general tolerances both limits are the nominal.
    ASSERT_TRUE(size.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(size.GetMeasuredValue(), 10.1, 1e-9);
    EXPECT_EQ(size.GetStatus(), 2);

    CGDTBlockTolerances block;
    block.SetMode(1);
    size.SetBlockTolerances(&block);
    ASSERT_TRUE(size.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(size.GetMeasuredValue(), 10.1, 1e-9);
    EXPECT_EQ(size.GetStatus(), 1);
    // The fine class narrows the band to 10 +- 0.1, which puts the measured 10.1 right on the
    // upper limit; a value on the limit still passes.
    block.SetClass(0);
    ASSERT_TRUE(size.Evaluate());
    EXPECT_EQ(size.GetStatus(), 1);
    // The limits become 10.4 and 10.6, and the unchanged 10.1 falls 0.3 below the lower one.
    size.SetNominal(10.5);
    ASSERT_TRUE(size.Evaluate());
    EXPECT_EQ(size.GetStatus(), 2) << "fine class: 10.5 +- 0.1";
}

TEST_F(CircleSupports, CircularityIsTheMinimumZoneOfTheSection)
{
    // Exact zones by symmetry: no move of the centre lowers every peak or raises every trough.
    // Alternating radii 5.00 / 5.01 on eight points: 0.01; three lobes 5 +- 0.01 on 24 points: 0.02.
    struct Case {
        // The radius is a function of the angle in radians. The first case rounds a / (pi / 4)
        // back to the point's index, because the quotient may miss a whole number slightly; even
        // points get 5.01 and odd ones 5.00. In the second, 24 points step 3a by 45 degrees, so
        // peaks (a = 0) and troughs (a = 60 degrees) are hit exactly and the zone is 5.01 - 4.99.
        int count;
        std::function<double(double)> radius;
        double zone;
    } cases[] = {
        {8, [](double a) { return std::lround(a / (std::numbers::pi / 4)) % 2 ? 5.0 : 5.01; }, 0.01},
        {24, [](double a) { return 5.0 + 0.01 * std::cos(3 * a); }, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        CGDTCircle circle;
        circle.SetName("C5");
        circle.SetInternal(false);
        // A centre away from the origin, so that a fit which ignored the position would fail the
        // centre check below.
        circle.SetNominalCircle(CCircle(CPoint(1, 2, 3), CVector(0, 0, 1), 5.0));
        std::vector<CProbePoint> probes;
        for (int k = 0; k < c.count; ++k) {
            const double a = 2 * std::numbers::pi * k / c.count;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(1, 2, 3) + radial * c.radius(a), radial, 0.0);
        }
        circle.SetProbePoints(probes);

        CGDTCircularity circularity;
        circularity.SetName("CIRC1");
        // Lies between the two zones, so the first case passes and the second fails.
        circularity.SetTolerance(0.015);
        circularity.SetFeature(&circle);
        ASSERT_TRUE(circularity.Evaluate()) << testing::PrintToString(Codes());
        // The allowance scales with the zone, 1e-11 for the zone of 0.01, so an approximate result
        // such as a least-squares fit with a slightly larger zone would be caught.
        EXPECT_NEAR(circularity.GetMeasuredValue(), c.zone, 1e-9 * c.zone);
        EXPECT_EQ(circularity.GetStatus(), c.zone < 0.015 ? 1 : 2);
        const std::vector<CCircularityResult> sections = circularity.GetResults();
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].GetPoints().size(), static_cast<size_t>(c.count));
        EXPECT_NEAR(sections[0].GetCircle().GetCenter().DistanceTo(CPoint(1, 2, 3)), 0.0, 1e-6);

        // Cylindricity of a circle is its circularity, one cylinder per section.
        CGDTCylindricity cylindricity;
        cylindricity.SetName("CYL1");
        cylindricity.SetTolerance(0.015);
        cylindricity.SetFeature(&circle);
        ASSERT_TRUE(cylindricity.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(cylindricity.GetMeasuredValue(), c.zone, 1e-7);
        EXPECT_EQ(cylindricity.GetStatus(), circularity.GetStatus());
        const std::vector<CCylindricityResult> cylinders = cylindricity.GetResults();
        ASSERT_EQ(cylinders.size(), 1u);
        EXPECT_EQ(cylinders[0].GetFeature(), &circle);
        // The cylinder takes its radius from the section's circle, hence an allowance far tighter
        // than the one on the zone.
        EXPECT_NEAR(cylinders[0].GetCylinder().GetRadius(), sections[0].GetCircle().GetRadius(), 1e-12);
    }

    // A circle given without probe points: circularity reports 4, cylindricity only fails.
    CGDTCircle bare;
    bare.SetName("C6");
    bare.SetNominalCircle(CCircle(CPoint(), CVector(0, 0, 1), 5.0));
    // Setting the measured circle directly supplies a centre and a radius but no points, and form
    // cannot be judged from those.
    bare.SetActualCircle(CCircle(CPoint(), CVector(0, 0, 1), 5.0));
    CGDTCircularity circularity;
    circularity.SetName("CIRC2");
    circularity.SetFeature(&bare);
    EXPECT_FALSE(circularity.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{4});
    EXPECT_EQ(circularity.GetStatus(), 3);
    CGDTCylindricity cylindricity;
    cylindricity.SetName("CYL2");
    cylindricity.SetFeature(&bare);
    EXPECT_FALSE(cylindricity.Evaluate());
    // The list held code 4 after the circularity above and is not cleared in between, so it must
    // be empty again once this evaluation has failed.
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(cylindricity.GetStatus(), 3);
}
} // namespace
} // namespace CircleSupportsCases
