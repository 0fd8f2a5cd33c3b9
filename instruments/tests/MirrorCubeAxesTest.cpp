// A mirror cube's axes from two mean lines of sight, checked against planted cube orientations.
#include "instruments/MirrorCubeAxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mirror_cube_axes_test
{
constexpr double kPi = 3.14159265358979323846;

Vector Unit(int axis)
{
    return Vector(axis == 0, axis == 1, axis == 2);
}

void ExpectDirection(const Vector& actual, const Vector& expected, const char* what)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, 1e-9)
        << what << ": " << actual.x << " " << actual.y << " " << actual.z << " expected " << expected.x << " "
        << expected.y << " " << expected.z;
}

// A cube turned about a skew axis, so that no axis lines up with the world's.
Transform PlantedCube()
{
    Transform cube;
    cube.SetRotation(Vector(1, 2, 3), 37.0);
    return cube;
}

// Face 1..6: the axis it lies on and the sign of its outward normal along that axis.
int AxisOfFace(int face)
{
    static constexpr int axes[6] = {0, 1, 2, 1, 2, 0};
    return axes[face - 1];
}
double SignOfFace(int face)
{
    return face <= 3 ? 1.0 : -1.0;
}

TEST(MirrorCubeFaces, SameOrOppositeFacesAreInvalid)
{
    for (int a = 0; a <= 7; ++a)
        for (int b = 0; b <= 7; ++b) {
            const bool inRange = a >= 1 && a <= 6 && b >= 1 && b <= 6;
            const bool sameAxis = inRange && AxisOfFace(a) == AxisOfFace(b);
            EXPECT_EQ(MirrorCubeFacesValid(a, b), inRange && !sameAxis) << a << " " << b;
        }
}

// For every valid pair of faces: the second known axis (in X, Y, Z order) is measured turned away
// from the first by delta, so the measured angle is 90 + delta. The slider share w of the error
// turns the first axis by w / 100 x delta towards the second; the frame stays orthonormal and right-handed.
TEST(MirrorCubeAxesSolve, ErrorSharedByTheWeightingForEveryFacePair)
{
    const Transform cube = PlantedCube();
    const double delta = 0.8;
    for (int face1 = 1; face1 <= 6; ++face1)
        for (int face2 = 1; face2 <= 6; ++face2) {
            if (!MirrorCubeFacesValid(face1, face2))
                continue;
            const int a = std::min(AxisOfFace(face1), AxisOfFace(face2));
            const int b = std::max(AxisOfFace(face1), AxisOfFace(face2));
            const double d = delta * kPi / 180.0;
            const Vector first = Unit(a);
            const Vector second = Unit(b) * std::cos(d) - Unit(a) * std::sin(d);
            // Each instrument looks against the outward normal of its face.
            const Vector& normal1 = AxisOfFace(face1) == a ? first : second;
            const Vector& normal2 = AxisOfFace(face2) == a ? first : second;
            const Vector sight1 = -cube.MultiplyRot(normal1 * SignOfFace(face1));
            const Vector sight2 = -cube.MultiplyRot(normal2 * SignOfFace(face2));
            for (int weighting : {0, 50, 100}) {
                SCOPED_TRACE(testing::Message() << "faces " << face1 << " " << face2 << " weighting " << weighting);
                const MirrorCubeAxes solved = SolveMirrorCubeAxes(face1, sight1, face2, sight2, weighting, 90.0);
                EXPECT_NEAR(solved.measuredAngle, 90.0 + delta, 1e-9);
                EXPECT_NEAR(solved.angularError, delta, 1e-9);
                const double t = weighting / 100.0 * d;
                Vector axes[3];
                solved.orientation.GetAxes(axes[0], axes[1], axes[2]);
                ExpectDirection(axes[a], cube.MultiplyRot(Unit(a) * std::cos(t) + Unit(b) * std::sin(t)), "first");
                ExpectDirection(axes[b], cube.MultiplyRot(Unit(b) * std::cos(t) - Unit(a) * std::sin(t)), "second");
                EXPECT_NEAR(axes[0].Cross(axes[1]).Dot(axes[2]), 1.0, 1e-9);
                EXPECT_EQ(solved.orientation.GetTranslation(), Vector(0, 0, 0));
            }
        }
}

TEST(MirrorCubeAxesSolve, FacesFourAndOneGiveXFromTheSecondAndYAgainstTheFirst)
{
    const Transform cube = PlantedCube();
    // Instrument 1 autocollimates on face 4 (-Y), instrument 2 on face 1 (+X).
    const Vector normal1 = -cube.GetYAxis();
    const Vector normal2 = cube.GetXAxis();
    const MirrorCubeAxes solved = SolveMirrorCubeAxes(4, -normal1, 1, -normal2, 50, 90.0);
    EXPECT_NEAR(solved.angularError, 0.0, 1e-9);
    ExpectDirection(solved.orientation.GetXAxis(), normal2, "X");
    ExpectDirection(solved.orientation.GetYAxis(), -normal1, "Y");
    ExpectDirection(solved.orientation.GetZAxis(), cube.GetZAxis(), "Z");
}

TEST(MirrorCubeAxesSolve, ErrorIsMeasuredAgainstTheCubeFaceAngle)
{
    // Axes measured 92 degrees apart on a cube whose faces meet at 92 degrees: no error, no turn.
    const double d = 2.0 * kPi / 180.0;
    const Vector x(1, 0, 0);
    const Vector y(-std::sin(d), std::cos(d), 0);
    const MirrorCubeAxes solved = SolveMirrorCubeAxes(1, -x, 2, -y, 100, 92.0);
    EXPECT_NEAR(solved.measuredAngle, 92.0, 1e-9);
    EXPECT_NEAR(solved.angularError, 0.0, 1e-9);
    ExpectDirection(solved.orientation.GetXAxis(), x, "X");
    ExpectDirection(solved.orientation.GetZAxis(), Vector(0, 0, 1), "Z");
    ExpectDirection(solved.orientation.GetYAxis(), Vector(0, 1, 0), "Y");
}
} // namespace mirror_cube_axes_test
