#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace PlanePointFrameCases
{

namespace
{
// Datum A is the face z = 0, B the point (3, 4, 5).
template <class... Tertiary> std::vector<std::unique_ptr<FakeDatum>> FaceAndPoint(Tertiary... c)
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1)));
    datums.push_back(MovedPoint("B", CPoint(3, 4, 5)));
    (datums.push_back(std::move(c)), ...);
    return datums;
}

const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(PlanePointFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    const double s4 = std::sin(4 * Degree), c4 = std::cos(4 * Degree);
    const double s6 = std::sin(6 * Degree), c6 = std::cos(6 * Degree);
    const FrameRow rows[] = {
        {"a point alone: the part axes at its foot", [] { return FaceAndPoint(); }, 32, CPoint(3, 4, 0), X, Y, true},
        {"a tertiary point: X toward its foot", [] { return FaceAndPoint(MovedPoint("C", CPoint(3, 10, -2))); }, 33,
         CPoint(3, 4, 0), Y, CVector(-1, 0, 0)},
        {"an oblique axis: X along its in-plane direction",
         [] { return FaceAndPoint(MovedLine("C", LineAt(9, 9, 9, 1, 1, 0))); }, 34, CPoint(3, 4, 0), CVector(1, 1, 0),
         CVector(-1, 1, 0)},
        {"an axis 4 degrees from the normal: X toward its position",
         [=] { return FaceAndPoint(MovedLine("C", LineAt(3, 8, 0, s4, 0, c4))); }, 34, CPoint(3, 4, 0), Y,
         CVector(-1, 0, 0)},
        {"an axis 6 degrees from the normal: X along its in-plane direction",
         [=] { return FaceAndPoint(MovedLine("C", LineAt(3, 8, 0, s6, 0, c6))); }, 34, CPoint(3, 4, 0), X, Y},
        {"a tertiary face: X along the faces' meeting line",
         [] { return FaceAndPoint(MovedPlane("C", PlaneAt(7, 0, 0, 1, 0, 0))); }, 35, CPoint(3, 4, 0), Y,
         CVector(-1, 0, 0)},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(PlanePointFrames, AFreeTurnKeepsTheNominalXAndFailsWithoutAFoot)
{
    auto datums = FaceAndPoint();
    datums[0]->actualPlane = PlaneAt(0, 0, 1, 0, 0, -1);
    datums[1]->actualPoint = CPoint(3, 4, 5);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    // A face measured upside down keeps X and turns Y.
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(3, 4, 1), X, CVector(0, -1, 0), CVector(0, 0, -1));

    // An invalid actual face has no foot for the point.
    datums[0]->actualPlane = CPlane();
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 32));
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(3, 4, 1), X, CVector(0, -1, 0), CVector(0, 0, -1));
}

TEST(PlanePointFrames, UnusableDefinitionsFailTheirPass)
{
    auto datums = FaceAndPoint(MovedPoint("C", CPoint(3, 10, -2)));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    evaluator.SetTertiaryDatum(datums[2].get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());

    // A tertiary point not measured: the one-stage frame fails and keeps what it had.
    datums[2]->actualValid = false;
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 33));
    EXPECT_TRUE(evaluator.IsPass1Done());
    // A secondary point without its nominal definition: pass 0 stores the identity, unbuilt; the
    // measured point answers for itself, so the free turn keeps the part's X.
    datums[1]->nominalValid = false;
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 32));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    datums[0]->actualPlane = PlaneAt(0, 0, 1, 0, 0, 1);
    datums[1]->actualPoint = CPoint(6, 2, 9);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(1, 32));
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(6, 2, 1), X, Y, Z);
    // A tertiary that is no face cannot make the frame of a tertiary face.
    EXPECT_FALSE(evaluator.ComputeDatumFrame(0, 35));
}

} // namespace PlanePointFrameCases
