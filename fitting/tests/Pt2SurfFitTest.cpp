#include "fitting/FitSystem.h"
#include "fitting/Pt2SurfFit.h"
#include "olmarek/GenVec.h"
#include "olmarek/StopNow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The three coordinate planes, each fit point paired with one (index % 3: x = 0, y = 0, z = 0).
class CornerFit : public Pt2SurfFit
{
public:
    CornerFit() : Pt2SurfFit(OptimizationParameters()) {}

    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int* pointIndex) override
    {
        ++projections;
        if (stopAfter && projections >= stopAfter)
            StopNow = 1;
        double p[3] = {x, y, z}, n[3] = {0, 0, 0};
        const int axis = *pointIndex % 3;
        side = p[axis] >= 0.0 ? 1 : 0;
        p[axis] = 0.0;
        n[axis] = 1.0;
        px = p[0], py = p[1], pz = p[2];
        normal = Vector(n[0], n[1], n[2]);
        edge = 0;
    }

    // Points spread over the three planes, moved off them by the motion.
    void AddPoints(const Transform& motion)
    {
        for (int i = 0; i < 12; ++i) {
            double p[3] = {1.0 + i, 2.0 + (i * 7) % 5, 3.0 + (i * 3) % 4};
            p[i % 3] = 0.0;
            const Vector moved = motion * Vector(p[0], p[1], p[2]);
            auto* point = new FitPoint;
            point->m_x = moved.x, point->m_y = moved.y, point->m_z = moved.z;
            m_points.Add(point);
        }
    }

    int projections = 0;
    int stopAfter = 0;
};

// A sphere of radius 10 about the origin.
class SphereFit : public Pt2SurfFit
{
public:
    SphereFit() : Pt2SurfFit(OptimizationParameters()) {}

    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int*) override
    {
        const Vector p(x, y, z), onSphere = p * (10.0 / p.Length());
        px = onSphere.x, py = onSphere.y, pz = onSphere.z;
        side = p.Length() >= 10.0 ? 1 : 0;
        normal = p / p.Length();
        edge = 0;
    }
};

Transform Offset()
{
    Transform t;
    t.SetTranslationRotation(Vector(0.2, -0.1, 0.3), Vector(1.0, -2.0, 1.5));
    return t;
}

class CornerFitBySolver : public ::testing::TestWithParam<bool>
{
};

TEST_P(CornerFitBySolver, MovesDisplacedPointsBackOntoTheirPlanes)
{
    CornerFit fit;
    fit.AddPoints(Offset());
    double matrix[4][4], scale = 0.0;
    CStringArray report;
    ASSERT_EQ(fit.Fit(matrix, &scale, &report, GetParam()), 1);
    const Transform expected = Offset().GetInverse();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(matrix[r][c], expected.Get(r, c), 1e-4) << r << "," << c;
    EXPECT_EQ(scale, 1.0);
    GenVec deviations;
    fit.GetDeviations(deviations);
    ASSERT_EQ(deviations.GetSize(), 12);
    EXPECT_LT(deviations.AbsMax(), 1e-4);
    EXPECT_EQ(report[0], "Results of Best-Fit of Points to Surfaces:");
    EXPECT_EQ(report[3].Left(11), "RMS Error =");
    EXPECT_EQ(report[6].Left(11), "Pt 3 Dist =");
    EXPECT_EQ(report.GetSize(), 4 + 12);
}

INSTANTIATE_TEST_SUITE_P(PatternSearchAndLeastSquares, CornerFitBySolver, ::testing::Bool());

// The start motion is a motion about the origin; the parameters turn about the pivot (the centroid).
// Taken over as they are, the start motion's translation and angles stand for another motion, off by
// (I - R) c: started from the exact solution, that start is not the solution and its points lie off
// their planes. Re-expressed about the pivot, the parameters start where the start motion is.
TEST(Pt2SurfFit, TheStartParametersAreTheStartMotionAboutThePivot)
{
    CornerFit fit;
    fit.AddPoints(Offset());
    fit.m_start = Offset().GetInverse(); // the solution itself
    FitSystem system(fit);
    ASSERT_TRUE(system.Prepare(int(fit.m_points.GetSize()), 6));
    system.ComputeCentroid(fit.m_start);
    auto startAt = [&](const Transform& motion) {
        Vector translation, rotation;
        motion.GetTranslationRotation(translation, rotation);
        system.m_parameters = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
        return system.SumRhs(1);
    };
    // As taken over: the motion the parameters stand for is not the start motion.
    const double asGiven = startAt(fit.m_start);
    EXPECT_GT(system.MotionOf().GetTranslation().Distance(fit.m_start.GetTranslation()), 0.1);
    EXPECT_GT(asGiven, 1e-3);
    // About the pivot: the start motion itself, every point on its plane.
    const double aboutPivot = startAt(system.AboutPivot(fit.m_start));
    EXPECT_LT(system.MotionOf().GetTranslation().Distance(fit.m_start.GetTranslation()), 1e-9);
    EXPECT_LT(aboutPivot, 1e-18);
}

TEST(Pt2SurfFit, FittedScaleShrinksAnEnlargedSet)
{
    // Points of a sphere enlarged about its centre: no motion, only the scale brings them back.
    SphereFit fit;
    for (const Vector& d : {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1), Vector(-1, 0, 0), Vector(0, -1, 0),
                            Vector(0, 0, -1), Vector(1, 1, 1) / std::sqrt(3.0)}) {
        auto* p = new FitPoint;
        p->m_x = d.x * 10.1, p->m_y = d.y * 10.1, p->m_z = d.z * 10.1;
        fit.m_points.Add(p);
    }
    fit.m_fitScale = 1;
    fit.m_rotateAboutCentroid = 0;
    double matrix[4][4], scale = 0.0;
    CStringArray report;
    ASSERT_EQ(fit.Fit(matrix, &scale, &report, true), 1);
    EXPECT_NEAR(scale, 10.0 / 10.1, 1e-5);
    EXPECT_EQ(report[3].Left(11), "RMS Error =");
    EXPECT_EQ(report[4].Left(32), "Scale ADJUSTED during fit.  Resu");
    GenVec deviations;
    fit.GetDeviations(deviations);
    EXPECT_LT(deviations.AbsMax(), 1e-4);
}

TEST(FitSystem, JacobianIsTheDerivativeOfTheResiduals)
{
    // Points off the sphere, some driven by their tolerances too, at parameters with a turn, a shift
    // and a scale; the Jacobian against central differences of the residuals themselves.
    SphereFit fit;
    const Vector directions[] = {{1, 0.2, 0}, {0, 1, 0.3}, {0.1, 0, 1}, {-1, 0.5, 0.2}, {0.3, -1, 0}, {0, 0.4, -1}};
    for (int i = 0; i < 6; ++i) {
        auto* p = new FitPoint;
        const Vector at = directions[i] * ((9.0 + 0.4 * i) / directions[i].Length());
        p->m_x = at.x, p->m_y = at.y, p->m_z = at.z;
        p->m_weight = 1.0 + 0.5 * i;
        p->m_offset = 0.05 * i;
        p->m_highOn = i % 2, p->m_highTolerance = -2.0, p->m_highWeight = 3.0, p->m_highPenalty = 0.2;
        p->m_lowOn = i == 4, p->m_lowTolerance = 2.0, p->m_lowWeight = 2.0;
        fit.m_points.Add(p);
    }
    FitSystem system(fit);
    ASSERT_TRUE(system.Prepare(6, 7));
    system.m_fitScale = true;
    system.ComputeCentroid(Transform());
    system.m_parameters = {0.3, -0.2, 0.4, 2.0, -1.5, 3.0, 1.02};
    system.m_perturbations = {1e-3, 1e-3, 1e-3, 1e-3, 1e-3, 1e-3, 1e-4};
    system.m_perturbations[1] = 0.0; // held: no column
    system.ComputeResiduals(system.m_residuals.data());
    system.Jacobian();
    const double h = 1e-6;
    for (std::size_t j = 0; j < 7; ++j) {
        std::vector<double> up(6), down(6);
        const double at = system.m_parameters[j];
        system.m_parameters[j] = at + h;
        system.ComputeResiduals(up.data());
        system.m_parameters[j] = at - h;
        system.ComputeResiduals(down.data());
        system.m_parameters[j] = at;
        for (std::size_t i = 0; i < 6; ++i) {
            const double expected = j == 1 ? 0.0 : (up[i] - down[i]) / (2 * h);
            EXPECT_NEAR(system.m_jacobian[i][j], expected, 1e-6 * (1.0 + std::abs(expected))) << i << "," << j;
        }
    }
    fit.DeleteFitPoints();
}

TEST(Pt2SurfFit, StopNowEndsTheFitAndLeavesItToTheCallerToNotice)
{
    CornerFit fit;
    fit.AddPoints(Offset());
    fit.stopAfter = 40;
    StopNow = 0;
    double matrix[4][4];
    EXPECT_EQ(fit.Fit(matrix, nullptr, nullptr, false), 1);
    EXPECT_EQ(StopNow, 1);
    // One at a time, the evaluation ends right after the projection that raised the flag.
    EXPECT_EQ(fit.projections, 40);
    StopNow = 0;
}

TEST(FitPoint, ResidualTerms)
{
    struct Case
    {
        const char* name;
        double d;
        bool edge;
        void (*setup)(FitPoint&);
        double expected;
    } cases[] = {
        {"nominal drive", 0.3, false, [](FitPoint& p) { p.m_goal = 0.1, p.m_nominalWeight = 2.0; }, 0.4},
        {"nothing on", 0.3, false, [](FitPoint& p) { p.m_nominalOn = 0; }, 0.0},
        {"on the low limit", 0.0, false, [](FitPoint& p) { p.m_nominalOn = 0, p.m_lowOn = 1; }, 0.0},
        {"below low", -0.2, false,
         [](FitPoint& p) { p.m_nominalOn = 0, p.m_lowOn = 1, p.m_lowTolerance = -0.1, p.m_lowPenalty = 1.0; }, -1.1},
        {"on the high limit", 0.5, false, [](FitPoint& p) { p.m_nominalOn = 0, p.m_highOn = 1, p.m_highTolerance = 0.5; },
         0.0},
        {"above high", 0.7, false,
         [](FitPoint& p) {
             p.m_nominalOn = 0, p.m_highOn = 1, p.m_highTolerance = 0.5, p.m_highWeight = 3.0, p.m_highPenalty = 1.0;
         },
         1.6},
        {"edge with nothing else adds", 0.0, true, [](FitPoint& p) { p.m_edgePenalty = 0.25; }, 0.25},
        {"edge follows a negative term", -0.5, true, [](FitPoint& p) { p.m_edgePenalty = 0.25; }, -0.75},
        {"weight multiplies the whole", 0.5, true, [](FitPoint& p) { p.m_edgePenalty = 0.5, p.m_weight = 2.0; }, 2.0},
    };
    for (const Case& c : cases) {
        FitPoint point;
        c.setup(point);
        EXPECT_NEAR(point.Residual(c.d, c.edge), c.expected, 1e-12) << c.name;
    }
}

TEST(Pt2SurfFit, SortsMostPositiveDeviationFirstAndNamesUnnamedPoints)
{
    CornerFit fit;
    for (double d : {-0.2, 0.5, 0.0, 0.1}) {
        auto* p = new FitPoint;
        p->m_deviation = d;
        fit.m_points.Add(p);
    }
    fit.SortByDeviation();
    GenVec sorted;
    fit.GetDeviations(sorted);
    EXPECT_EQ(sorted[0], 0.5);
    EXPECT_EQ(sorted[1], 0.1);
    EXPECT_EQ(sorted[3], -0.2);
    fit.DeleteFitPoints();
    EXPECT_EQ(fit.m_points.GetSize(), 0u);
}

} // namespace
