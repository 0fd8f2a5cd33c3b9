// The surveying software's values in the main program's terms, checked against rotations composed here
// from the three elementary ones.
#include "olmarek/MathHelpers.h"
#include "surveylink/diderire/FramePose.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{

using Matrix = std::array<std::array<double, 3>, 3>;

// Row-by-column product, so with column vectors the right-hand matrix acts first: Multiply(a, b)
// turns by b, then by a. Swapping the arguments gives another rotation.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    // The braces zero the elements, which the loop needs because it adds to them.
    Matrix product{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                product[i][j] += a[i][k] * b[k][j];
    return product;
}

// The angle is in radians, and a positive one turns y towards z.
Matrix Rx(double t) { return {{{1, 0, 0}, {0, std::cos(t), -std::sin(t)}, {0, std::sin(t), std::cos(t)}}}; }
Matrix Ry(double t) { return {{{std::cos(t), 0, std::sin(t)}, {0, 1, 0}, {-std::sin(t), 0, std::cos(t)}}}; }
Matrix Rz(double t) { return {{{std::cos(t), -std::sin(t), 0}, {std::sin(t), std::cos(t), 0}, {0, 0, 1}}}; }

// Compares only the upper-left 3 by 3 block; the tests check the translation on its own.
void ExpectRotation(const Transform& transform, const Matrix& expected)
{
    double m[4][4];
    transform.Get(m);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m[i][j], expected[i][j], 1e-12) << "row " << i << " column " << j;
}

TEST(SurveyAngles, TheRotationIsRxOfATimesRyOfMinusBTimesRzOfC)
{
    const double cases[][3] = {{0, 0, 0}, {0, 90, 0}, {30, 0, 0}, {0, 0, -45}, {12.5, -33, 71}, {170, 89, -120}};
    for (const auto& angles : cases) {
        Transform transform;
        // Set before the conversion, so the check below shows that only the rotation is rewritten.
        transform.SetTranslation(1, 2, 3);
        VirtekUtils::AnglesToRotation(angles[0], angles[1], angles[2], transform);
        SCOPED_TRACE(testing::Message() << angles[0] << " " << angles[1] << " " << angles[2]);
        // The angles are in degrees, hence DTR, and the second one enters with its sign reversed.
        ExpectRotation(transform, Multiply(Multiply(Rx(angles[0] * DTR), Ry(-angles[1] * DTR)), Rz(angles[2] * DTR)));
        EXPECT_EQ(transform.GetTranslation(), Vector(1, 2, 3)) << "the translation stays";
    }
    Transform pitched;
    // With B at 90 degrees the first row of Ry(-B) is cos, 0, sin(-90), that is 0, 0, -1. The
    // reversed sign shows up here as the -1.
    VirtekUtils::AnglesToRotation(0, 90, 0, pitched);
    double m[4][4];
    pitched.Get(m);
    EXPECT_NEAR(m[0][0], 0, 1e-15);
    EXPECT_NEAR(m[0][1], 0, 1e-15);
    EXPECT_NEAR(m[0][2], -1, 1e-15);
}

TEST(SurveyAngles, AFramePoseIsInInchesAndTheSelectorPicksWhichPose)
{
    diderire::IFrame frame;
    frame.uncertainty = 0.25;
    // Three offsets, then three angles in radians, unlike the degrees above.
    frame.pose = {1, -2, 0.5, 0, M_PI / 2, 0};
    frame.selectedPose = {10, 20, 30, M_PI / 6, 0, 0};

    diderire::FramePose pose = diderire::ReadFramePose(frame);
    EXPECT_DOUBLE_EQ(pose.uncertainty, 3.0);
    // Lengths are multiplied by 12: 1, -2, 0.5 become 12, -24, 6, and the uncertainty 0.25 becomes
    // 3.
    EXPECT_EQ(pose.transform.GetTranslation(), Vector(12, -24, 6));
    ExpectRotation(pose.transform, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}});

    // With this selector the values come from selectedPose, so 10, 20, 30 is read as 120, 240,
    // 360.
    frame.poseSelector = "Probe";
    frame.uncertainty = -1;
    pose = diderire::ReadFramePose(frame);
    EXPECT_EQ(pose.uncertainty, 0.0) << "a negative uncertainty counts as none";
    EXPECT_EQ(pose.transform.GetTranslation(), Vector(120, 240, 360));
    ExpectRotation(pose.transform, Rx(M_PI / 6));
}

} // namespace
