#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace PlanePlaneFrameCases
{

namespace
{
// Datum A is the face z = 0 through (1, 2, 0), B the side face y = 0 facing -y (or as given).
std::vector<std::unique_ptr<FakeDatum>> TwoFaces(const CPlane& b = PlaneAt(0, 0, 0, 0, -1, 0))
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedPlane("A", PlaneAt(1, 2, 0, 0, 0, 1)));
    datums.push_back(MovedPlane("B", b));
    return datums;
}

std::vector<std::unique_ptr<FakeDatum>> TwoFacesAnd(std::unique_ptr<FakeDatum> c)
{
    auto datums = TwoFaces();
    datums.push_back(std::move(c));
    return datums;
}

// A face whose constrained refit fails.
class UnfittableFace : public FakeDatum
{
public:
    UnfittableFace() : FakeDatum(Face, "B") { nominalPlane = actualPlane = PlaneAt(0, 0, 0, 0, -1, 0); }
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector&) override { return CPlane(); }
};

const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(PlanePlaneFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    const FrameRow rows[] = {
        {"two faces: origin the foot of the primary's point on their edge", [] { return TwoFaces(); }, 315,
         CPoint(1, 0, 0), X, Y},
        {"a secondary facing +y: Y points against its normal", [] { return TwoFaces(PlaneAt(0, 0, 0, 0, 1, 0)); }, 315,
         CPoint(1, 0, 0), CVector(-1, 0, 0), CVector(0, -1, 0)},
        {"a point: origin level with it on the edge", [] { return TwoFacesAnd(MovedPoint("C", CPoint(4, 5, 6))); }, 316,
         CPoint(4, 0, 0), X, Y},
        {"an axis at 45 degrees to both faces pierces the secondary",
         [] { return TwoFacesAnd(MovedLine("C", LineAt(3, 2, 1, 1, 1, 1))); }, 317, CPoint(1, 0, 0), X, Y},
        {"an axis steeper to the primary pierces the primary",
         [] { return TwoFacesAnd(MovedLine("C", LineAt(3, 2, 1, 1, 1, 2))); }, 317, CPoint(2.5, 0, 0), X, Y},
        {"three faces: origin their common point",
         [] { return TwoFacesAnd(MovedPlane("C", PlaneAt(-2, 7, 7, -1, 0, 0))); }, 318, CPoint(-2, 0, 0), X, Y},
        {"three faces, the tertiary oblique to the edge",
         [] { return TwoFacesAnd(MovedPlane("C", PlaneAt(-2, 0, 0, -1, -1, 0))); }, 318, CPoint(-2, 0, 0), X, Y},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(PlanePlaneFrames, ThreeFacesUseTheSecondaryRefitSquareToThePrimary)
{
    // B is measured leaning back by a small angle about the edge, its point 5 up the face: the
    // refit face stands square to A through that point, so the origin stays on y = 0.
    const double a = 0.01;
    auto datums = TwoFacesAnd(FakeDatum::Plane("C", PlaneAt(-2, 0, 0, -1, 0, 0)));
    datums[0]->actualPlane = datums[0]->nominalPlane;
    datums[1]->nominalPlane = PlaneAt(0, 0, 5, 0, -1, 0);
    datums[1]->actualPlane = PlaneAt(0, 0, 5, 0, -std::cos(a), std::sin(a));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    evaluator.SetTertiaryDatum(datums[2].get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(-2, 0, 0), X, Y, Z);

    // A secondary turned in the primary turns the frame about Z; the tertiary is refit with its
    // nominal normal in the turned frame, through its measured point.
    const double b = 0.02, c = std::cos(b), s = std::sin(b);
    datums[1]->actualPlane = PlaneAt(0, 0, 5, s, -c, 0);
    datums[2]->actualPlane = PlaneAt(-2, 0, 0, -1, 0.05, 0);
    ASSERT_TRUE(evaluator.EvaluatePass(1));
    const CVector x(c, s, 0), y(-s, c, 0);
    // The refit tertiary stands square to the turned edge through (-2, 0, 0) and meets it there.
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(-2 * c * c, -2 * c * s, 0), x, y, Z);
}

TEST(PlanePlaneFrames, AFailedRefitKeepsTheActualFrame)
{
    auto face = MovedPlane("A", PlaneAt(1, 2, 0, 0, 0, 1));
    UnfittableFace side;
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    evaluator.SetSecondaryDatum(&side);
    EXPECT_FALSE(evaluator.EvaluateBothPasses());
    EXPECT_TRUE(evaluator.IsPass0Done());
    EXPECT_FALSE(evaluator.IsPass1Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(1, 0, 0), X, Y, Z);
    evaluator.SetFrame1(CTransform(1, 2, 3, 0, 0, 0));
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 315));
    EXPECT_FALSE(evaluator.IsPass1Done());
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(1, 2, 3), X, Y, Z);
}

TEST(PlanePlaneFrames, BrokenNominalsAndParallelFacesMakeNoFrame)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto datums = TwoFacesAnd(MovedPlane("C", PlaneAt(-2, 7, 7, -1, 0, 0)));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    evaluator.SetTertiaryDatum(datums[2].get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());

    // A tertiary face along the edge meets it nowhere: pass 0 stores the identity, unbuilt,
    // and pass 1 cannot go on from it.
    datums[2]->nominalPlane = PlaneAt(-2, 7, 7, 0, 0, 1);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 318));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 318));
    // A tertiary that is no axis cannot make the frame of a tertiary axis.
    EXPECT_FALSE(evaluator.ComputeDatumFrame(0, 317));

    // Faces within 5 degrees of parallel are refused by name.
    auto top = MovedPlane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto tilted = MovedPlane("B", PlaneAt(0, 0, 9, 0, std::sin(4 * Degree), std::cos(4 * Degree)));
    CDatumEvaluator parallel;
    parallel.SetPrimaryDatum(top.get());
    parallel.SetSecondaryDatum(tilted.get());
    EXPECT_FALSE(parallel.EvaluateBothPasses());
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 46);
    EXPECT_EQ(GetErrorList()->at(0).GetArgument1(), CMyString("B"));
}

} // namespace PlanePlaneFrameCases
