/*
 * Finds a mirror cube's orientation from the sight lines to two of its faces. The two normals give
 * two axes, their deviation from the nominal face angle is shared out by the weighting, and cross
 * products make the axes perpendicular. Callers must pass faces that MirrorCubeFacesValid accepts,
 * since the face numbers index tables and opposite faces would give one axis twice.
 */
#include "instruments/MirrorCubeAxes.h"

namespace
{
// Sets the axis the face lies on (0 X, 1 Y, 2 Z) from the face's outward normal.
void FillAxis(int face, const Vector& normal, Vector axes[3], bool known[3])
{
    static constexpr int axisOfFace[6] = {0, 1, 2, 1, 2, 0};
    static constexpr double signOfFace[6] = {1, 1, 1, -1, -1, -1};
    // Faces 4, 5 and 6 look along the negative axes, so their normals are flipped.
    axes[axisOfFace[face - 1]] = normal * signOfFace[face - 1];
    known[axisOfFace[face - 1]] = true;
}

Vector Rotated(const Vector& v, const Vector& axis, double degrees)
{
    Transform turn;
    turn.SetRotation(axis, degrees);
    return turn.MultiplyRot(v);
}
} // namespace

bool MirrorCubeFacesValid(int face1, int face2)
{
    if (face1 < 1 || face1 > 6 || face2 < 1 || face2 > 6 || face1 == face2)
        return false;
    // Opposite pairs: 1 and 6, 2 and 4, 3 and 5.
    const auto opposite = [](int a, int b) { return (a == 1 && b == 6) || (a == 2 && b == 4) || (a == 3 && b == 5); };
    return !opposite(face1, face2) && !opposite(face2, face1);
}

MirrorCubeAxes SolveMirrorCubeAxes(int face1, const Vector& sight1, int face2, const Vector& sight2, int weighting,
                                   double cubeFaceAngle)
{
    // A line of sight that autocollimates runs against the face's outward normal.
    Vector axes[3];
    bool known[3] = {false, false, false};
    FillAxis(face1, -sight1, axes, known);
    FillAxis(face2, -sight2, axes, known);
    Vector& x = axes[0];
    Vector& y = axes[1];
    Vector& z = axes[2];

    MirrorCubeAxes result;
    const Vector& first = known[0] ? x : y;
    const Vector& second = known[2] ? z : y;
    result.measuredAngle = first.AngleBetween(second);
    result.angularError = result.measuredAngle - cubeFaceAngle;
    // The weighting is the percentage of the error that the first axis takes: at 50, an error of
    // 0.02 turns it by 0.01, and the cross product moves the second by the rest.
    const double turn = weighting / 100.0 * result.angularError;

    if (known[0] && known[1]) {
        z = x.Cross(y);
        x = Rotated(x, z, turn);
        y = z.Cross(x);
    } else if (known[1] && known[2]) {
        x = y.Cross(z);
        y = Rotated(y, x, turn);
        z = x.Cross(y);
    } else {
        // A positive turn about Y carries Z towards X, so X needs the opposite sign to move
        // towards Z.
        y = z.Cross(x);
        x = Rotated(x, y, -turn);
        z = x.Cross(y);
    }
    x.Normalize();
    y.Normalize();
    z.Normalize();
    result.orientation.SetAxes(x, y, z);
    result.orientation.SetTranslation(0, 0, 0);
    return result;
}
