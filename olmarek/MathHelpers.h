#pragma once
// Numeric helpers of the geometry types and of numbers shown to the operator. Angles are in degrees.

// Degrees to radians.
constexpr double DTR = 3.14159265358979323846 / 180.0;
// Radians to degrees.
constexpr double RTD = 1.0 / DTR;

// Square root that reads a value made slightly negative by rounding as zero.
double SafeSqrt(double value);
// Arc cosine in radians of a value brought into [-1, 1] first, so that a cosine a little beyond 1 by
// rounding gives 0 rather than NaN; NaN stays NaN.
double SafeACos(double value);
// The most decimals a number is shown with: the digits a double carries.
constexpr int kMostDecimals = 15;
// A number of decimals asked for (by a plan, an option, a dialog) held to 0..kMostDecimals.
int PrintableDecimals(long long decimals);
// The value rounded half away from zero to the given number of decimals (0 to 15).
double prec(double value, int decimals);
// The value nudged by a few units in the last place away from zero, so that "%.*f" rounds a value such as
// 2.675 (stored as 2.67499999...) the way the operator reads it; negative zero becomes zero.
double AdjustDoubleForRounding(double value);
// The angle brought into [0, 360).
double UnwrapAngle(double degrees);
// The angle brought into (-180, 180].
double UnwrapAngle180(double degrees);
