#pragma once
// What the build-target prompt shows: the motion that brings a target onto its nominal point (or the
// deviation of the measured target from it), its three read-out texts and how each compares with its
// tolerance. Positions are world positions; the components follow the working frame's axes, or in
// polar form the angles and range about its origin.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

class CTDoc;
class Tolerance;
class VectorTolerance;

namespace build_point
{

// How a component compares with its tolerance.
enum State : int { kWithin = 0, kOutside = 1, kNoLimit = 2 };

// Linear: the vector from `from` to `to` along the working axes. Polar: d = spherical(to) -
// spherical(from) about the working origin, given as (-d.theta, -d.phi, d.range) in degrees and units.
Vector Motion(const CTDoc& document, const Vector& from, const Vector& to, bool polar);

// Within or outside the switched-on limits of the tolerance (signed value), or no limit switched on.
State ComponentState(double value, const Tolerance& tolerance);
// True when no component lies outside the switched-on X, Y and Z limits.
bool WithinTolerance(const Vector& value, const VectorTolerance& tolerance);

// A linear component with the decimals; an angle in degrees as degrees and minutes with one decimal
// of the minutes ("-0\u00B0 30.0'"), a minus sign in front of a negative angle.
CString FormatLinear(double value, int decimals);
CString FormatAngle(double degrees);

} // namespace build_point
