/*
 * Turns two world positions into a signed vector in the working frame, judges its components
 * against tolerance limits and formats them as text. Motion supplies the values, ComponentState
 * judges one of them, and WithinTolerance combines three such verdicts; nothing is kept between
 * calls.
 */
#include "plans/editor/BuildPointReadout.h"

#include "controls/DegMinSec.h"
#include "document/CTDoc.h"
#include "document/settings/Tolerance.h"
#include "objects/VectorTolerance.h"
#include "olmarek/MathHelpers.h"

namespace build_point
{

Vector Motion(const CTDoc& document, const Vector& from, const Vector& to, bool polar)
{
    if (!polar) {
        Vector motion;
        document.ToWorkingRot(to - from, motion);
        return motion;
    }
    Vector fromWorking, toWorking, fromSpherical, toSpherical;
    document.ToWorking(from, fromWorking);
    document.ToWorking(to, toWorking);
    fromWorking.XYZtoRTP(fromSpherical);
    toWorking.XYZtoRTP(toSpherical);
    const Vector d = toSpherical - fromSpherical; // range, theta, phi
    // From (r 10, theta 30, phi 80) to (12, 25, 83), d is (2, -5, 3) and the result is (5, -3, 2).
    return Vector(-d.y, -d.z, d.x);
}

State ComponentState(double value, const Tolerance& tolerance)
{
    if (!tolerance.m_bHighOn && !tolerance.m_bLowOn)
        return kNoLimit;
    // The comparisons are strict, so a value equal to a limit is within; a limit that is switched
    // off is ignored.
    const bool outside =
        (tolerance.m_bHighOn && value > tolerance.m_dHigh) || (tolerance.m_bLowOn && value < tolerance.m_dLow);
    return outside ? kOutside : kWithin;
}

bool WithinTolerance(const Vector& value, const VectorTolerance& tolerance)
{
    const double components[3] = {value.x, value.y, value.z};
    // A component with no limit counts as passing.
    for (int k = 0; k < 3; ++k)
        if (ComponentState(components[k], tolerance.m_tolerance[k]) == kOutside)
            return false;
    return true;
}

CString FormatLinear(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}

CString FormatAngle(double degrees)
{
    double angle = degrees;
    DegMinSec parts;
    parts.FromDecimal(angle);
    return parts.FormatDegMin(1);
}

} // namespace build_point
