// The view's oriented disk and axis triad drawn into the 200 x 150 test view under a projection of
// one pixel per model unit, with the origin at the window's middle; the pixels show where each went.
#include "view/tests/ViewTestJob.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
class DiskAndTriadDraw : public testing::Test
{
protected:
    void SetUp() override
    {
        job.view.Render();
        ASSERT_TRUE(job.surface->MakeCurrent());
        glViewport(0, 0, 200, 150);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-100, 100, -75, 75, -200, 200);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The colour at a model point (x, y) of the projection.
    std::array<int, 3> At(double x, double y)
    {
        glFinish();
        unsigned char rgba[4] = {0, 0, 0, 0};
        glReadPixels(int(std::lround(x + 100.0)), int(std::lround(y + 75.0)), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    bool Drawn(double x, double y)
    {
        const auto c = At(x, y);
        return c[0] + c[1] + c[2] > 0;
    }
    static std::vector<double> ModelView()
    {
        std::vector<double> m(16);
        glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
        return m;
    }
    static Transform Placement(const Vector& origin, const Vector& zAxis)
    {
        Transform t;
        t.Set(origin, zAxis);
        return t;
    }
    void DrawDisk(const Transform& placement, bool culled)
    {
        glDisable(GL_LIGHTING);
        if (culled) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        glColor3f(1, 1, 1);
        job.view.DrawOrientedDisk(placement, 5.0, 20.0, 20);
        glDisable(GL_CULL_FACE);
    }

    ViewTestJob job;
};
} // namespace

TEST_F(DiskAndTriadDraw, ADiskAlongZIsARingAtTheTranslationFacingTheViewer)
{
    DrawDisk(Placement(Vector(30, 10, 0), Vector(0, 0, 1)), true);
    EXPECT_TRUE(Drawn(30 + 12, 10));
    EXPECT_TRUE(Drawn(30, 10 - 12));
    EXPECT_FALSE(Drawn(30, 10)); // the hole
    EXPECT_FALSE(Drawn(30 + 23, 10));
    EXPECT_FALSE(Drawn(0, 0));
}

// Turned half way round, the ring sits at the same place but shows its back.
TEST_F(DiskAndTriadDraw, ADiskAlongMinusZIsTurnedHalfWayRound)
{
    const Transform placement = Placement(Vector(30, 10, 0), Vector(0, 0, -1));
    DrawDisk(placement, true);
    EXPECT_FALSE(Drawn(30 + 12, 10));
    DrawDisk(placement, false);
    EXPECT_TRUE(Drawn(30 + 12, 10));
    EXPECT_TRUE(Drawn(30 - 12, 10));
    EXPECT_FALSE(Drawn(30, 10));
}

// Tilted 60 degrees about X, the ring shows as an ellipse half as high as wide.
TEST_F(DiskAndTriadDraw, ATiltedDiskLiesInThePlacementsXYPlane)
{
    const double tilt = 60.0 * M_PI / 180.0;
    DrawDisk(Placement(Vector(-40, 0, 0), Vector(0, -std::sin(tilt), std::cos(tilt))), false);
    EXPECT_TRUE(Drawn(-40 + 15, 0));
    EXPECT_TRUE(Drawn(-40, 7));
    EXPECT_TRUE(Drawn(-40, -7));
    EXPECT_FALSE(Drawn(-40, 13));
    EXPECT_FALSE(Drawn(-40, -13));
}

TEST_F(DiskAndTriadDraw, TheTriadDrawsRedGreenBlueAxesOfThePlacement)
{
    Transform placement;
    placement.SetRotation(0.0, 0.0, 90.0); // X along world Y, Y along world -X
    placement.SetTranslation(-50, -30, 0);
    glEnable(GL_LIGHTING);
    job.view.DrawAxisTriad(placement, 3.0, 40.0);
    EXPECT_EQ(At(-50, -30 + 25), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(-50 - 25, -30), (std::array<int, 3>{0, 255, 0}));
    EXPECT_FALSE(Drawn(-50 + 25, -30));
    EXPECT_FALSE(Drawn(-50, -30 - 25));
}

// Both leave the model-view matrix as they found it; after the triad, lighting is on.
TEST_F(DiskAndTriadDraw, BothKeepTheModelViewMatrixAndTheTriadLeavesLightingOn)
{
    glTranslated(3, -4, 5);
    glRotated(33, 1, 2, 3);
    const std::vector<double> before = ModelView();
    job.view.DrawOrientedDisk(Placement(Vector(1, 2, 3), Vector(0, 0, -1)), 0.0, 4.0, 20);
    EXPECT_EQ(ModelView(), before);
    job.view.DrawOrientedDisk(Placement(Vector(1, 2, 3), Vector(0.3, -0.4, 0.5)), 1.0, 4.0, 20);
    EXPECT_EQ(ModelView(), before);
    glDisable(GL_LIGHTING);
    Transform placement;
    placement.SetRotation(10, 20, 30);
    placement.SetTranslation(7, 8, 9);
    job.view.DrawAxisTriad(placement, 2.0, 10.0);
    EXPECT_EQ(ModelView(), before);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

// The services the instrument drawings call: the cone narrows from its start radius to its end radius,
// the axes are as long as asked.
TEST_F(DiskAndTriadDraw, TheConeGoesFromTheStartRadiusToTheEndRadiusAndTheAxesReachTheirLength)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glColor3f(1, 1, 1);
    job.view.DrawCone(Vector(-60, 0, 0), Vector(-20, 0, 0), 8.0, false, 0.0, 16);
    EXPECT_TRUE(Drawn(-57, 6));
    EXPECT_TRUE(Drawn(-57, -6));
    EXPECT_FALSE(Drawn(-23, 6));
    EXPECT_FALSE(Drawn(-17, 0));

    Transform placement;
    placement.SetTranslation(30, -40, 0);
    job.view.DrawAxes(placement, 3.0, 30.0);
    EXPECT_EQ(At(30 + 25, -40), (std::array<int, 3>{255, 0, 0}));
    EXPECT_FALSE(Drawn(30 + 35, -40));
    EXPECT_EQ(At(30, -40 + 25), (std::array<int, 3>{0, 255, 0}));
}
