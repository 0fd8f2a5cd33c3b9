/*
 * Hand-worked cases check the coordinate frames that CDatumEvaluator builds from a primary face, a
 * secondary axis and, in some cases, a tertiary point, axis or face. Pass 0 builds the nominal
 * frame and pass 1 the measured one, which starts from what pass 0 stored, so the order matters.
 * The first test runs a table of datum factories and expected frames; the others drive the
 * evaluator directly and change the fake datums between calls. The evaluator sees those changes
 * because it keeps pointers to the datums, which the test owns and must keep alive.
 */
#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace PlaneAxisFrameCases
{

namespace
{
// Datum A is the face z = 0; B an axis; C, when given, a point, axis or face.
std::vector<std::unique_ptr<FakeDatum>> FaceAnd(const CLine& b)
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1)));
    datums.push_back(MovedLine("B", b));
    return datums;
}

// The tertiary is taken by value and moved into the list because a unique_ptr cannot be copied.
// The datums come out in the order A, B, C.
template <class Tertiary> std::vector<std::unique_ptr<FakeDatum>> FaceAnd(const CLine& b, Tertiary c)
{
    auto datums = FaceAnd(b);
    datums.push_back(std::move(c));
    return datums;
}

const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(PlaneAxisFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    // The two angles fall on either side of a change of rule. From the bore at (1, 1) the
    // tertiary's position (4, 1) lies along +X, while its lean (0, s, c) points along +Y, so the
    // expected X shows which rule was applied.
    const double s = std::sin(4 * Degree), c = std::cos(4 * Degree);
    const double s6 = std::sin(6 * Degree), c6 = std::cos(6 * Degree);
    // Each row gives a factory, the combination code, the origin, then X and Y, whose lengths need
    // not be 1. In the first row the axis (2, 3, 4) + t (1, 0, 1) meets z = 0 at t = -4, hence
    // (-2, 3, 0). For the crossing axis t = -1 gives (5, 6, 0), and the secondary at y = 2 level
    // with x = 5 gives (5, 2, 0). For code 313 the normals' cross product Z x Y gives X = (-1, 0,
    // 0).
    const FrameRow rows[] = {
        {"oblique axis: X its in-plane direction, origin where it pierces",
         [] { return FaceAnd(LineAt(2, 3, 4, 1, 0, 1)); }, 36, CPoint(-2, 3, 0), X, Y},
        {"perpendicular axis: X the plane's perpendicular", [] { return FaceAnd(LineAt(5, 6, 7, 0, 0, 1)); }, 37,
         CPoint(5, 6, 0), X, Y, true},
        {"perpendicular axis against the normal turns X and Y", [] { return FaceAnd(LineAt(5, 6, 7, 0, 0, -1)); }, 37,
         CPoint(5, 6, 0), CVector(-1, 0, 0), CVector(0, -1, 0), true},
        {"parallel axis: origin the foot of its point", [] { return FaceAnd(LineAt(2, 3, 4, 1, 0, 0)); }, 38,
         CPoint(2, 3, 0), X, Y},
        {"perpendicular axis and a point: X toward the point",
         [] { return FaceAnd(LineAt(1, 1, 5, 0, 0, 1), MovedPoint("C", CPoint(1, 4, 2))); }, 39, CPoint(1, 1, 0), Y,
         CVector(-1, 0, 0)},
        {"parallel axis and a point: X against the axis, origin level with the point",
         [] { return FaceAnd(LineAt(2, 3, 4, 1, 0, 0), MovedPoint("C", CPoint(7, -1, 9))); }, 310, CPoint(7, 3, 0),
         CVector(-1, 0, 0), CVector(0, -1, 0)},
        {"perpendicular axis and an oblique axis: X along the tertiary's direction",
         [] { return FaceAnd(LineAt(1, 1, 5, 0, 0, 1), MovedLine("C", LineAt(9, 9, 9, 1, 1, 0))); }, 311,
         CPoint(1, 1, 0), CVector(1, 1, 0), CVector(-1, 1, 0)},
        {"tertiary axis 4 degrees from the normal: X toward its position",
         [=] { return FaceAnd(LineAt(1, 1, 5, 0, 0, 1), MovedLine("C", LineAt(4, 1, 0, 0, s, c))); }, 311,
         CPoint(1, 1, 0), X, Y},
        {"tertiary axis 6 degrees from the normal: X along its in-plane direction",
         [=] { return FaceAnd(LineAt(1, 1, 5, 0, 0, 1), MovedLine("C", LineAt(4, 1, 0, 0, s6, c6))); }, 311,
         CPoint(1, 1, 0), Y, CVector(-1, 0, 0)},
        {"two axes in the plane: origin where the secondary passes nearest the tertiary",
         [] { return FaceAnd(LineAt(0, 2, 3, 1, 0, 0), MovedLine("C", LineAt(5, 0, 7, 0, 1, 0))); }, 312,
         CPoint(5, 2, 0), X, Y},
        {"axis in the plane and a crossing axis: origin level with where it pierces",
         [] { return FaceAnd(LineAt(0, 2, 3, 1, 0, 0), MovedLine("C", LineAt(5, 7, 1, 0, 1, 1))); }, 312,
         CPoint(5, 2, 0), X, Y},
        {"perpendicular axis and a face: X along the faces' meeting line",
         [] { return FaceAnd(LineAt(1, 1, 5, 0, 0, 1), MovedPlane("C", PlaneAt(0, 9, 0, 0, 1, 0))); }, 313,
         CPoint(1, 1, 0), CVector(-1, 0, 0), CVector(0, -1, 0)},
        {"parallel axis and a face across it: origin on the face",
         [] { return FaceAnd(LineAt(2, 3, 4, 1, 0, 0), MovedPlane("C", PlaneAt(8, 0, 0, 1, 0, 0))); }, 314,
         CPoint(8, 3, 0), CVector(-1, 0, 0), CVector(0, -1, 0)},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(PlaneAxisFrames, TheActualOriginComesFromTheAxisRefitAlongItsNominalDirection)
{
    // The face is measured tilted about X, the bore straight up: the frame keeps the nominal X
    // and the bore is refit square to the measured face, through its measured point.
    const double a = 0.02, s = std::sin(a), c = std::cos(a);
    auto face = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1), PlaneAt(0, 0, 0, 0, -s, c));
    auto bore = FakeDatum::Line("B", LineAt(0, 0, 5, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    evaluator.SetSecondaryDatum(bore.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    // The origin is (0, 0, 5) dropped 5c along the measured normal (0, -s, c), which gives (0,
    // 5cs, 5 - 5c²), about (0, 0.1, 0.002). Following the measured bore direction instead would
    // pierce the face at (0, 0, 0).
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(0, 5 * c * s, 5 * s * s), X, CVector(0, c, s), CVector(0, -s, c));
}

TEST(PlaneAxisFrames, AParallelTertiaryAxisClocksTheFrameByItsRefitPoint)
{
    auto face = MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto bore = MovedLine("B", LineAt(1, 1, 5, 0, 0, 1));
    auto pin = MovedLine("C", LineAt(4, 1, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    evaluator.SetSecondaryDatum(bore.get());
    evaluator.SetTertiaryDatum(pin.get());
    // Pass 0 runs alone so that the measured values can be replaced before pass 1 reads them.
    ASSERT_TRUE(evaluator.EvaluatePass(0));
    int combination = 0;
    bool parallel = false;
    evaluator.GetCombinationCase(combination, parallel);
    EXPECT_EQ(combination, 311);
    // The pin is parallel to the bore and so has no in-plane direction; only its position can
    // clock the frame.
    EXPECT_TRUE(parallel);

    // The pin is measured leaning: its direction is ignored, only its point, refit upright in the
    // frame, turns the frame.
    pin->actualLine = LineAt(1, 4, 0, 0.03, 0, 1);
    // Face and bore are measured exactly at nominal, so any turn of the frame comes from the pin.
    face->actualPlane = PlaneAt(0, 0, 0, 0, 0, 1);
    bore->actualLine = LineAt(1, 1, 5, 0, 0, 1);
    ASSERT_TRUE(evaluator.EvaluatePass(1));
    // The pin moves from 3 along +X of the bore to 3 along +Y, a quarter turn that carries X to Y.
    // Had its lean of 0.03 along +X counted, X would have stayed put.
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(1, 1, 0), Y, CVector(-1, 0, 0), Z);
}

TEST(PlaneAxisFrames, UnusableDefinitionsFailTheirPass)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto face = MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto bore = MovedLine("B", LineAt(1, 1, 5, 0, 0, 1));
    auto spot = MovedPoint("C", CPoint(1, 4, 2));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    evaluator.SetSecondaryDatum(bore.get());
    evaluator.SetTertiaryDatum(spot.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    // This is a copy, so the later comparison is against the frame as it was before the failing
    // call.
    const CTransform built = evaluator.GetFrame1();

    // A point not measured: pass 1 fails and keeps the frame it had.
    spot->actualValid = false;
    // Calling with 39 directly names the case, perpendicular axis and point, without classifying
    // the datums again.
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 39));
    EXPECT_TRUE(evaluator.IsPass1Done());
    // Equality is exact because the stored frame must be left alone, not rebuilt to nearly the
    // same values.
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_EQ(evaluator.GetFrame1().GetElement(i), built.GetElement(i));

    // A nominal point without its definition: pass 0 stores the identity, unbuilt, and pass 1
    // cannot go on from it.
    spot->nominalValid = false;
    // The call returns true although no frame was built; only IsPass0Done tells the two apart.
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 39));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    // With the measured point valid again, the failure of pass 1 cannot be blamed on the
    // measurement.
    spot->actualValid = true;
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 39));

    // A tertiary that is no plane cannot make the frame of a tertiary face.
    EXPECT_FALSE(evaluator.ComputeDatumFrame(0, 313));
}

TEST(PlaneAxisFrames, AnObliqueSecondaryAxisWithATertiaryIsRefused)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto face = MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    // The direction (1, 0, 1) is neither perpendicular nor parallel to the face. Alone with the
    // face such an axis is accepted as code 36; adding a tertiary makes the definition fail.
    auto bore = MovedLine("B", LineAt(1, 1, 5, 1, 0, 1));
    auto spot = MovedPoint("C", CPoint(1, 4, 2));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    evaluator.SetSecondaryDatum(bore.get());
    evaluator.SetTertiaryDatum(spot.get());
    EXPECT_FALSE(evaluator.EvaluateBothPasses());
    EXPECT_FALSE(evaluator.IsPass0Done());
    // A single error is expected although both passes were requested. The assertion also stops the
    // test before at(0) could read an empty list.
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 45);
}

} // namespace PlaneAxisFrameCases
