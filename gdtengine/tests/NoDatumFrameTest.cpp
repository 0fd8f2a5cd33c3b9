#include "DatumFakes.h"
#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace NoDatumFrameCases
{

namespace
{

// Datum axis A along Z whose nominal axis breaks once armed, after `validReads` more reads: the
// evaluator classifies it, and the frame of the nominal pass then cannot be built from it.
class BreakingAxis : public DatumFakes::FakeDatum
{
public:
    BreakingAxis() : FakeDatum(Axis, "A") { nominalLine = actualLine = CLine(CPoint(), CVector(0, 0, 1)); }

    CLine GetNominalAxis() override
    {
        if (armed && validReads-- <= 0)
            return CLine();
        return nominalLine;
    }
    void Arm(int reads)
    {
        armed = true;
        validReads = reads;
    }
    void Disarm() { armed = false; }

private:
    bool armed = false;
    int validReads = 0;
};

// A toleranced feature that arms the datum when the tolerance's evaluation solves it, after the
// tolerance's validation and before its evaluation body.
template <class Feature> class ArmingFeature : public Feature
{
public:
    bool Solve() override
    {
        if (datum)
            datum->Arm(reads);
        return Feature::Solve();
    }
    BreakingAxis* datum = nullptr;
    int reads = 0;
};

// A bore of diameter 10 on the nominal Z axis, measured on rings at z 2 and 8.
void ProbeBore(CGDTCylinder& bore)
{
    bore.SetName("B");
    bore.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(0.01, 0, z) + radial * 5.0, radial, 0.0);
        }
    bore.SetProbePoints(probes);
}

// The reads of the datum's nominal axis after which the nominal pass, set up from the tolerance,
// ends without a frame.
int ReadsBeforeTheFrame(IGDTWithDatums& tolerance, BreakingAxis& datum)
{
    for (int reads = 0; reads < 8; ++reads) {
        CDatumEvaluator evaluator;
        if (!tolerance.SetUpDatumEvaluator(evaluator))
            return -1;
        datum.Arm(reads);
        const bool ended = evaluator.EvaluatePass(0);
        datum.Disarm();
        if (ended && !evaluator.IsPass0Done())
            return reads;
    }
    return -1;
}

} // namespace

// Evaluated once with a frame (status 1 or 2), then again where the nominal pass builds none: the
// evaluation fails with status 3 and error 3 naming the tolerance; the first evaluation's pass or
// fail is not reported as this one's.
TEST(NoDatumFrame, EachDatumReferencedKindFailsWithAnError)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    BreakingAxis axis;
    CGDTDatum label;
    label.SetLabel("A");
    label.SetFeature(&axis);

    struct Case {
        const char* kind;
        std::function<std::unique_ptr<IGDTWithDatums>()> make;
        bool bore;
    } cases[] = {
        {"perpendicularity of a face",
         [] {
             auto t = std::make_unique<CGDTPerpendicularity>();
             t->SetTolerance(0.1);
             return t;
         },
         false},
        {"parallelism of a bore's axis",
         [] {
             auto t = std::make_unique<CGDTParallelism>();
             t->SetTolerance(0.1);
             t->SetDirection(CVector(0, 0, 1));
             return t;
         },
         true},
        {"concentricity of a bore",
         [] {
             auto t = std::make_unique<CGDTConcentricity>();
             t->SetTolerance(0.1);
             return t;
         },
         true},
        {"position of a bore",
         [] {
             auto t = std::make_unique<CGDTPosition>();
             t->SetTolerance(0.1);
             return t;
         },
         true},
        {"surface profile of a face",
         [] {
             auto t = std::make_unique<CGDTSurfaceProfile>();
             t->SetTolerance(0.1);
             return t;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ArmingFeature<CGDTCylinder> bore;
        ProbeBore(bore);
        ArmingFeature<CGDTPlane> face;
        const auto probed = Face("F", CPoint(5, -20, -20), CVector(1, 0, 0), CVector(0, 1, 0), 0.0005);
        face.SetName("F");
        face.SetNominalPlane(probed->GetNominalPlane());
        face.SetProbePoints(probed->GetProbePoints());
        IGDTFeature* feature = c.bore ? static_cast<IGDTFeature*>(&bore) : &face;

        const std::unique_ptr<IGDTWithDatums> tolerance = c.make();
        tolerance->SetName("T1");
        tolerance->SetFeature(feature);
        tolerance->SetPrimaryDatums({&label}, {0});
        ASSERT_TRUE(tolerance->Evaluate()) << testing::PrintToString(Codes());
        ASSERT_NE(tolerance->GetStatus(), 0);

        const int reads = ReadsBeforeTheFrame(*tolerance, axis);
        ASSERT_GE(reads, 0) << "no read count leaves the nominal pass without a frame";
        bore.Reset();
        face.Reset();
        bore.datum = face.datum = &axis;
        bore.reads = face.reads = reads;
        EXPECT_FALSE(tolerance->Evaluate());
        axis.Disarm();
        EXPECT_EQ(tolerance->GetStatus(), 3);
        ASSERT_FALSE(GetErrorList()->empty());
        EXPECT_EQ(GetErrorList()->back().GetCode(), 3);
        EXPECT_STREQ(GetErrorList()->back().GetText().GetBuffer(), "No solution found for tolerance T1");
        EXPECT_STREQ(GetErrorList()->back().GetArgument1().GetBuffer(), "T1");
    }

    // A body that fails for another reason leaves an error, also on a tolerance never evaluated:
    // a boundary zone is not evaluated by the engine (145).
    CGDTCylinder bore;
    ProbeBore(bore);
    CGDTPosition boundary;
    boundary.SetName("T2");
    boundary.SetTolerance(0.1);
    boundary.SetZoneType(5);
    boundary.SetFeature(&bore);
    boundary.SetPrimaryDatums({&label}, {0});
    EXPECT_FALSE(boundary.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{145});
    EXPECT_EQ(boundary.GetStatus(), 3);
}

} // namespace NoDatumFrameCases
