// The view's axis triad drawn into the 200 x 150 test view under a projection of
// one pixel per model unit, with the origin at the window's middle; the pixels show where each went.
#include "view/tests/ViewTestJob.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
class AxisTriadDraw : public testing::Test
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

    ViewTestJob job;
};
} // namespace

TEST_F(AxisTriadDraw, TheTriadDrawsRedGreenBlueAxesOfThePlacement)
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

// The triad leaves the model-view matrix as it found it, and lighting on.
TEST_F(AxisTriadDraw, TheTriadKeepsTheModelViewMatrixAndLeavesLightingOn)
{
    glTranslated(3, -4, 5);
    glRotated(33, 1, 2, 3);
    const std::vector<double> before = ModelView();
    glDisable(GL_LIGHTING);
    Transform placement;
    placement.SetRotation(10, 20, 30);
    placement.SetTranslation(7, 8, 9);
    job.view.DrawAxisTriad(placement, 2.0, 10.0);
    EXPECT_EQ(ModelView(), before);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}
