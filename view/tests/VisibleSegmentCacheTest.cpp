// The kept segments of a drawing repeated from the same inputs: fewer segments reach OpenGL for the
// same pixels, and in a state where earlier pixels or other settings decide what shows, or after
// other inputs, every segment is drawn.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "view/render/OffscreenGLSurface.h"
#include "view/render/VisibleSegmentCache.h"

using render::OffscreenGLSurface;
using render::VisibleSegmentCache;

namespace
{

constexpr int kSize = 64;
constexpr int kSegments = 4'000;

// Short segments piled over one another across the window, farther ones later, in two colours.
void Produce(auto& sink)
{
    for (int i = 0; i < kSegments; ++i) {
        sink.SetColor(i % 3 ? RGB(200, 40, 40) : RGB(40, 200, 40));
        const double x = -0.9 + 1.8 * (i % 23) / 23.0, y = -0.9 + 1.8 * (i % 29) / 29.0, z = 0.5 - i * 1e-4;
        sink.Add(x, y, z);
        sink.Add(x + 0.1, y + 0.05, z);
    }
}

struct Drawn {
    std::vector<GLubyte> pixels;
    GLuint segments = 0;
};

Drawn DrawOnce(VisibleSegmentCache& cache, std::uint64_t inputs)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Something drawn before: a near square over a corner hides segments there.
    glColor3ub(10, 10, 200);
    glRectf(-1.0f, -1.0f, -0.3f, -0.3f);
    Drawn drawn;
    GLuint query;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    cache.Draw([inputs] { return inputs; },
               [inputs](auto& sink) {
                   Produce(sink);
                   return inputs;
               });
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn.segments);
    glDeleteQueries(1, &query);
    drawn.pixels.resize(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, drawn.pixels.data());
    return drawn;
}

void SetUpScene()
{
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
}

} // namespace

TEST(VisibleSegmentCache, ARepeatedDrawingSendsOnlyTheSegmentsThatShowForTheSamePixels)
{
    OffscreenGLSurface surface({kSize, kSize});
    ASSERT_TRUE(surface.MakeCurrent());
    SetUpScene();
    VisibleSegmentCache cache;
    const Drawn all = DrawOnce(cache, 1);
    EXPECT_EQ(all.segments, GLuint(kSegments));
    const Drawn finding = DrawOnce(cache, 1);
    const Drawn kept = DrawOnce(cache, 1);
    EXPECT_EQ(finding.pixels, all.pixels);
    EXPECT_EQ(kept.pixels, all.pixels);
    EXPECT_LT(kept.segments * 2, all.segments);
    EXPECT_EQ(DrawOnce(cache, 2).segments, GLuint(kSegments)) << "other inputs";
}

TEST(VisibleSegmentCache, StatesWhereEarlierPixelsOrSettingsDecideDrawEverySegment)
{
    const std::pair<const char*, std::function<void()>> states[] = {
        {"no depth test", [] { glDisable(GL_DEPTH_TEST); }},
        {"depth function GREATER", [] { glDepthFunc(GL_GREATER); }},
        {"no depth writes", [] { glDepthMask(GL_FALSE); }},
        {"additive blending",
         [] {
             glEnable(GL_BLEND);
             glBlendFunc(GL_ONE, GL_ONE);
         }},
        {"logic operation", [] { glEnable(GL_COLOR_LOGIC_OP); }},
        {"stencil test", [] { glEnable(GL_STENCIL_TEST); }},
        {"scissor test", [] { glEnable(GL_SCISSOR_TEST); }},
        {"a colour channel masked", [] { glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE); }},
        {"line stipple", [] { glEnable(GL_LINE_STIPPLE); }},
    };
    for (const auto& [name, set] : states) {
        SCOPED_TRACE(name);
        OffscreenGLSurface surface({kSize, kSize});
        ASSERT_TRUE(surface.MakeCurrent());
        SetUpScene();
        set();
        VisibleSegmentCache cache;
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(DrawOnce(cache, 1).segments, GLuint(kSegments)) << "frame " << frame;
    }
}
