#pragma once

#include "olmarek/Vector.h"

#include <gtest/gtest.h>

// Expects two vectors to agree in each coordinate within the tolerance.
inline void ExpectVectorNear(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
