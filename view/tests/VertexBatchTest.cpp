// Vertices drawn through a batch reach OpenGL as the same primitives, in the same order and colours,
// as immediate mode gives them, across the batch's own draws.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "view/render/OffscreenGLSurface.h"
#include "view/render/VertexBatch.h"

using render::OffscreenGLSurface;
using render::VertexBatch;

namespace
{

// Enough segments for several of the batch's draws, ending part-way into one.
constexpr int kSegments = 10'000;

COLORREF SegmentColor(int i)
{
    return RGB(i % 7 * 30, i % 5 * 50, 255 - i % 3 * 80);
}

void SegmentEnds(int i, double (&ends)[6])
{
    const double x = -0.9 + 1.8 * (i % 100) / 100.0, y = -0.9 + 1.8 * (i / 100) / 100.0;
    const double e[6] = {x, y, 0.0, x + 0.01, y + 0.005, 0.1};
    std::copy(std::begin(e), std::end(e), std::begin(ends));
}

// What OpenGL receives from draw, as feedback values.
std::vector<GLfloat> Feed(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(std::size_t(kSegments) * 2 * 8 + 1024);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    buffer.resize(std::size_t(glRenderMode(GL_RENDER)));
    return buffer;
}

std::vector<GLfloat> CurrentColor()
{
    std::vector<GLfloat> color(4);
    glGetFloatv(GL_CURRENT_COLOR, color.data());
    return color;
}

} // namespace

TEST(VertexBatch, LinesAndColoursMatchImmediateModeAndTheLastColourStaysCurrent)
{
    OffscreenGLSurface surface({64, 64});
    ASSERT_TRUE(surface.MakeCurrent());
    double ends[6];

    const std::vector<GLfloat> immediate = Feed([&] {
        glBegin(GL_LINES);
        for (int i = 0; i < kSegments; ++i) {
            const COLORREF color = SegmentColor(i);
            glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
            SegmentEnds(i, ends);
            glVertex3d(ends[0], ends[1], ends[2]);
            glVertex3d(ends[3], ends[4], ends[5]);
        }
        glEnd();
    });
    const std::vector<GLfloat> afterImmediate = CurrentColor();

    glColor3ub(1, 2, 3);
    const std::vector<GLfloat> batched = Feed([&] {
        VertexBatch lines(GL_LINES);
        for (int i = 0; i < kSegments; ++i) {
            lines.SetColor(SegmentColor(i));
            SegmentEnds(i, ends);
            lines.Add(ends[0], ends[1], ends[2]);
            lines.Add(ends[3], ends[4], ends[5]);
        }
    });
    EXPECT_EQ(batched, immediate);
    EXPECT_EQ(CurrentColor(), afterImmediate);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
}

TEST(VertexBatch, PointsWithoutColoursTakeTheCurrentColourAndLeaveIt)
{
    OffscreenGLSurface surface({64, 64});
    ASSERT_TRUE(surface.MakeCurrent());
    glColor3ub(10, 200, 30);
    const std::vector<GLfloat> before = CurrentColor();

    const std::vector<GLfloat> immediate = Feed([] {
        glBegin(GL_POINTS);
        for (int i = 0; i < kSegments; ++i)
            glVertex3d(-0.5 + i * 1e-4, 0.25, 0.0);
        glEnd();
    });
    const std::vector<GLfloat> batched = Feed([] {
        VertexBatch points(GL_POINTS);
        for (int i = 0; i < kSegments; ++i)
            points.Add(-0.5 + i * 1e-4, 0.25, 0.0);
    });
    EXPECT_EQ(batched, immediate);
    EXPECT_EQ(CurrentColor(), before);
}
