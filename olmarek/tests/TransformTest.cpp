/*
 * Checks Transform as a 4x4 placement in which the upper 3x3 part turns, the last column moves and
 * the last row stays 0, 0, 0, 1. Most expectations are built from single-axis turns, whose
 * direction one test pins down first, so the angle forms, products and motions rest on that
 * convention. Angles are in degrees throughout. The helpers make placements and compare them
 * element by element within an absolute tolerance, and the tests share no state.
 */
#include "olmarek/Transform.h"
#include "olmarek/GenVec.h"

#include "platform/core/Exceptions.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

void ExpectNear(const Vector& expected, const Vector& actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The element is named in the message because a failure would otherwise report the same source
// line for all sixteen comparisons.
void ExpectNear(const Transform& expected, const Transform& actual, double tolerance = 1e-12)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(expected.Get(i, j), actual.Get(i, j), tolerance) << "element " << i << "," << j;
}

// The three angles are turns about the fixed axes, X first, then Y, then Z. With a single nonzero
// angle this is a plain turn about one axis, which is how the expected products are built.
Transform Rotation(double rx, double ry, double rz)
{
    Transform t;
    t.SetRotation(rx, ry, rz);
    return t;
}

Transform MakePlacement(const Vector& translation, const Vector& fixedXYZ)
{
    Transform t;
    t.SetTranslationRotation(translation, fixedXYZ);
    return t;
}

// Tests unit length and right angles only. A mirrored frame passes too, so callers check
// IsLeftHanded separately where handedness matters.
bool IsOrthonormal(const Transform& t)
{
    Vector x, y, z;
    t.GetAxes(x, y, z);
    return std::fabs(x.Length() - 1) < 1e-12 && std::fabs(y.Length() - 1) < 1e-12 &&
           std::fabs(z.Length() - 1) < 1e-12 && std::fabs(x.Dot(y)) < 1e-12 && std::fabs(y.Dot(z)) < 1e-12 &&
           std::fabs(z.Dot(x)) < 1e-12;
}

TEST(Transform, DefaultIsIdentityAndTheLastRowStaysFixed)
{
    Transform t;
    EXPECT_TRUE(t.IsIdentity());
    // The sevens in the last row must be dropped by Set, while the last column becomes the
    // translation.
    double m[4][4] = {{1, 0, 0, 4}, {0, 1, 0, 5}, {0, 0, 1, 6}, {7, 7, 7, 7}};
    t.Set(m);
    EXPECT_EQ(Vector(4, 5, 6), t.GetTranslation());
    EXPECT_EQ(0.0, t.Get(3, 0));
    EXPECT_EQ(1.0, t.Get(3, 3));
}

TEST(Transform, TurnsAboutEachAxisAreRightHanded)
{
    // A quarter turn about X takes Y to Z and Z to -Y; the pairs for Y and Z follow the same
    // cycle. A transposed matrix would flip the signs here.
    ExpectNear(Vector(0, 0, 1), Rotation(90, 0, 0).MultiplyRot(Vector(0, 1, 0)));
    ExpectNear(Vector(0, -1, 0), Rotation(90, 0, 0).MultiplyRot(Vector(0, 0, 1)));
    ExpectNear(Vector(1, 0, 0), Rotation(0, 90, 0).MultiplyRot(Vector(0, 0, 1)));
    ExpectNear(Vector(0, 0, -1), Rotation(0, 90, 0).MultiplyRot(Vector(1, 0, 0)));
    ExpectNear(Vector(0, 1, 0), Rotation(0, 0, 90).MultiplyRot(Vector(1, 0, 0)));
    // The columns are the turned axes.
    Vector x, y, z;
    Rotation(0, 0, 90).GetAxes(x, y, z);
    ExpectNear(Vector(0, 1, 0), x);
    ExpectNear(Vector(-1, 0, 0), y);
    ExpectNear(Vector(0, 0, 1), z);
}

// Two placements share an orientation when their rotations differ by at most the tolerance in
// degrees, whatever their translations.
TEST(Transform, SameOrientationWithinTheToleranceInDegrees)
{
    Transform moved = Rotation(30, 0, 0);
    moved.SetTranslation(Vector(100, -5, 7));
    // The difference is the angle of the one turn between the two rotations, not a comparison
    // angle by angle. 30.9 against 30 is 0.9 and passes, 31.2 is 1.2 and fails, and two
    // half-degree turns about Y and Z combine to about 0.71 and pass.
    const struct {
        double rx, ry, rz;
        bool same;
    } cases[] = {{30, 0, 0, true}, {30.9, 0, 0, true}, {31.2, 0, 0, false}, {30, 0.5, 0.5, true}, {30, 0, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(moved.IsSameOrientation(Rotation(c.rx, c.ry, c.rz), 1.0), c.same) << c.rx << " " << c.ry << " " << c.rz;
}

TEST(Transform, PointsTakeTheTranslationAndDirectionsDoNot)
{
    // The turn takes (1, 0, 0) to (0, 1, 0), and adding (1, 2, 3) gives (1, 3, 3). MultiplyRot
    // stops before the addition.
    Transform t = MakePlacement(Vector(1, 2, 3), Vector(0, 0, 90));
    ExpectNear(Vector(1, 3, 3), t.Multiply(Vector(1, 0, 0)));
    ExpectNear(Vector(1, 3, 3), t * Vector(1, 0, 0));
    ExpectNear(Vector(0, 1, 0), t.MultiplyRot(Vector(1, 0, 0)));
}

TEST(Transform, ProductAppliesTheRightOperandFirst)
{
    // The two turns are about different axes, so swapping the operands gives another result and a
    // wrong order shows.
    Transform a = MakePlacement(Vector(1, 0, 0), Vector(0, 0, 90));
    Transform b = MakePlacement(Vector(0, 0, 5), Vector(90, 0, 0));
    Vector p(1, 2, 3);
    Transform ab;
    ab.Multiply(a, b);
    ExpectNear(a * (b * p), ab * p);
    ExpectNear(b * (a * p), (b * a) * p);
    // The result may be one of the operands.
    a.Multiply(a, b);
    // a has been overwritten by the product, so this comparison has to come after every use of the
    // original a.
    ExpectNear(ab, a);
}

TEST(Transform, InverseUndoesRigidAndTypedMatrices)
{
    Transform rigid = MakePlacement(Vector(3, -4, 5), Vector(10, -20, 30));
    ExpectNear(Transform(), rigid * rigid.GetInverse());
    ExpectNear(Transform(), rigid.GetInverse() * rigid);

    // The 3x3 part is no rotation: its determinant is 6 and its rows are not unit vectors.
    // Transposing it would not invert it, so Invert has to handle the general case.
    double typed[4][4] = {{2, 1, 0, 1}, {0, 1, 0, 2}, {1, 0, 3, 3}, {0, 0, 0, 1}};
    Transform general(typed);
    Transform inverse = general;
    inverse.Invert();
    ExpectNear(Transform(), general * inverse);
}

TEST(Transform, ScaleChangesOnlyTheTranslation)
{
    Transform t = MakePlacement(Vector(1, 2, 3), Vector(10, 20, 30));
    Transform scaled = t;
    scaled.Scale(25.4);
    ExpectNear(Vector(25.4, 50.8, 76.2), scaled.GetTranslation());
    ExpectNear(t.GetZAxis(), scaled.GetZAxis());
}

TEST(Transform, CylindricAndSphericTranslations)
{
    Transform t;
    // Radius 2 at 90 degrees lies on +Y, and 7 is the height, giving (0, 2, 7).
    t.SetRTZTranslation(Vector(2, 90, 7));
    ExpectNear(Vector(0, 2, 7), t.GetTranslation());
    ExpectNear(Vector(2, 90, 7), t.GetRTZTranslation());
    // The second value is the angle round Z and the third the angle down from +Z. With 180 and 90
    // the point lies in the XY plane on -X, at distance 3.
    t.SetRTPTranslation(Vector(3, 180, 90));
    ExpectNear(Vector(-3, 0, 0), t.GetTranslation());
    ExpectNear(Vector(3, 180, 90), t.GetRTPTranslation());
}

// Each three-angle form: its setter, its getter and the product of single turns it stands for.
struct AngleForm {
    const char* name;
    // Replaces the rotation and must leave the translation as it was.
    std::function<void(Transform&, const Vector&)> set;
    std::function<void(const Transform&, Vector&)> get;
    std::function<Transform(const Vector&)> product;
};

// In each product the rightmost turn acts first. The two Euler forms with three different axes
// store their angles in the order of the name's turns from left to right in the product, or the
// reverse: "Euler ZYX" gives the fixed XYZ matrix with x and z swapped, and "Euler XYZ" gives the
// fixed ZYX matrix with x and z swapped. In "Euler XYZ", then, a.x turns about Z.
std::vector<AngleForm> AngleForms()
{
    return {
        {"fixed XYZ", [](Transform& t, const Vector& a) { t.SetRotation(a); },
         [](const Transform& t, Vector& a) { t.GetRotation(a); },
         [](const Vector& a) { return Rotation(0, 0, a.z) * Rotation(0, a.y, 0) * Rotation(a.x, 0, 0); }},
        {"fixed ZYX", [](Transform& t, const Vector& a) { t.SetZYXRotation(a); },
         [](const Transform& t, Vector& a) { t.GetZYXRotation(a); },
         [](const Vector& a) { return Rotation(a.x, 0, 0) * Rotation(0, a.y, 0) * Rotation(0, 0, a.z); }},
        {"Euler XYZ", [](Transform& t, const Vector& a) { t.SetXYZEulerRotation(a); },
         [](const Transform& t, Vector& a) { t.GetXYZEulerRotation(a); },
         [](const Vector& a) { return Rotation(a.z, 0, 0) * Rotation(0, a.y, 0) * Rotation(0, 0, a.x); }},
        {"Euler ZYX", [](Transform& t, const Vector& a) { t.SetZYXEulerRotation(a); },
         [](const Transform& t, Vector& a) { t.GetZYXEulerRotation(a); },
         [](const Vector& a) { return Rotation(0, 0, a.x) * Rotation(0, a.y, 0) * Rotation(a.z, 0, 0); }},
        {"Euler ZYZ", [](Transform& t, const Vector& a) { t.SetZYZEulerRotation(a); },
         [](const Transform& t, Vector& a) { t.GetZYZEulerRotation(a); },
         [](const Vector& a) { return Rotation(0, 0, a.x) * Rotation(0, a.y, 0) * Rotation(0, 0, a.z); }},
    };
}

TEST(Transform, EachAngleFormIsItsProductOfTurnsAndRoundTrips)
{
    // Angles inside each form's principal range (the middle angle of ZYZ is 0 to 180).
    const Vector angles[] = {Vector(10, 20, 30), Vector(-170, 85, 5), Vector(135, -45, -120), Vector(0, 60, 0)};
    for (const AngleForm& form : AngleForms()) {
        SCOPED_TRACE(form.name);
        // Taken by value because the middle angle is changed for one form: -45 becomes 45 for ZYZ,
        // whose getter could not return a negative one.
        for (Vector a : angles) {
            if (std::string(form.name) == "Euler ZYZ")
                a.y = std::fabs(a.y);
            // The translation is set before the form's setter runs, so the check after it proves
            // that the setter keeps it.
            Transform t = MakePlacement(Vector(1, 2, 3), Vector(0, 0, 0));
            form.set(t, a);
            ExpectNear(Vector(1, 2, 3), t.GetTranslation());
            Transform expected = form.product(a);
            expected.SetTranslation(1, 2, 3);
            ExpectNear(expected, t);
            Vector back;
            form.get(t, back);
            ExpectNear(a, back, 1e-9);
        }
    }
}

// When the middle turn is 90 or -90, or 0 or 180 for ZYZ, the outer turns share an axis and only
// their sum or difference counts: Rotation(30, 90, 10) equals Rotation(20, 90, 0). The angles are
// then not unique, so the test compares the rebuilt matrices and never the angles.
TEST(Transform, AngleFormsRebuildTheRotationAtGimbalLock)
{
    const Transform locked[] = {Rotation(30, 90, 10), Rotation(-40, -90, 25), Rotation(0, 0, 0), Rotation(180, 0, 0),
                                Rotation(20, 180, 0)};
    for (const AngleForm& form : AngleForms()) {
        SCOPED_TRACE(form.name);
        for (const Transform& t : locked) {
            Vector a;
            form.get(t, a);
            Transform rebuilt;
            form.set(rebuilt, a);
            ExpectNear(t, rebuilt, 1e-9);
        }
    }
}

TEST(Transform, AngleAndAxisForm)
{
    Transform t;
    // The axis need not be of unit length; GetRotation returns it normalised.
    t.SetRotation(Vector(2, 2, 2), 120.0); // a third of a turn about the diagonal cycles the axes
    ExpectNear(Vector(0, 1, 0), t.MultiplyRot(Vector(1, 0, 0)));
    ExpectNear(Vector(0, 0, 1), t.MultiplyRot(Vector(0, 1, 0)));
    Vector axis;
    double angle;
    t.GetRotation(axis, angle);
    EXPECT_NEAR(120.0, angle, 1e-12);
    ExpectNear(Vector(1, 1, 1) / std::sqrt(3.0), axis);

    // A negative turn is reported as a positive angle about the opposite axis.
    Rotation(0, 0, -30).GetRotation(axis, angle);
    EXPECT_NEAR(30.0, angle, 1e-12);
    ExpectNear(Vector(0, 0, -1), axis);
    Rotation(180, 0, 0).GetRotation(axis, angle);
    EXPECT_NEAR(180.0, angle, 1e-12);
    ExpectNear(Vector(1, 0, 0), axis);
    // Without a turn no axis is defined, so only the angle is checked.
    Transform().GetRotation(axis, angle);
    EXPECT_EQ(0.0, angle);

    t.SetRotation(Vector(0, 0, 0), 45.0); // no axis: no turn
    EXPECT_TRUE(t.IsIdentity());
}

TEST(Transform, EulerParametersForm)
{
    Transform t = Rotation(10, -70, 140);
    GenVec e;
    t.GetRotation(e);
    ASSERT_EQ(4, e.GetSize());
    EXPECT_NEAR(1.0, e.Length(), 1e-12);
    // Four parameters and their negatives describe the same rotation; a last element of at least 0
    // settles which of the two is returned.
    EXPECT_GE(e[3], 0.0);
    Transform rebuilt;
    e[0] *= 3, e[1] *= 3, e[2] *= 3, e[3] *= 3; // the setter normalises
    rebuilt.SetRotation(e);
    ExpectNear(t, rebuilt);
    EXPECT_THROW(rebuilt.SetRotation(GenVec(3)), CInvalidArgException);
}

TEST(Transform, FrameFromOriginAndDirection)
{
    // The direction fixes only Z, and the turn about Z is left open, so X and Y are checked only
    // for forming a right-handed orthonormal frame. The list includes directions along and close
    // to coordinate axes, where choosing a second axis is delicate.
    for (const Vector& direction : {Vector(0, 0, 2), Vector(1, 0, 0), Vector(1, -2, 0.5), Vector(-0.95, 0.1, 0)}) {
        Transform t;
        t.Set(Vector(4, 5, 6), direction);
        Vector unit = direction;
        unit.Normalize();
        ExpectNear(unit, t.GetZAxis());
        ExpectNear(Vector(4, 5, 6), t.GetTranslation());
        EXPECT_TRUE(IsOrthonormal(t));
        EXPECT_FALSE(t.IsLeftHanded());
    }
}

TEST(Transform, FrameFromThreePoints)
{
    Transform t;
    // The points are the origin, a point on +X and a point on the +Y side. The third is (1, 4, 0)
    // from the origin; its part along X is removed, leaving Y as (0, 1, 0).
    ASSERT_TRUE(t.Set(Vector(1, 1, 0), Vector(3, 1, 0), Vector(2, 5, 0)));
    ExpectNear(Vector(1, 1, 0), t.GetTranslation());
    ExpectNear(Vector(1, 0, 0), t.GetXAxis());
    ExpectNear(Vector(0, 1, 0), t.GetYAxis());
    ExpectNear(Vector(0, 0, 1), t.GetZAxis());

    Transform before = t;
    // Points on one line define no plane. Set refuses them and leaves the transform unchanged.
    EXPECT_FALSE(t.Set(Vector(0, 0, 0), Vector(1, 1, 1), Vector(2, 2, 2)));
    EXPECT_EQ(before, t);
}

TEST(Transform, NormalizeFindsTheNearestRotationOfTheSameHandedness)
{
    Transform t = MakePlacement(Vector(1, 2, 3), Vector(20, 30, 40));
    Transform exact = t;
    double m[4][4];
    t.Get(m);
    // Small errors spoil both lengths and right angles. The result only has to lie within 1e-2 of
    // the start, since the nearest rotation need not be the original one.
    m[0][1] += 1e-3;
    m[2][0] -= 2e-3;
    m[1][1] *= 1.01;
    m[3][0] = 5;
    t.Set(m);
    t.Normalize();
    EXPECT_TRUE(IsOrthonormal(t));
    ExpectNear(exact, t, 1e-2);
    EXPECT_FALSE(t.IsLeftHanded());

    // A reflection must stay one; turning it into a right-handed frame would move it far from its
    // input.
    Transform mirrored = exact;
    mirrored.MakeMatrixLeftHanded();
    mirrored.Normalize();
    EXPECT_TRUE(mirrored.IsLeftHanded());
    EXPECT_TRUE(IsOrthonormal(mirrored));

    // A zero matrix has no nearest rotation, and Normalize falls back to the identity.
    double zero[4][4] = {};
    Transform degenerate(zero);
    degenerate.Normalize();
    EXPECT_TRUE(degenerate.IsIdentity());
}

TEST(Transform, MakeMatrixLeftHandedReversesZOnce)
{
    Transform t = Rotation(10, 20, 30);
    Vector z = t.GetZAxis();
    t.MakeMatrixLeftHanded();
    EXPECT_TRUE(t.IsLeftHanded());
    ExpectNear(-z, t.GetZAxis());
    // Already left-handed, so the second call does nothing; reversing Z again would bring back the
    // right-handed frame.
    t.MakeMatrixLeftHanded();
    ExpectNear(-z, t.GetZAxis());
    // Inverting through the stored inverse maps both ways.
    Vector p(1, 2, 3);
    ExpectNear(p, t.GetInverse() * (t * p));
}

TEST(Transform, MotionInAnotherFrameTurnsAboutThatFrame)
{
    Transform working = MakePlacement(Vector(10, 0, 0), Vector(0, 0, 90)); // working to world
    Transform quarterTurn = Rotation(0, 0, 90);                        // about working Z, in working terms
    // The argument maps the old frame to the new one's opposite role: the result is its inverse
    // times the motion times itself. Passing world-to-working therefore yields working x turn x
    // working^-1, a turn about the working origin.
    Transform world = quarterTurn.GetMotionInAltFrame(working.GetInverse());
    ExpectNear(Vector(10, 0, 0), world * Vector(10, 0, 0)); // the working origin stays
    // In world terms the point (10, 1, 0) turns about (10, 0, 0) to (9, 0, 0).
    ExpectNear(working * Vector(0, 1, 0), world * (working * Vector(1, 0, 0)));
    // And back: the world motion seen in the working frame.
    ExpectNear(quarterTurn, world.GetMotionInAltFrame(working));
}

TEST(Transform, MotionComponentsAreSeenInTheReportingFrame)
{
    // World X is this frame's -Y, so a move of 1 and a turn of 10 degrees along world X read as
    // (0, -1, 0) and (0, -10, 0). The frame's own origin at (5, 5, 5) does not enter the
    // translation.
    Transform frame = MakePlacement(Vector(5, 5, 5), Vector(0, 0, 90));
    Transform start = MakePlacement(Vector(1, 1, 1), Vector(0, 0, 0));
    Transform end = MakePlacement(Vector(2, 1, 1), Vector(10, 0, 0));
    Vector translation, rotation;
    double total = -1;
    frame.ReportMotionComponentsInThisFrame(start, end, translation, rotation, total);
    ExpectNear(Vector(0, -1, 0), translation);
    ExpectNear(Vector(0, -10, 0), rotation, 1e-9);
    EXPECT_NEAR(10.0, total, 1e-9);

    // Seen from the start frame itself, the components rebuild the relative placement start^-1 x end.
    Transform a = MakePlacement(Vector(1, 2, 3), Vector(10, 20, 30));
    Transform b = MakePlacement(Vector(-4, 0, 2), Vector(-5, 15, 60));
    a.ReportMotionComponentsInThisFrame(a, b, translation, rotation, total);
    ExpectNear(a.GetInverse() * b, MakePlacement(translation, rotation), 1e-9);
}

TEST(Transform, SameAxesIgnoringSign)
{
    Transform t;
    // Half a turn about Z reverses X and Y, which counts as the same axes. A quarter turn puts X
    // where Y was and does not.
    EXPECT_TRUE(t.IsSameAxesIgnoringSign(Rotation(0, 0, 180), 1.0));
    EXPECT_TRUE(t.IsSameAxesIgnoringSign(Rotation(0, 0.5, 0), 1.0));
    EXPECT_FALSE(t.IsSameAxesIgnoringSign(Rotation(0, 0.5, 0), 0.1));
    EXPECT_FALSE(t.IsSameAxesIgnoringSign(Rotation(0, 0, 90), 1.0));
}

TEST(Transform, RecordRoundTripsAndRestoresTheLastRow)
{
    Transform t = MakePlacement(Vector(1, -2, 3), Vector(5, 6, 7));
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) { t.Serialize(ar); });
    EXPECT_EQ(16u * sizeof(double), bytes.size());
    Transform back;
    LoadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(t, back);

    // The nines fill the last row, which loading must replace with 0, 0, 0, 1.
    double hostile[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 9, 9, 9, 9};
    LoadRecord(std::vector<BYTE>((BYTE*)hostile, (BYTE*)hostile + sizeof hostile),
               [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.IsIdentity());
}

} // namespace
