// A point group's markers as OpenGL receives them (feedback mode): how many segments each kind of
// target gives, in which colour, and where their ends fall in the window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "objects/Target.h"
#include "olmarek/ProjectorPoints.h"
#include "view/tests/ViewTestJob.h"

namespace
{

struct FedLine {
    double x[2], y[2];
    COLORREF color;
};

// The group's segments in window pixels (y down), drawn with the view's projection.
std::vector<FedLine> Feed(ViewTestJob& job, Container& group)
{
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    job.view.SetUpProjection();
    group.Draw(&job.view);
    job.view.EndScene();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<FedLine> lines;
    const double height = job.surface->GetSize().cy;
    for (GLint i = 0; i < used;) {
        const GLfloat token = buffer[std::size_t(i++)];
        if (token == GL_POINT_TOKEN) {
            i += 7;
            continue;
        }
        if (token == GL_POLYGON_TOKEN) {
            i += 1 + 7 * GLint(buffer[std::size_t(i)]);
            continue;
        }
        if (token != GL_LINE_TOKEN && token != GL_LINE_RESET_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        FedLine line{};
        for (int end = 0; end < 2; ++end, i += 7) {
            const GLfloat* v = &buffer[std::size_t(i)];
            line.x[end] = v[0];
            line.y[end] = height - v[1];
            line.color = RGB(int(v[3] * 255 + 0.5), int(v[4] * 255 + 0.5), int(v[5] * 255 + 0.5));
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(PointMarkers, NominalMeasuredAndUncomputedTargetsGiveThreeFifteenAndNoSegments)
{
    ViewTestJob job;
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(20, 0, 0), Vector(40, 0, 0), Vector(60, 0, 0)});
    Target& measured = *group.GetTargets().GetAt(1);
    measured.SetMeasured(true);
    measured.SetComputed(true);
    Target& uncomputed = *group.GetTargets().GetAt(2);
    uncomputed.SetMeasured(true);
    group.GetTargets().GetAt(3)->SetHighlighted(true);
    job.document.m_bShowUncertaintyFields = 0;
    job.view.OnInitialUpdate();

    const std::vector<FedLine> lines = Feed(job, group);
    ASSERT_EQ(lines.size(), 3u + 15u + 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const COLORREF expected = i < 18 ? RGB(255, 0, 0) : ViewTestJob::kContrast;
        EXPECT_EQ(lines[i].color, expected) << "segment " << i;
    }
}

TEST(PointMarkers, SegmentEndsFallWhereTheProjectionPutsThem)
{
    ViewTestJob job;
    const Vector base(1500, -800, 300);
    Container& group = job.AddGroup("G", {base, base + Vector(50, 25, 0), base + Vector(1, 2, 40)});
    job.document.m_dTargetIconRadius = 2.0;
    job.document.m_bFixTargetSize = 0;
    job.document.m_bShowUncertaintyFields = 0;
    job.view.OnInitialUpdate();

    const std::vector<FedLine> lines = Feed(job, group);
    ASSERT_EQ(lines.size(), 9u);
    Vector a, b, c;
    job.document.GetWorkingTransform().GetAxes(a, b, c);
    const Vector axes[3] = {a * 2.0, b * 2.0, c * 2.0};
    for (int t = 0; t < 3; ++t) {
        const Vector p = *group.GetTargets().GetAt(t)->GetPosition();
        for (int k = 0; k < 3; ++k) {
            const FedLine& line = lines[std::size_t(t * 3 + k)];
            double from[2], to[2];
            job.view.WorldToScreenD(p - axes[k], from);
            job.view.WorldToScreenD(p + axes[k], to);
            EXPECT_NEAR(line.x[0], from[0], 0.05) << t << "/" << k;
            EXPECT_NEAR(line.y[0], from[1], 0.05) << t << "/" << k;
            EXPECT_NEAR(line.x[1], to[0], 0.05) << t << "/" << k;
            EXPECT_NEAR(line.y[1], to[1], 0.05) << t << "/" << k;
        }
    }
}

TEST(PointMarkers, UncertaintySamplesAreDrawnAsPointsOrAsLinesFromThePosition)
{
    ViewTestJob job;
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(10, 0, 0)});
    TarvoUncertaintyField& field = group.GetTargets().GetAt(1)->GetUncertaintyField();
    field.AddSample(Vector(0.01, 0, 0));
    field.AddSample(Vector(0, 0.02, 0));
    job.document.m_bShowUncertaintyFields = 1;
    job.document.m_dUncertaintyFieldScale = 10.0;
    job.view.OnInitialUpdate();

    job.document.m_bDrawUncertaintyLines = 1;
    std::vector<FedLine> lines = Feed(job, group);
    ASSERT_EQ(lines.size(), 6u + 2u);
    double at[2], tip[2];
    job.view.WorldToScreenD(Vector(10, 0, 0), at);
    job.view.WorldToScreenD(Vector(10, 0.2, 0), tip);
    EXPECT_NEAR(lines[7].x[0], at[0], 0.05);
    EXPECT_NEAR(lines[7].x[1], tip[0], 0.05);
    EXPECT_NEAR(lines[7].y[1], tip[1], 0.05);
    EXPECT_EQ(lines[7].color, RGB(255, 0, 0)) << "samples take the colour of the last marker";

    job.document.m_bDrawUncertaintyLines = 0;
    lines = Feed(job, group);
    EXPECT_EQ(lines.size(), 6u) << "samples as points add no segments";

    // A shown target without a marker (measured, not computed) still sets the colour: after a
    // highlighted one the samples are in the group's colour, not the contrast colour.
    group.GetTargets().GetAt(0)->SetHighlighted(true);
    group.GetTargets().GetAt(1)->SetMeasured(true);
    job.document.m_bDrawUncertaintyLines = 1;
    lines = Feed(job, group);
    ASSERT_EQ(lines.size(), 3u + 2u);
    EXPECT_EQ(lines[0].color, ViewTestJob::kContrast);
    EXPECT_EQ(lines[3].color, RGB(255, 0, 0));
    EXPECT_EQ(lines[4].color, RGB(255, 0, 0));
}

// The projector gets each segment of each shown marker as a two-point outline, at twice the job's
// target size along the working frame's axes, whatever the view's pixel sizing.
TEST(PointMarkerProjection, EachMarkerSegmentBecomesAnOutlineAtTwiceTheTargetSize)
{
    ViewTestJob job;
    job.document.m_dTargetIconRadius = 0.5;
    job.document.m_bFixTargetSize = 1;
    Container& group = job.AddGroup("G", {Vector(10, 0, 0), Vector(0, 20, 0), Vector(0, 0, 30), Vector(5, 5, 5)});
    group.GetTargets().GetAt(1)->SetMeasured(true);
    group.GetTargets().GetAt(1)->SetComputed(true);
    group.GetTargets().GetAt(2)->SetMeasured(true); // measured, not computed: no marker
    group.GetTargets().GetAt(3)->SetShown(false);
    BKWObArray<ProjectorPoints> lines;
    group.GetProjectionPoints(lines);
    ASSERT_EQ(lines.GetSize(), 3u + 15u);
    const Vector cross[3][2] = {{{9, 0, 0}, {11, 0, 0}}, {{10, -1, 0}, {10, 1, 0}}, {{10, 0, -1}, {10, 0, 1}}};
    for (unsigned long i = 0; i < 3; ++i) {
        ASSERT_EQ(lines[i].m_points.GetSize(), 2u);
        for (int end = 0; end < 2; ++end)
            EXPECT_LT(lines[i].m_points[end].m_point.Distance(cross[i][end]), 1e-12) << i;
    }
    // The octahedron's twelve edges join two of p +- 1 along different axes; the half cross ends at 0.5.
    const Vector p(0, 20, 0);
    for (unsigned long i = 3; i < 15; ++i) {
        const Vector& from = lines[i].m_points[0].m_point;
        const Vector& to = lines[i].m_points[1].m_point;
        EXPECT_NEAR(from.Distance(p), 1.0, 1e-12);
        EXPECT_NEAR(to.Distance(p), 1.0, 1e-12);
        EXPECT_NEAR(from.Distance(to), std::sqrt(2.0), 1e-12);
    }
    for (unsigned long i = 15; i < 18; ++i) {
        EXPECT_NEAR(lines[i].m_points[0].m_point.Distance(p), 0.5, 1e-12);
        EXPECT_LT((lines[i].m_points[0].m_point + lines[i].m_points[1].m_point - p * 2.0).Length(), 1e-12);
    }
}
