// Pipe-to-pipe relationships: a tube's cut errors against closed forms, the weighting, the three
// evaluation branches on pipes with planted cuts, records, the report table, the dialogs and the
// command that makes one from two picks.
#include "RelationshipJob.h"

#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "olmarek/LogEntry.h"
#include "olmarek/MathHelpers.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "relationships/DPipeCutProperties.h"
#include "relationships/DPipeSegmentProperties.h"
#include "relationships/DRelPipeToPipe.h"
#include "relationships/DRelPipeToPipeWeights.h"
#include "relationships/PipeSegment.h"
#include "relationships/PipeToPipeCutPlaneSystem.h"
#include "relationships/RelPipeToPipe.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <cmath>

namespace pipe_to_pipe_rel_test
{

using platform::UserActions;

// A plane through the point with the normal as z axis.
Transform PlaneAt(const Vector& origin, const Vector& normal)
{
    // The given origin and normal fix position and z axis; the direction of the x and y axes about
    // that normal is left to Set, so the tests compare just origins and z axes of such planes.
    Transform plane;
    plane.Set(origin, normal);
    return plane;
}

// Returns the unit z axis turned by the given angle, about x or otherwise about y. About x, a
// positive angle leans it towards -y, so Tilted(2, true) has a y/z slope of -tan 2°. That sign
// reappears in the expected alignment terms.
Vector Tilted(double degrees, bool aboutX)
{
    const double a = degrees * DTR;
    return aboutX ? Vector(0, -std::sin(a), std::cos(a)) : Vector(std::sin(a), 0, std::cos(a));
}

CString ItemText(const CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(int(id), text);
    return text;
}

// Tube A runs up the z axis from the origin; tube B comes down it from z = 16. With the default
// cut regions (3 to 10 from each origin) A may be cut between z 3 and 10, B between z 6 and 13.
class PipePair : public RelationshipJob
{
protected:
    // The relationship is allocated here and handed to the collection's list; the fixture keeps a
    // plain pointer and never deletes it. It must have its two objects before any test asks for an
    // evaluation or an object name.
    void SetUp() override
    {
        RelationshipJob::SetUp();
        lineA = &Add<Line>("A", Along(Vector(0, 0, 0), Vector(0, 0, 1)));
        lineB = &Add<Line>("B", Along(Vector(0, 0, 16), Vector(0, 0, -1)));
        relationship = new RelPipeToPipe;
        relationship->SetName("Pipes");
        relationship->SetObjects(lineA->GetRef(), lineB->GetRef());
        First().GetRelationships().AddRelationship(relationship);
    }
    // Both accessors return live references into the relationship, so what a test writes through
    // them is what the next Evaluate reads.
    PipeSegment& SegA() { return relationship->GetFirstSegment(); }
    PipeSegment& SegB() { return relationship->GetSecondSegment(); }
    const CStringArray& Lines() const { return relationship->GetResultLines(); }
    // Cuts a tube along the world plane.
    static void CutAlong(PipeSegment& segment, const Transform& world)
    {
        segment.m_cutApplied = 1;
        // The cut is stored in the tube's own coordinates, hence the inverse of the object
        // transform. For B, which starts at z 16 and points down, world z 7 becomes 9 along the
        // tube.
        segment.m_appliedCut = segment.GetObjectTransform().GetInverse() * world;
    }
    // The index is the count less one, so this needs a log with at least one entry. Tests call it
    // right after the action whose entry they check.
    const LogEntry& LastLogEntry() const { return doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1); }

    Line* lineA = nullptr;
    Line* lineB = nullptr;
    RelPipeToPipe* relationship = nullptr;
};

TEST_F(PipePair, NewTubesHaveTheDefaultDimensionsAndNoCut)
{
    for (PipeSegment* segment : {&SegA(), &SegB()}) {
        EXPECT_EQ(segment->GetDimensionsText(), "ID: 30.0000, OD: 40.0000\r\r\nBegin: 3.0000, End: 10.0000");
        EXPECT_EQ(segment->GetCutStatusText(), "Not Cut. No cut available.");
    }
    EXPECT_TRUE(SegA().IsFirstSide());
    EXPECT_FALSE(SegB().IsFirstSide());
    EXPECT_EQ(SegA().GetObjectName(), "A");
    EXPECT_EQ(SegB().GetObjectName(), "B");
    // The flags are set one after the other without clearing the first, so the last check also
    // shows that an applied cut takes precedence over a valid proposal in the text.
    SegB().m_proposalValid = 1;
    EXPECT_EQ(SegB().GetCutStatusText(), "Not Cut. Valid Cut Available.");
    SegB().m_cutApplied = 1;
    EXPECT_EQ(SegB().GetCutStatusText(), "CUT !");
}

// The seven residuals are, in order: the x and y offset from the axis, the tilt spread in x and y
// at the outer radius, the region's middle less the point where the axis crosses the plane, the
// overrun past the region along the axis, and the overrun beyond the sideways clearance. A plane
// is feasible in these cases when the last two are 0.
TEST_F(PipePair, CutErrorsMatchTheirClosedForms)
{
    // The tilt terms are this radius times the slope of the normal, n.x/n.z and n.y/n.z. Being
    // ratios, they don't change when the normal is reversed. A 10° tilt gives 20 * tan 10° = 3.53,
    // so a cut at z 9 reaches 12.53 and overruns the end at 10 by 2.53.
    const double r = 20.0; // half the outer diameter
    // Worked example for the last case: the plane passes through x 5 at z 6.5 with a 3° tilt, so
    // it meets the axis at 6.5 + 5 * tan 3° = 6.76 and the centre term is -0.26. The larger tube
    // exceeds this one by 6 in both half diameters, so an offset of 5 still fits.
    const double t2 = std::tan(2 * DTR), t3 = std::tan(3 * DTR), t10 = std::tan(10 * DTR);
    const struct {
        const char* what;
        Vector origin, normal;
        double otherInner, otherOuter;
        double expected[7];
        bool feasible;
    } cases[] = {
        {"mid-region, square, on the axis", {0, 0, 6.5}, {0, 0, 1}, 30, 40, {0, 0, 0, 0, 0, 0, 0}, true},
        {"the normal reversed changes nothing", {0, 0, 6.5}, {0, 0, -1}, 30, 40, {0, 0, 0, 0, 0, 0, 0}, true},
        {"square cut before the region", {0, 0, 1}, {0, 0, 1}, 30, 40, {0, 0, 0, 0, 5.5, 2, 0}, false},
        {"tilted cut past the region's end", {0, 0, 12}, Tilted(2, true), 30, 40,
         {0, 0, 0, -r * t2, -5.5, 2 + r * t2, 0}, false},
        {"inside the region, but the tilt's spread reaches past the end", {0, 0, 9}, Tilted(10, false), 30, 40,
         {0, 0, r * t10, 0, -2.5, r * t10 - 1, 0}, false},
        {"off the axis with equal diameters", {1, 2, 6.5}, {0, 0, 1}, 30, 40,
         {1, 2, 0, 0, 0, 0, std::sqrt(5.0)}, false},
        {"off the axis within the clearance of a larger tube", {5, 0, 6.5}, Tilted(3, false), 42, 52,
         {5, 0, r * t3, 0, -5 * t3, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the other tube's diameters vary between cases. They decide the sideways clearance:
        // with equal diameters it is 0, so an offset of (1, 2) counts in full as sqrt(5).
        SegB().m_innerDiameter = c.otherInner;
        SegB().m_outerDiameter = c.otherOuter;
        // The same local plane seen from A (at the world origin) and from a copy of A placed as B.
        PipeSegment& a = SegA();
        // A sits at the world origin without rotation, so this local plane is also the world plane
        // that ComputeCutErrors expects.
        const Transform local = PlaneAt(c.origin, c.normal);
        PipeSegmentErrors errors;
        GenVec residuals;
        EXPECT_EQ(a.ComputeCutErrors(local, SegB(), errors, residuals), c.feasible);
        // The size is asserted, not just expected, because the loop below indexes all seven
        // entries.
        ASSERT_EQ(residuals.GetSize(), 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(residuals[i], c.expected[i], 1e-9) << "residual " << i;
        // Offset is the length of the first two residuals. Beyond adds the overrun along the axis
        // to the one across it, so it is 0 exactly when neither occurs.
        EXPECT_NEAR(errors.Offset, std::hypot(c.expected[0], c.expected[1]), 1e-9);
        EXPECT_NEAR(errors.Beyond, c.expected[5] + c.expected[6], 1e-9);

        // Built from SegB so that it keeps B's placement, then assigned from A for the dimensions.
        // Without the assignment the last case would use B's outer radius of 26 in place of 20,
        // and the tilt terms would differ.
        PipeSegment b = SegB();
        b = a;
        PipeSegmentErrors seen;
        GenVec fromB;
        // The plane is carried into the world through B's transform. Getting the same seven
        // numbers shows that the errors depend on the plane relative to the tube, not on where the
        // tube stands.
        EXPECT_EQ(b.ComputeCutErrors(lineB->GetTransform() * local, SegB(), seen, fromB), c.feasible);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(fromB[i], c.expected[i], 1e-9) << "residual " << i << " of the placed copy";
    }
}

// With the default weights the offsets count double, the alignment terms once and the centre pull
// a tenth. An overrun becomes 10 times its size plus a static 1, so 0.25 gives 3.5, while the
// negative -0.5 is clamped to 0.
TEST_F(PipePair, WeightsScaleTheFitTermsAndPenaliseOnlyMaterialOverruns)
{
    GenVec residuals(7);
    const double given[7] = {1, 1, 1, 1, 1, -0.5, 0.25};
    for (int i = 0; i < 7; ++i)
        residuals[i] = given[i];
    relationship->ApplyWeights(residuals);
    const double expected[7] = {2, 2, 1, 1, 0.1, 0, 3.5};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(residuals[i], expected[i], 1e-12) << i;

    // Exactly 0 is no overrun: no static offset.
    GenVec zero(7);
    // If the static offset were added here as well, both terms would come out as 1 and every
    // feasible plane would carry a penalty.
    relationship->ApplyWeights(zero);
    EXPECT_EQ(zero[5], 0.0);
    EXPECT_EQ(zero[6], 0.0);
}

// With neither tube cut, one plane is searched for that suits both, and each tube gets it as a
// proposal in its own coordinates. The looser 1e-3 tolerances allow for the result coming from an
// iterative search.
TEST_F(PipePair, NeitherCutProposesTheCommonPlaneToBoth)
{
    // Evaluate returns 1 when it has produced a result, and it also clears the mark that asks for
    // an evaluation.
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_FALSE(relationship->NeedsEvaluation());
    // The centre pulls of A (z 6.5) and B (z 9.5) balance at z 8, square to the common axis.
    ASSERT_EQ(SegA().m_proposalValid, 1);
    ASSERT_EQ(SegB().m_proposalValid, 1);
    for (PipeSegment* segment : {&SegA(), &SegB()}) {
        const Transform& cut = segment->m_proposedCut;
        // The same local point holds for both tubes: world z 8 is 8 up from A's origin and 16 - 8
        // = 8 down from B's.
        EXPECT_NEAR(cut.GetTranslation().Distance({0, 0, 8}), 0.0, 1e-3);
        // The absolute value is needed because the two tubes point in opposite directions, so the
        // shared normal may run with or against a tube's own axis.
        EXPECT_NEAR(std::fabs(cut.GetZAxis().z), 1.0, 1e-6);
    }
    // The values are the seven residuals of A followed by the seven of B, so index 11 is B's
    // centre term. Both are 6.5 - 8 = -1.5, and the weight of 0.1 turns this into the -0.15
    // checked among the residuals.
    ASSERT_EQ(relationship->GetValues().GetSize(), 14);
    EXPECT_NEAR(relationship->GetValues()[4], -1.5, 1e-3);
    EXPECT_NEAR(relationship->GetValues()[11], -1.5, 1e-3);
    ASSERT_EQ(relationship->GetResiduals().GetSize(), 14);
    EXPECT_NEAR(relationship->GetResiduals()[4], -0.15, 1e-3);
    // Opposite directions meet at angle 0.
    EXPECT_NEAR(relationship->GetAngle(), 0.0, 1e-6);
    EXPECT_NEAR(relationship->GetDistance(), 0.0, 1e-3);
    ASSERT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(Lines()[0].Find("A: (Proposed) Offset "), 0);
    EXPECT_EQ(Lines()[1].Find("B: (Proposed) Offset "), 0);
    EXPECT_NE(Lines()[0].Find(", Beyond 0.000000"), -1);
}

// The pattern search leaves its last evaluation (the plane and the two feasibility answers) at the
// parameters it returns, not at a trial it rejected; the proposed cut is read from it.
TEST_F(PipePair, TheProposedCutIsThePlaneAtTheParametersTheSearchReturns)
{
    ASSERT_EQ(relationship->Evaluate(), 1);
    const Ray& a = relationship->GetFirstAxis();
    const Ray& b = relationship->GetSecondAxis();
    // An axis is a start point, a direction and a length; this gives its far end. The search
    // starts from the mean of the four end points of both axes.
    auto end = [](const Ray& axis) { return axis.GetOrigin() + axis.GetNormal() * axis.GetLength(); };
    // The tubes face each other, so subtracting the directions adds them up: (0,0,1) - (0,0,-1) =
    // (0,0,2), which normalises to the common axis. Their sum would be zero and could not be
    // normalised.
    Vector normal = a.GetNormal() - b.GetNormal();
    normal.Normalize();
    const Vector start = (a.GetOrigin() + end(a) + b.GetOrigin() + end(b)) / 4.0;
    const OptimizationParameters& settings = doc.m_optimizationParameters;
    PipeToPipeCutPlaneSystem system(*relationship);
    // The start, the steps and the settings repeat those of the relationship's own search, which
    // is why the last check can demand agreement within 1e-9. A change to how Evaluate starts its
    // search has to be repeated here.
    system.SetParameters(settings, 0);
    system.Prepare(PipeToPipeCutPlaneSystem::kResidualCount, PipeToPipeCutPlaneSystem::kParameterCount);
    Vector polar;
    normal.XYZtoRTP(polar);
    // Five parameters describe the plane: two angles of its normal, then the three coordinates of
    // its origin. The normal has unit length, so its radius is not a parameter. The perturbations
    // below must keep this order, angular steps first.
    system.m_parameters = {polar.y, polar.z, start.x, start.y, start.z};
    system.m_perturbations = {settings.m_angularPerturbation, settings.m_angularPerturbation,
                              settings.m_lengthPerturbation, settings.m_lengthPerturbation,
                              settings.m_lengthPerturbation};
    system.SolveHookeAndJeeves();
    // The plane and the feasibility answer are copied before SumRhs runs, because that call
    // evaluates the system again and replaces them.
    const Transform left = system.GetPlane();
    const bool firstFeasible = system.IsFirstFeasible();
    // Evaluates once more at the parameters the search returned, giving the reference that the
    // state left behind is compared with.
    system.SumRhs(1);
    const Vector returned = system.GetPlane().GetTranslation();
    // An exact 0 is meant: the same parameters put through the same arithmetic give identical
    // numbers, whereas a rejected trial would differ by at least part of a step.
    EXPECT_EQ(left.GetTranslation().Distance(returned), 0.0);
    EXPECT_EQ(left.GetZAxis().Distance(system.GetPlane().GetZAxis()), 0.0);
    EXPECT_EQ(firstFeasible, system.IsFirstFeasible());
    const Transform proposed = SegA().GetObjectTransform() * SegA().m_proposedCut;
    EXPECT_LT(proposed.GetTranslation().Distance(returned), 1e-9);
}

TEST_F(PipePair, NoCommonPlaneMarksTheRefusedTubeInvalidAndKeepsItsOldProposal)
{
    // B's region now lies at z 20 to 27, far from A's.
    lineB->SetTransform(Along(Vector(0, 0, 30), Vector(0, 0, -1)));
    // A marker that no evaluation here could produce, since both axes run along x = y = 0. Finding
    // it again later proves that the stored proposal was not overwritten.
    const Transform earlier = PlaneAt({1, 2, 3}, {0, 1, 0});
    for (PipeSegment* segment : {&SegA(), &SegB()}) {
        segment->m_proposalValid = 1;
        segment->m_proposedCut = earlier;
    }
    // Failing to find a common plane is still a completed evaluation: it returns 1 and fills both
    // lines and all 14 values. Refusal shows up per tube, in the valid flag and the text.
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(Lines().GetSize(), 2);
    // A's region ends at z 10 and B's starts at z 20, so no plane suits both. Which tube is
    // refused depends on where the search ends, so the test asks for at least one and examines
    // whichever it is.
    EXPECT_FALSE(SegA().m_proposalValid && SegB().m_proposalValid);
    int refused = 0;
    for (PipeSegment* segment : {&SegA(), &SegB()}) {
        if (segment->m_proposalValid)
            continue;
        ++refused;
        EXPECT_EQ(segment->m_proposedCut.GetTranslation(), earlier.GetTranslation());
        EXPECT_NE(Lines()[segment->IsFirstSide() ? 0 : 1].Find("(INVALID)"), -1);
        EXPECT_GT(segment->GetErrors().Beyond, 0.0);
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(relationship->GetValues().GetSize(), 14);
}

TEST_F(PipePair, OneCutProposesTheMeetingCutToTheOtherTube)
{
    // The cut tube keeps its plane and the other tube is measured against it; no search is
    // involved, so the tolerances below are tight.
    CutAlong(SegA(), PlaneAt({0, 0, 8}, Tilted(4, true)));
    const Transform earlier = PlaneAt({1, 2, 3}, {0, 1, 0});
    SegB().m_proposedCut = earlier;
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(Lines().GetSize(), 2);
    // The cut tube's line comes first and the line of the tube still to be cut follows.
    EXPECT_EQ(Lines()[0], "A: **CUT**");
    // The tilt of 4° over the outer radius of 20 spreads by about 1.40. Around B's crossing at 8
    // along the tube this reaches 9.40, still short of the region's end at 10, so Beyond stays 0.
    const double align = 20 * std::tan(4 * DTR);
    CString expected;
    expected.Format("B: Offset %f, Align %f, Beyond %f", 0.0, align, 0.0);
    EXPECT_EQ(Lines()[1], expected);
    ASSERT_EQ(SegB().m_proposalValid, 1);
    // B's axis meets the plane at z 8; the proposal lies there with the plane's tilt.
    const Transform world = lineB->GetTransform() * SegB().m_proposedCut;
    EXPECT_NEAR(world.GetTranslation().Distance({0, 0, 8}), 0.0, 1e-9);
    // B points down while the cut's normal points up, so the normals are compared without regard
    // to sign.
    EXPECT_NEAR(std::fabs(world.GetZAxis().Dot(Tilted(4, true))), 1.0, 1e-12);
    EXPECT_NEAR(relationship->GetAngle(), 4.0, 1e-9);
    EXPECT_NEAR(relationship->GetDistance(), 0.0, 1e-9);
    // Seven values, not 14, because just the uncut tube is measured.
    ASSERT_EQ(relationship->GetValues().GetSize(), 7);
    EXPECT_NEAR(relationship->GetValues()[4], 6.5 - 8.0, 1e-9);
    ASSERT_EQ(relationship->GetResiduals().GetSize(), 7);
    EXPECT_NEAR(relationship->GetResiduals()[4], 0.1 * (6.5 - 8.0), 1e-9);

    // A cut whose origin lies off B's axis, within the clearance of a larger B: the proposal lies
    // where B's axis crosses the plane, and the distance is B's offset.
    SegB().m_innerDiameter = 40;
    // B's half diameters now exceed A's by 5, so the cut's sideways shift of 3 is within the
    // clearance. With equal diameters it would be refused.
    SegB().m_outerDiameter = 50;
    CutAlong(SegA(), PlaneAt({3, 0, 8}, {0, 0, 1}));
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(SegB().m_proposalValid, 1);
    EXPECT_NEAR((lineB->GetTransform() * SegB().m_proposedCut).GetTranslation().Distance({0, 0, 8}), 0.0, 1e-9);
    EXPECT_NEAR(relationship->GetDistance(), 3.0, 1e-9);
    // Back to the default diameters, so that the refusal below comes from the position along the
    // tube alone.
    SegB().m_innerDiameter = 30;
    SegB().m_outerDiameter = 40;

    // The cut too far out for B: no proposal is stored, the angle stays 0, the values are filled.
    SegB().m_proposedCut = earlier;
    // World z 1 is 15 along B, past its region's end at 10, and the tilt adds another 1.40.
    CutAlong(SegA(), PlaneAt({0, 0, 1}, Tilted(4, true)));
    ASSERT_EQ(relationship->Evaluate(), 1);
    // The previous evaluation left this flag at 1, so it is actively cleared here. The stored
    // plane itself stays as it was, which means the flag must be read before the plane is used.
    EXPECT_EQ(SegB().m_proposalValid, 0);
    EXPECT_EQ(SegB().m_proposedCut.GetTranslation(), earlier.GetTranslation());
    EXPECT_EQ(relationship->GetAngle(), 0.0);
    EXPECT_EQ(relationship->GetValues().GetSize(), 7);
}

TEST_F(PipePair, OnlyTheSecondCutProposesToTheFirst)
{
    // World z 7 lies in both regions: 7 along A, and 16 - 7 = 9 along B.
    CutAlong(SegB(), PlaneAt({0, 0, 7}, {0, 0, 1}));
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(Lines().GetSize(), 2);
    // The order follows the cut, not the sides: B comes first here although it is the second
    // object.
    EXPECT_EQ(Lines()[0], "B: **CUT**");
    EXPECT_EQ(Lines()[1].Find("A: Offset 0.000000, Align 0.000000, Beyond 0.000000"), 0);
    ASSERT_EQ(SegA().m_proposalValid, 1);
    EXPECT_NEAR(SegA().m_proposedCut.GetTranslation().Distance({0, 0, 7}), 0.0, 1e-9);
    EXPECT_EQ(SegB().m_proposalValid, 0) << "the cut tube's proposal is not touched";
}

// With both tubes cut there is nothing left to propose. The evaluation compares the two planes and
// gives four values: the x and y offset of the second cut within the first, then its tilt spread
// in x and y.
TEST_F(PipePair, BothCutReportsHowTheSecondCutMeetsTheFirst)
{
    const Transform first = PlaneAt({0, 0, 8}, {0, 0, 1});
    CutAlong(SegA(), first);
    CutAlong(SegB(), first);
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(relationship->GetValues().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(relationship->GetValues()[i], 0.0, 1e-9);
    ASSERT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(Lines()[0], "A: **CUT**, B: **CUT**");
    EXPECT_EQ(Lines()[1], "Offset 0.000000, Align 0.000000");

    // The second cut moved by (1, 2) within the first and tilted by 3 degrees.
    Transform motion;
    motion.SetRotation(Vector(1, 0, 0), 3.0);
    motion.SetTranslation(1, 2, 0);
    // Multiplying on the right applies the motion in the first cut's own coordinates, the frame in
    // which the four values are expressed.
    CutAlong(SegB(), first * motion);
    ASSERT_EQ(relationship->Evaluate(), 1);
    const Vector n = motion.GetZAxis();
    const double r = 20.0;
    // The turn about x gives a normal of (0, -sin 3°, cos 3°), so the values are 1, 2, 0 and -20 *
    // tan 3° = -1.05.
    const double values[4] = {1, 2, r * n.x / n.z, r * n.y / n.z};
    ASSERT_EQ(relationship->GetValues().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(relationship->GetValues()[i], values[i], 1e-9) << i;
    // The offsets are doubled by their weight of 2 and the alignment terms keep their weight of 1.
    // The centre and overrun weights have no part in this branch.
    const double weighted[4] = {2, 4, values[2], values[3]};
    ASSERT_EQ(relationship->GetResiduals().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(relationship->GetResiduals()[i], weighted[i], 1e-9) << i;
    CString expected;
    expected.Format("Offset %f, Align %f", std::sqrt(5.0), r * std::tan(3 * DTR));
    EXPECT_EQ(Lines()[1], expected);
    EXPECT_NEAR(relationship->GetAngle(), 3.0, 1e-9);
    EXPECT_NEAR(relationship->GetDistance(), std::sqrt(5.0), 1e-9);
}

TEST_F(PipePair, AnObjectWithoutDirectionGivesTheTwoLinesAndNoResult)
{
    // The group holds a single point and so offers no direction. Evaluate then returns 0, but
    // still writes two lines, the second one empty, so readers of the result find the same number
    // of lines as after a success.
    Container& group = AddGroup("G", {{1, 2, 3}});
    relationship->SetObjects(lineA->GetRef(), group.GetRef());
    EXPECT_EQ(relationship->Evaluate(), 0);
    ASSERT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(Lines()[0], "One of the objects does not contain a direction vector.");
    EXPECT_EQ(Lines()[1], "");
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
}

// Evaluates while holding its own process lock, as an evaluation started during a running one.
class RunningPipe : public RelPipeToPipe
{
public:
    int EvaluateWhileRunning()
    {
        // The lock is held by a local object, so it lasts until Evaluate has returned and is
        // released on leaving the scope.
        ProcessLocker running(*this);
        return Evaluate();
    }
};

TEST_F(PipePair, AnEvaluationStartedDuringAnotherChangesNothing)
{
    auto* pipe = new RunningPipe;
    pipe->SetObjects(lineA->GetRef(), lineB->GetRef());
    First().GetRelationships().AddRelationship(pipe);
    // A complete first evaluation leaves a known result of 14 values and two lines, against which
    // the refused call is compared.
    ASSERT_EQ(pipe->Evaluate(), 1);
    const CString firstLine = pipe->GetResultLines()[0];
    const Transform proposal = pipe->GetFirstSegment().m_proposedCut;
    // A cut on A would switch the next evaluation to the one-cut branch.
    CutAlong(pipe->GetFirstSegment(), PlaneAt({0, 0, 5}, {0, 0, 1}));
    pipe->SetNeedsEvaluation();
    EXPECT_EQ(pipe->EvaluateWhileRunning(), 0);
    ASSERT_EQ(pipe->GetResultLines().GetSize(), 2);
    EXPECT_EQ(pipe->GetResultLines()[0], firstLine);
    // Still the 14 values of the branch for two uncut tubes; the one-cut branch would have left
    // seven.
    EXPECT_EQ(pipe->GetValues().GetSize(), 14);
    // The request for an evaluation survives the refused call, so the change to the cut is not
    // lost.
    EXPECT_TRUE(pipe->NeedsEvaluation());
    EXPECT_EQ(pipe->GetSecondSegment().m_proposalValid, 1);
    EXPECT_LT(pipe->GetFirstSegment().m_proposedCut.GetTranslation().Distance(proposal.GetTranslation()), 1e-12);
    // Once the running one is done the same call evaluates the cut.
    EXPECT_EQ(pipe->Evaluate(), 1);
    // The cut at z 5 is 11 along B and so outside its region, which does not matter here: the text
    // shows that the one-cut branch was taken.
    EXPECT_NE(pipe->GetResultLines()[0].Find("**CUT**"), -1);
}

TEST_F(PipePair, TheResultIsOnShowWhileEitherPipeIsVisible)
{
    // Hiding A alone must not hide the result, since B is still visible. For the second check both
    // pipes are hidden and the relationship's own shown flag is off.
    lineA->SetVisible(false, true);
    EXPECT_TRUE(relationship->IsResultDisplayed());
    lineB->SetVisible(false, true);
    relationship->SetShown(false);
    EXPECT_FALSE(relationship->IsResultDisplayed());
}

TEST_F(PipePair, TheRecordKeepsWeightsTubesAndCuts)
{
    // Each weight gets a different, non-default value, so a field that is left out or swapped with
    // its neighbour in the record fails a check.
    relationship->m_axisOffsetWeight = 3.0;
    relationship->m_axisAlignmentWeight = 4.0;
    relationship->m_centrePullWeight = 0.5;
    relationship->m_outOfMaterialWeight = 20.0;
    relationship->m_outOfMaterialOffset = 2.0;
    SegA().m_innerDiameter = 31;
    SegB().m_end = 12;
    SegB().m_proposalValid = 1;
    SegB().m_proposedCut = PlaneAt({1, 2, 3}, Tilted(5, true));
    CutAlong(SegA(), PlaneAt({0, 0, 8}, Tilted(2, false)));

    const RecordBytes bytes = Store(*relationship);
    RelPipeToPipe copy;
    Load(bytes, copy);
    EXPECT_EQ(copy.GetFirstRef(), lineA->GetRef());
    EXPECT_EQ(copy.m_axisOffsetWeight, 3.0);
    EXPECT_EQ(copy.m_axisAlignmentWeight, 4.0);
    EXPECT_EQ(copy.m_centrePullWeight, 0.5);
    EXPECT_EQ(copy.m_outOfMaterialWeight, 20.0);
    EXPECT_EQ(copy.m_outOfMaterialOffset, 2.0);
    EXPECT_EQ(copy.GetFirstSegment().m_innerDiameter, 31);
    EXPECT_EQ(copy.GetSecondSegment().m_end, 12);
    EXPECT_EQ(copy.GetSecondSegment().m_proposalValid, 1);
    // The proposal and the applied cut sit in different tubes with different planes, so mixing up
    // either the tubes or the two kinds of cut would be noticed.
    EXPECT_EQ(copy.GetSecondSegment().m_proposedCut.GetZAxis(), SegB().m_proposedCut.GetZAxis());
    EXPECT_EQ(copy.GetFirstSegment().m_cutApplied, 1);
    EXPECT_EQ(copy.GetFirstSegment().m_appliedCut.GetTranslation(), SegA().m_appliedCut.GetTranslation());
    // A record cut short at any point must raise an exception and not yield a partly filled
    // relationship.
    EXPECT_TRUE(EveryPrefixThrows<RelPipeToPipe>(bytes));
}

TEST_F(PipePair, AVersionZeroRecordKeepsTheDefaultWeightsAndReadsBothTubes)
{
    ObjectToObjectDirectionRel base;
    base.SetObjects(lineA->GetRef(), lineB->GetRef());
    // Writes the old layout by hand: the base part, a version byte of 0, then for each tube its
    // own version byte and the inner diameter, outer diameter, begin and end. It holds no weights
    // and no cut state, so those members must keep what they had.
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        base.Serialize(ar);
        ar << BYTE(0);
        for (double inner : {11.0, 12.0})
            ar << BYTE(0) << inner << 20.0 << 1.0 << 5.0;
    });
    RelPipeToPipe read;
    read.m_axisOffsetWeight = 2.0;
    Load(bytes, read);
    EXPECT_EQ(read.m_axisOffsetWeight, 2.0);
    EXPECT_EQ(read.m_axisAlignmentWeight, 1.0);
    EXPECT_EQ(read.m_centrePullWeight, 0.1);
    EXPECT_EQ(read.m_outOfMaterialWeight, 10.0);
    EXPECT_EQ(read.m_outOfMaterialOffset, 1.0);
    EXPECT_EQ(read.GetFirstSegment().m_innerDiameter, 11.0);
    EXPECT_EQ(read.GetSecondSegment().m_innerDiameter, 12.0);
    EXPECT_EQ(read.GetSecondSegment().m_end, 5.0);
    EXPECT_EQ(read.GetFirstSegment().m_proposalValid, 0);
    EXPECT_EQ(read.GetFirstSegment().m_cutApplied, 0);

    // A record of a later version is refused, not misread.
    const RecordBytes later = StoreRecord([&](CArchive& ar) {
        base.Serialize(ar);
        // Nothing follows the version byte, so the reader has to refuse on the number alone.
        ar << BYTE(2);
    });
    RelPipeToPipe refused;
    EXPECT_THROW(LoadRecord(later, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
}

TEST_F(PipePair, TheCollectionsListReadsItBackAsAPipeRelationship)
{
    SegB().m_outerDiameter = 44;
    const RecordBytes bytes = Store(First().GetRelationships());
    RelationshipWrapper read;
    Load(bytes, read);
    ASSERT_EQ(read.GetCount(), 1);
    // The list stores relationships of several kinds, so this checks that the right class was
    // created again and not just a base object.
    auto* again = dynamic_cast<RelPipeToPipe*>(read.GetAt(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetName(), "Pipes");
    EXPECT_EQ(again->GetSecondSegment().m_outerDiameter, 44);
    // A tube finds its object and its side through its owner. After reading, that must be the
    // newly created relationship, not the one that was stored.
    EXPECT_EQ(again->GetSecondSegment().GetOwner(), again);
    EXPECT_FALSE(again->GetSecondSegment().IsFirstSide());
}

TEST_F(PipePair, ScalingScalesTheTubesAndTheirCuts)
{
    // The proposal is not marked valid, yet its plane must scale as well. Only the position
    // doubles, from z 8 to 16.
    SegA().m_proposedCut = PlaneAt({0, 0, 8}, {0, 0, 1});
    relationship->ScaleLengths(2.0);
    EXPECT_EQ(SegA().m_innerDiameter, 60.0);
    EXPECT_EQ(SegA().m_outerDiameter, 80.0);
    EXPECT_EQ(SegB().m_begin, 6.0);
    EXPECT_EQ(SegB().m_end, 20.0);
    EXPECT_EQ(SegA().m_proposedCut.GetTranslation(), Vector(0, 0, 16));
}

TEST_F(PipePair, TheReportTableHoldsTheResultLines)
{
    GReportTable table;
    ASSERT_TRUE(relationship->HasReportTable());
    ASSERT_TRUE(relationship->GetReportTable(table));
    EXPECT_EQ(table.title.Find("Relationship - Pipes (Reported in "), 0);
    EXPECT_EQ(table.decimals, doc.m_nDecimalPlaces);
    // The test never calls Evaluate itself, yet the two lines must be there once the table has
    // been requested.
    ASSERT_EQ(Lines().GetSize(), 2);
    for (int row = 0; row < 2; ++row) {
        int span = 0;
        bool outside = false;
        EXPECT_EQ(table.GetCellText(UINT(row), 0, span, outside), Lines()[row]);
        // Each result line is a single cell across seven columns.
        EXPECT_EQ(span, 7);
        GReportTableCell* cell = nullptr;
        ASSERT_TRUE(table.FindCell(UINT(row), 0, cell));
        EXPECT_EQ(cell->GetAlignment(), 0);
    }
}

TEST_F(PipePair, TheCollectionsReportListsItAmongTheDirectionRelationships)
{
    CutAlong(SegA(), PlaneAt({0, 0, 8}, Tilted(4, true)));
    ASSERT_EQ(relationship->Evaluate(), 1);
    // Sets the number of decimals in the report, which is why the angle is searched for as 4.00.
    doc.m_nDecimalPlaces = 2;
    ScratchFolder folder;
    const std::string path = folder / "report.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 0));
    const std::string html = ScratchFolder::Read(path);
    const std::size_t section = html.find("Object To Object Direction Relationships");
    ASSERT_NE(section, std::string::npos) << html;
    // Each search starts where the previous one matched, so the name and the angle must come after
    // the direction section's heading; an earlier mention elsewhere doesn't count.
    const std::size_t row = html.find("Pipes", section);
    ASSERT_NE(row, std::string::npos) << html;
    EXPECT_NE(html.find("4.00  degrees", row), std::string::npos) << html;
}

TEST_F(PipePair, ThePropertiesDialogEditsTheLiveTubesAndWeights)
{
    platform::testing::ScriptedUi host;
    host.AnswerModal<DRelPipeToPipe>([&](DRelPipeToPipe& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_OBJECT_1), "Object: A");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_OBJECT_2), "Object: B");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_STATUS_2), "Not Cut. No cut available.");
        // Cancelled tube properties leave the texts; OK refreshes them.
        host.AnswerModal<DPipeSegmentProperties>([](DPipeSegmentProperties& segment) {
            UserActions::Type(segment, IDC_PIPE_INNER, "99");
            UserActions::Click(segment, IDCANCEL);
        });
        // Answers are scripted before the click that opens the dialog, because the click does not
        // return until that dialog has closed. The nested answers below follow the same order.
        UserActions::Click(dialog, IDC_PIPE_EDIT_DIMENSIONS_1);
        EXPECT_EQ(SegA().m_innerDiameter, 30.0);
        host.AnswerModal<DPipeSegmentProperties>([](DPipeSegmentProperties& segment) {
            UserActions::Type(segment, IDC_PIPE_INNER, "32");
            UserActions::Type(segment, IDC_PIPE_END, "11");
            UserActions::Click(segment, IDOK);
        });
        UserActions::Click(dialog, IDC_PIPE_EDIT_DIMENSIONS_2);
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_DIMENSIONS_2),
                  "ID: 32.0000, OD: 40.0000\r\r\nBegin: 3.0000, End: 11.0000");
        host.AnswerModal<DRelPipeToPipeWeights>([](DRelPipeToPipeWeights& weights) {
            EXPECT_EQ(ItemText(weights, IDC_PIPE_AXIS_OFFSET), "2");
            UserActions::Type(weights, IDC_PIPE_AXIS_OFFSET, "5");
            UserActions::Type(weights, IDC_PIPE_STATIC_OFFSET, "0.5");
            UserActions::Type(weights, IDC_PIPE_OVERALL_WEIGHT, "3");
            UserActions::Click(weights, IDOK);
        });
        UserActions::Click(dialog, IDC_PIPE_WEIGHTING_FACTORS);
        // The main dialog is closed with Cancel and the edits still hold afterwards: the nested
        // dialogs write to the live relationship as soon as they are accepted.
        UserActions::Click(dialog, IDCANCEL);
    });
    relationship->ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(SegB().m_innerDiameter, 32.0);
    EXPECT_EQ(SegB().m_end, 11.0);
    EXPECT_EQ(relationship->m_axisOffsetWeight, 5.0);
    EXPECT_EQ(relationship->m_outOfMaterialOffset, 0.5);
    EXPECT_EQ(relationship->GetFitWeight(), 3.0);
    // Closing evaluated the relationship with the new values.
    EXPECT_FALSE(relationship->NeedsEvaluation());
    EXPECT_EQ(Lines().GetSize(), 2);

    host.AnswerModal<DRelPipeToPipeWeights>([](DRelPipeToPipeWeights& weights) {
        UserActions::Type(weights, IDC_PIPE_AXIS_OFFSET, "7");
        UserActions::Click(weights, IDCANCEL);
    });
    // Opened directly this time. A cancelled dialog returns false and the typed 7 is dropped,
    // leaving the 5 accepted earlier.
    EXPECT_FALSE(relationship->EditWeights());
    EXPECT_EQ(relationship->m_axisOffsetWeight, 5.0);
}

// A cut edit refreshes the texts however its dialog is closed.
TEST_F(PipePair, ACancelledCutEditStillRefreshesTheCutText)
{
    SegB().m_proposalValid = 1;
    SegB().m_proposedCut = PlaneAt({0, 0, 8}, {0, 0, 1});
    platform::testing::ScriptedUi host;
    host.AnswerModal<DRelPipeToPipe>([&](DRelPipeToPipe& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_STATUS_2), "Not Cut. Valid Cut Available.");
        host.AnswerModal<DPipeCutProperties>([](DPipeCutProperties& cut) {
            // The button applies the cut at once, so the Cancel that follows doesn't undo it. That
            // is why the outer dialog has to refresh its text even after a cancelled edit.
            UserActions::Click(cut, IDC_PIPE_MAKE_PROPOSED_CUT);
            UserActions::Click(cut, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_PIPE_EDIT_CUT_2);
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_STATUS_2), "CUT !");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_STATUS_1), "Not Cut. No cut available.");
        UserActions::Click(dialog, IDCANCEL);
    });
    relationship->ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(SegB().m_cutApplied, 1);
}

TEST_F(PipePair, TheCutDialogAppliesRemovesAndRefusesCuts)
{
    SegA().m_proposalValid = 1;
    SegA().m_proposedCut = PlaneAt({0, 0, 8}, {0, 0, 1});
    platform::testing::ScriptedUi host;
    host.AnswerModal<DPipeCutProperties>([&](DPipeCutProperties& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_PROPOSAL_TEXT), "Valid proposed cut!");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_TEXT), "Pipe is not cut.");
        host.AnswerMessageBox(IDOK, "Pipe is not cut yet.");
        // Without a cut there is nothing to place a frame on, so a message is all that happens.
        UserActions::Click(dialog, IDC_PIPE_CREATE_FRAME_ON_CUT);
        host.AnswerMessageBox(IDOK, "You must apply a proposed cut, or create one from a frame.");
        UserActions::Click(dialog, IDC_PIPE_CUT_ACTIVE);
        // The click ticks the box before the handler runs, so a refusal has to untick it again.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PIPE_CUT_ACTIVE), UINT(BST_UNCHECKED));

        UserActions::Click(dialog, IDC_PIPE_MAKE_PROPOSED_CUT);
        EXPECT_EQ(SegA().m_cutApplied, 1);
        EXPECT_EQ(LastLogEntry().GetTitle(), "Proposed cut applied to: A");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_CUT_TEXT), "Cut applied to pipe.");
        // While a cut is applied the dialog offers no proposal. The valid one shows up again
        // below, once the cut has been removed.
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_PROPOSAL_TEXT), "None");
        // Applying over an existing cut needs a Yes.
        host.AnswerMessageBox(IDNO, "Pipe already cut.  Do you wish to replace the cut?");
        UserActions::Click(dialog, IDC_PIPE_MAKE_PROPOSED_CUT);

        // No keeps the cut and the box shows it again; Yes removes it and keeps the proposal.
        host.AnswerMessageBox(IDNO, "Do you really want to remove the cut?");
        UserActions::Click(dialog, IDC_PIPE_CUT_ACTIVE);
        EXPECT_EQ(SegA().m_cutApplied, 1);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PIPE_CUT_ACTIVE), UINT(BST_CHECKED));
        host.AnswerMessageBox(IDYES, "Do you really want to remove the cut?");
        UserActions::Click(dialog, IDC_PIPE_CUT_ACTIVE);
        EXPECT_EQ(SegA().m_cutApplied, 0);
        EXPECT_EQ(SegA().m_proposalValid, 1);
        EXPECT_EQ(LastLogEntry().GetTitle(), "Cut removed: A");
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_PROPOSAL_TEXT), "Valid proposed cut!");
        UserActions::Click(dialog, IDCANCEL);
    });
    // "Done" is not OK: the edit reports no acceptance, the actions above took effect anyway.
    EXPECT_FALSE(SegA().EditCut());
    // Removing the cut left the proposal valid, so it could be applied again.
    EXPECT_EQ(SegA().m_proposalValid, 1);
    host.VerifyAllAnswersUsed();

    SegB().m_proposalValid = 0;
    host.AnswerMessageBox(IDOK, "Cannot apply cut -- no valid proposed cut.");
    // Applying without a valid proposal shows the message and returns false. Removing a cut from
    // an uncut tube also returns false, but no message box is scripted for it.
    EXPECT_FALSE(SegB().ApplyProposedCut());
    EXPECT_FALSE(SegB().RemoveCut());
    host.VerifyAllAnswersUsed();
}

TEST_F(PipePair, AFrameCutIsKeptInTheTubesOwnCoordinates)
{
    const Transform frame = PlaneAt({0, 0, 9}, Tilted(1, true));
    // The frame is given in world coordinates and stored relative to B, here 16 - 9 = 7 along the
    // tube.
    SegB().ApplyFrameCut(frame);
    EXPECT_EQ(SegB().m_cutApplied, 1);
    EXPECT_EQ(LastLogEntry().GetTitle(), "Frame-based Cut applied to: B");
    // The cut follows its tube when the tube moves.
    Transform moved = lineB->GetTransform();
    // Only the position changes, by 5 in x; B keeps pointing down.
    moved.SetTranslation(5, 0, 16);
    lineB->SetTransform(moved);
    Transform world;
    ASSERT_TRUE(SegB().GetCutTransform(world));
    EXPECT_NEAR(world.GetTranslation().Distance({5, 0, 9}), 0.0, 1e-9);
    // The applied cut wins over a proposal.
    SegB().m_proposalValid = 1;
    // Taken from B's new place, this proposal would lie at world z 16 - 4 = 12, clearly apart from
    // the applied cut at z 9, so the next check tells which one was returned.
    SegB().m_proposedCut = PlaneAt({0, 0, 4}, {0, 0, 1});
    ASSERT_TRUE(SegB().GetCutTransform(world));
    EXPECT_NEAR(world.GetTranslation().Distance({5, 0, 9}), 0.0, 1e-9);
    Transform none = PlaneAt({7, 7, 7}, {1, 0, 0});
    // A has neither a cut nor a valid proposal. The call then returns false and leaves the
    // caller's transform untouched.
    EXPECT_FALSE(SegA().GetCutTransform(none));
    EXPECT_EQ(none.GetTranslation(), Vector(7, 7, 7));
}

// Searches depth first through the given item, its descendants and its later siblings, and returns
// the first exact match or null. A null start item, as in an empty tree or a leaf, just ends the
// loop.
HTREEITEM FindTreeLabel(const CTreeCtrl& tree, HTREEITEM first, const CString& label)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM found = FindTreeLabel(tree, tree.GetChildItem(item), label))
            return found;
    }
    return nullptr;
}

TEST_F(PipePair, TheCutDialogWritesTheCutOutAsAFrameAndForcesItOntoOne)
{
    CollectionRef shown;
    ASSERT_TRUE(doc.GetDatabase().FindCollection(First().GetName(), shown));
    // The collection must be in the root folder before the chooser opens, since its tree is
    // searched for F.
    doc.GetRootFolder().AddCollectionRef(shown);
    Frame& target = Add<Frame>("F", PlaneAt({0, 0, 9}, Tilted(2, true)));
    const Transform cut = PlaneAt({0, 0, 8}, Tilted(1, false));
    CutAlong(SegA(), cut);
    // Counted after F was added and before the dialog runs, so this number is also the index of
    // the frame that the dialog creates.
    const unsigned long objects = First().GetBlobs().GetSize();

    platform::testing::ScriptedUi host;
    host.AnswerModal<DPipeCutProperties>([&](DPipeCutProperties& dialog) {
        UserActions::Click(dialog, IDC_PIPE_CREATE_FRAME_ON_CUT);
        EXPECT_EQ(LastLogEntry().GetTitle(), "Frame created to represent CUT.  'CUT: A'");

        host.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) {
            auto& tree = *dynamic_cast<CTreeCtrl*>(chooser.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
            // One frame is chosen, by selecting it.
            tree.SelectItem(FindTreeLabel(tree, tree.GetRootItem(), "F"));
            UserActions::Click(chooser, IDOK);
        });
        // The script needs both answers before the click below: first the chooser, then the
        // question that names the chosen frame.
        host.AnswerMessageBox(IDYES, "Set Cut to transform of '");
        UserActions::Click(dialog, IDC_PIPE_FORCE_CUT_TO_FRAME);
        UserActions::Click(dialog, IDCANCEL);
    });
    SegA().EditCut();
    host.VerifyAllAnswersUsed();

    ASSERT_EQ(First().GetBlobs().GetSize(), objects + 1);
    Blob* made = First().GetBlobs().GetAt(BlobIndex(int(objects)));
    EXPECT_NE(dynamic_cast<Frame*>(made), nullptr);
    EXPECT_EQ(made->GetName(), "CUT: A");
    // The new frame records the cut as it was when the button was pressed, at z 8, and does not
    // follow when the cut is later moved onto F at z 9.
    EXPECT_NEAR(made->GetTransform().GetTranslation().Distance(cut.GetTranslation()), 0.0, 1e-9);
    // No absolute value this time: the frame must keep the direction of the cut's normal, not just
    // its plane.
    EXPECT_NEAR(made->GetTransform().GetZAxis().Dot(cut.GetZAxis()), 1.0, 1e-12);
    // The cut now lies on F.
    Transform world;
    ASSERT_TRUE(SegA().GetCutTransform(world));
    EXPECT_NEAR(world.GetTranslation().Distance(target.GetTransform().GetTranslation()), 0.0, 1e-9);
    EXPECT_NEAR(world.GetZAxis().Dot(target.GetTransform().GetZAxis()), 1.0, 1e-12);
}

class MakePipeRelationship : public PipePair
{
protected:
    // Fills the selection with two picks and runs the command on it. The pick order matters,
    // because the first becomes the relationship's first object. A failed assertion in here ends
    // this helper but not the calling test.
    void Run(const BlobRef& first, const BlobRef& second)
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, first);
        doc.m_pSelection->SetSelectedRefAt(1, second);
        CTView view;
        SelectionBodyCall call(doc, view, SelectionMode::SelectFirstObject);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectFirstObject", call));
    }
    platform::testing::ScriptedUi host;
};

TEST_F(MakePipeRelationship, TwoPickedPipesBecomeARelationshipOfTheActiveCollection)
{
    // New relationships go to the end of the list, so the count taken now is also the index of the
    // one about to be made.
    const int before = First().GetRelationships().GetCount();
    host.AnswerModal<DRelPipeToPipe>([](DRelPipeToPipe& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_PIPE_OBJECT_1), "Object: B");
        UserActions::Click(dialog, IDCANCEL);
    });
    // B is picked first, against the order of the fixture, so a result that ignored the pick order
    // would be noticed in the name and in both references.
    Run(lineB->GetRef(), lineA->GetRef());
    host.VerifyAllAnswersUsed();
    // Closing the properties with Cancel does not discard the relationship; it had been made
    // before the dialog opened.
    ASSERT_EQ(First().GetRelationships().GetCount(), before + 1);
    auto* made = dynamic_cast<RelPipeToPipe*>(First().GetRelationships().GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Pipe: B to Pipe: A");
    EXPECT_EQ(made->GetFirstRef(), lineB->GetRef());
    EXPECT_EQ(made->GetSecondRef(), lineA->GetRef());
    EXPECT_EQ(LastLogEntry().GetTitle(), "Added Pipe Relationship:  Pipe: B to Pipe: A");
    EXPECT_EQ(int(LastLogEntry().GetSignificance()), 150);
}

TEST_F(MakePipeRelationship, AnObjectWithoutDirectionIsRefusedByName)
{
    Container& group = AddGroup("G", {{1, 2, 3}});
    const int before = First().GetRelationships().GetCount();
    host.AnswerMessageBox(IDOK, "Error! Object: G -- does not have directional information.");
    // The object without direction is tried in both positions, and each time the message must name
    // the group and not the line. No properties dialog is scripted, since the command should stop
    // at the message.
    Run(group.GetRef(), lineA->GetRef());
    host.AnswerMessageBox(IDOK, "Error! Object: G -- does not have directional information.");
    Run(lineA->GetRef(), group.GetRef());
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(First().GetRelationships().GetCount(), before);
}

} // namespace pipe_to_pipe_rel_test
