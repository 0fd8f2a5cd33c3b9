/*
 * Tests the solver backwards: a solution is chosen first, the right-hand sides are worked out from
 * it, and Cramer must find it again. Rows that depend on each other must be refused without
 * writing to the result.
 */
#include "olmarek/EquationSystem3x4.h"

#include <gtest/gtest.h>

namespace
{
struct Rows {
    double rows[3][3];
    Vector solution; // d of each row is made from it
};

EquationSystem3x4 SystemFor(const Rows& c)
{
    EquationSystem3x4 system;
    for (int r = 0; r < 3; ++r) {
        const double* a = c.rows[r];
        // Row {2, -1, 0} with the solution {1, 2, 3} gets 2 * 1 - 1 * 2 + 0 * 3 = 0 as its
        // right-hand side.
        system.SetRow(r, a[0], a[1], a[2], a[0] * c.solution.x + a[1] * c.solution.y + a[2] * c.solution.z);
    }
    return system;
}
} // namespace

TEST(EquationSystem3x4, CramerSolvesIndependentRowsAtAnyScale)
{
    const Rows cases[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {3, -4, 5}},
        {{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {1, 2, 3}},
        {{{1e-6, 2e-6, 0}, {0, 1e-6, 3e-6}, {4e-6, 0, 1e-6}}, {-7, 0.5, 11}},
        {{{1e6, 0, 1}, {0, 1e6, 1}, {1, 1, 1e6}}, {1e-3, -2e-3, 4e-3}},
    };
    for (const Rows& c : cases) {
        Vector solution;
        ASSERT_TRUE(SystemFor(c).Cramer(solution));
        // The allowed error grows with the solution: for {3, -4, 5}, of length about 7.07, it is
        // about 8.07e-9.
        EXPECT_NEAR(solution.x, c.solution.x, 1e-9 * (1 + c.solution.Length()));
        EXPECT_NEAR(solution.y, c.solution.y, 1e-9 * (1 + c.solution.Length()));
        EXPECT_NEAR(solution.z, c.solution.z, 1e-9 * (1 + c.solution.Length()));
    }
}

TEST(EquationSystem3x4, DependentRowsLeaveTheSolutionUntouched)
{
    const Rows cases[] = {
        {{{0, 0, 1}, {0, 0, -2}, {1, 0, 0}}, {1, 1, 1}},              // two parallel rows
        {{{1, 2, 3}, {2, 4, 6.0000000000001}, {0, 1, 0}}, {1, 1, 1}}, // parallel within rounding
        {{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {1, 1, 1}},               // third row a sum of the others
        {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 1, 1}},               // an empty row
    };
    for (const Rows& c : cases) {
        // Values that no case has as its solution, so a partial write would show.
        Vector solution(9, 9, 9);
        EXPECT_FALSE(SystemFor(c).Cramer(solution));
        EXPECT_EQ(solution, Vector(9, 9, 9));
    }
}
