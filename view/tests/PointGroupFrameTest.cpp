// A large point group drawn as the view draws it, frame after frame, against the same group drawn
// one point at a time in immediate mode: every pixel's colour and depth must agree, whether the
// frame repeats the one before (and draws only the markers that show) or follows a change.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "objects/TargetMarker.h"
#include "view/tests/ViewTestJob.h"

namespace
{

struct Frame {
    std::vector<GLubyte> colors;
    std::vector<GLuint> depths;
    GLuint segments = 0; // line primitives sent to OpenGL for the group
};

// A scene of a segment, the group and a second segment crossing it, with the group drawn by draw.
Frame DrawFrame(ViewTestJob& job, Blob& before, Blob& after, bool blending, const std::function<void()>& draw)
{
    const CSize size = job.surface->GetSize();
    Frame frame;
    job.view.SetUpProjection();
    if (blending)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    before.Draw(&job.view);
    GLuint query;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &frame.segments);
    glDeleteQueries(1, &query);
    after.Draw(&job.view);
    job.view.EndScene();
    frame.colors.resize(std::size_t(size.cx) * std::size_t(size.cy) * 4);
    frame.depths.resize(std::size_t(size.cx) * std::size_t(size.cy));
    glReadPixels(0, 0, size.cx, size.cy, GL_RGBA, GL_UNSIGNED_BYTE, frame.colors.data());
    glReadPixels(0, 0, size.cx, size.cy, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, frame.depths.data());
    return frame;
}

void SetColor(COLORREF color)
{
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The group as the point drawing describes it, each marker a glBegin/glEnd block of its own.
void DrawOnePointAtATime(ViewTestJob& job, Container& group)
{
    const CTDoc& document = job.document;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    const COLORREF contrast = ViewTestJob::kContrast;
    const COLORREF normal = group.GetColor().GetColorRef();
    Vector a, b, c;
    document.GetWorkingTransform().GetAxes(a, b, c);
    a *= document.m_dTargetIconRadius, b *= document.m_dTargetIconRadius, c *= document.m_dTargetIconRadius;
    const ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target& target = *targets.GetAt(i);
        if (!target.IsShown() || (target.IsMeasured() && !target.IsComputed()))
            continue;
        SetColor(target.IsHighlighted() ? contrast : normal);
        glBegin(GL_LINES);
        ForEachMarkerSegment(target, a, b, c, [](const Vector& from, const Vector& to) {
            glVertex3d(from.x, from.y, from.z);
            glVertex3d(to.x, to.y, to.z);
        });
        glEnd();
    }
    glBegin(GL_LINES);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target& target = *targets.GetAt(i);
        const TarvoUncertaintyField& field = target.GetUncertaintyField();
        if (!target.IsShown() || !field.HasSamples())
            continue;
        const Vector& p = *target.GetPosition();
        for (int k = 0; k < field.GetSampleCount(); ++k) {
            const Vector q = p + field.GetSample(k) * document.m_dUncertaintyFieldScale;
            glVertex3d(p.x, p.y, p.z);
            glVertex3d(q.x, q.y, q.z);
        }
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

// Pixels whose colour differs, or whose depth differs by more than depthSlack (in the 32-bit
// depth values read back).
std::size_t CountDifferent(const Frame& drawn, const Frame& expected, GLuint depthSlack = 0)
{
    std::size_t different = 0;
    for (std::size_t i = 0; i < expected.depths.size(); ++i) {
        const GLuint low = std::min(drawn.depths[i], expected.depths[i]);
        const GLuint high = std::max(drawn.depths[i], expected.depths[i]);
        if (high - low > depthSlack ||
            !std::equal(&drawn.colors[4 * i], &drawn.colors[4 * i + 3], &expected.colors[4 * i]))
            ++different;
    }
    return different;
}

std::size_t CountLit(const Frame& frame)
{
    std::size_t lit = 0;
    for (std::size_t i = 0; i < frame.depths.size(); ++i)
        lit += frame.colors[4 * i] != 0 || frame.colors[4 * i + 1] != 0 || frame.colors[4 * i + 2] != 0;
    return lit;
}

// 30,000 points on a tilted spiral that leaves the window on the right; every seventh measured and
// computed, every eleventh highlighted, every thirteenth hidden, every seventeenth measured only.
struct SpiralJob {
    SpiralJob()
    {
        before = &job.AddSegment("before", Vector(-80, -60, 20), Vector(120, 70, -20));
        group = &job.AddGroup("G", {});
        for (int i = 0; i < 30'000; ++i) {
            const double t = i * 0.0037;
            CString name;
            name.Format("P%d", i);
            group->AddTarget(Vector(60.0 * std::cos(t) + t, 45.0 * std::sin(t), 30.0 * std::sin(0.3 * t)), name, 0.0);
            Target& target = *group->GetTargets().GetAt(static_cast<unsigned long>(i));
            if (i % 7 == 0)
                target.SetMeasured(true), target.SetComputed(true);
            if (i % 17 == 0)
                target.SetMeasured(true), target.SetComputed(false);
            target.SetHighlighted(i % 11 == 0);
            target.SetShown(i % 13 != 0);
        }
        // Samples, in the colour of the last marker: the last shown target is highlighted.
        Target& last = *group->GetTargets().GetAt(29'997);
        last.SetHighlighted(true);
        last.GetUncertaintyField().AddSample(Vector(4, 3, 0));
        last.GetUncertaintyField().AddSample(Vector(-2, 5, 1));
        after = &job.AddSegment("after", Vector(-90, 50, -25), Vector(100, -55, 25));
        job.document.m_bFixTargetSize = 0;
        job.document.m_dTargetIconRadius = 1.5;
        job.document.m_bShowUncertaintyFields = 1;
        job.document.m_bDrawUncertaintyLines = 1;
        job.document.m_dUncertaintyFieldScale = 2.0;
        job.view.SetDisplayMode(2);
        job.view.OnInitialUpdate();
        job.view.ZoomBy(1.6);
    }

    Frame Fast(bool blending)
    {
        return DrawFrame(job, *before, *after, blending, [this] { group->Draw(&job.view); });
    }
    Frame OnePointAtATime(bool blending)
    {
        return DrawFrame(job, *before, *after, blending, [this] { DrawOnePointAtATime(job, *group); });
    }

    ViewTestJob job;
    Blob* before;
    Container* group;
    Blob* after;
};

} // namespace

// Mesa now and then gives a line's depth one step of a 24-bit depth buffer apart when the lines
// around it in the same draw differ; colours agree.
constexpr GLuint kDepthStep = 256;

// Frames of the group match it drawn one point at a time, and the frames that draw only the
// markers that show match the frame that draws them all; a change in the group or a turn of the
// view is drawn in full again.
TEST(PointGroupFrames, RepeatedAndChangedFramesMatchDrawingOnePointAtATime)
{
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending on" : "blending off");
        SpiralJob spiral;
        auto expectFrames = [&](const char* when) {
            SCOPED_TRACE(when);
            const Frame onePointAtATime = spiral.OnePointAtATime(blending);
            ASSERT_GT(CountLit(onePointAtATime), 5'000u) << "the scene should fill much of the window";
            const Frame full = spiral.Fast(blending);
            EXPECT_EQ(CountDifferent(full, onePointAtATime, kDepthStep), 0u);
            const Frame finding = spiral.Fast(blending);
            EXPECT_EQ(CountDifferent(finding, full, kDepthStep), 0u) << "the frame that finds the markers that show";
            const Frame kept = spiral.Fast(blending);
            EXPECT_EQ(CountDifferent(kept, full, kDepthStep), 0u) << "a frame of the markers that show";
            EXPECT_LT(kept.segments * 2, full.segments) << "a repeated frame draws only what shows";
        };
        expectFrames("first frames");
        Target& target = *spiral.group->GetTargets().GetAt(2'000);
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"after a highlight", [&] { target.SetHighlighted(!target.IsHighlighted()); }},
            {"after a move", [&] { *target.GetPosition() += Vector(0, 3, 0); }},
            {"after hiding a point", [&] { target.SetShown(false); }},
            {"after a turn",
             [&] {
                 Vector angles = spiral.job.view.GetRotationAngles();
                 angles.x += 20.0;
                 spiral.job.view.SetRotationAngles(angles);
             }},
        };
        for (const auto& [when, change] : changes) {
            change();
            expectFrames(when);
        }
    }
}
