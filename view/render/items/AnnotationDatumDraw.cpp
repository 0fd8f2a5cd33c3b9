// Datum feature and datum target symbols drawn in the 3-D view.
#include <GL/gl.h>

#include "gdt/annotations/AnnotateDatum.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/DrawnActiveScope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The symbol's centre against the placement origin: tens digit the row, units digit the column.
Vector SymbolCentre(LONG anchorType, double halfWidth, double halfHeight)
{
    // Other codes put the centre on the origin, as 11 does, and the test keeps the digits within
    // the two arrays below. Code 12 is row 1, column 2: the centre lies halfWidth to the left, so
    // the middle of the right edge touches the origin.
    static const LONG kCodes[] = {0, 1, 2, 10, 11, 12, 20, 21, 22};
    if (std::find(std::begin(kCodes), std::end(kCodes), anchorType) == std::end(kCodes))
        return Vector(0, 0, 0);
    const double xs[3] = {halfWidth, 0.0, -halfWidth};
    const double ys[3] = {-halfHeight, 0.0, halfHeight};
    return Vector(xs[anchorType % 10], ys[anchorType / 10], 0.0);
}
} // namespace

// Works in label coordinates, so the caller must have applied the placement already, as Draw does
// through ApplyLabelDrawing. The texts are measured first, because frame size, centre and text
// positions all follow from them.
void AnnotateDatum::DrawSymbol(CTView* view)
{
    const double t = m_textHeight;
    const double k = 1.7 * t;
    CGLFont& font = view->GetGLFont();
    double hU = 0.0, wU = 0.0, hL = 0.0, wL = 0.0;
    font.GetStringMetrics(m_upperText, hU, wU);
    font.GetStringMetrics(m_lowerText, hL, wL);
    const double hM = std::max(hU, hL), wM = std::max(wU, wL);
    const double m = hM / 5.0;
    const bool twoLines = !m_lowerText.IsEmpty();
    const double bw = wM + 2.0 * m;
    // In font units: a margin above and below, and a third between two lines. Two lines of height
    // 5 give m = 1 and bh = 13.
    const double bh = hU + hL + 2.0 * m + (twoLines ? m : 0.0);
    const double radius = std::max(bw, bh) * t;
    const double halfWidth = m_isTarget ? radius : bw * k / 2.0;
    const double halfHeight = m_isTarget ? radius : bh * k / 2.0;
    const Vector c = SymbolCentre(m_anchorPointType, halfWidth, halfHeight);

    // Two lines are set about the centre: with hM 5 and m 1 the upper is placed 0.5 above it and
    // the lower 5.5 below, leaving the gap where the dividing line runs.
    const double upperY = twoLines ? c.y + m * k / 2.0 : c.y - hM * k / 2.0;
    font.DrawTextAt(m_upperText, c.x - wU * k / 2.0, upperY, k);
    font.DrawTextAt(m_lowerText, c.x - wL * k / 2.0, upperY - (hM + m) * k, k);

    VectorArray attach;
    if (!m_isTarget) {
        const double l = c.x - halfWidth, r = c.x + halfWidth, top = c.y + halfHeight, bottom = c.y - halfHeight;
        glBegin(GL_LINE_STRIP);
        for (const Vector& v : {Vector(l, top, 0), Vector(r, top, 0), Vector(r, bottom, 0), Vector(l, bottom, 0),
                                Vector(l, top, 0)})
            glVertex3d(v.x, v.y, v.z);
        glEnd();
        // The order is top, right, bottom, left, whereas the circle below gives left, bottom,
        // right, top; an index therefore names a different side for each shape.
        for (const Vector& v : {Vector(c.x, top, 0), Vector(r, c.y, 0), Vector(c.x, bottom, 0), Vector(l, c.y, 0)})
            attach.Add(v);
        if (twoLines) {
            glBegin(GL_LINES);
            glVertex3d(l, c.y, 0.0);
            glVertex3d(r, c.y, 0.0);
            glEnd();
        }
    } else {
        glBegin(GL_LINE_STRIP);
        // Steps of 10 degrees; the 37th point falls on the first again and closes the circle.
        for (int step = 0; step <= 36; ++step) {
            const double angle = step * 10.0 * std::numbers::pi / 180.0;
            glVertex3d(c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), 0.0);
        }
        glEnd();
        for (const Vector& v : {Vector(c.x - radius, c.y, 0), Vector(c.x, c.y - radius, 0), Vector(c.x + radius, c.y, 0),
                                Vector(c.x, c.y + radius, 0)})
            attach.Add(v);
        if (twoLines) {
            glBegin(GL_LINES);
            glVertex3d(c.x - radius, c.y, 0.0);
            glVertex3d(c.x + radius, c.y, 0.0);
            glEnd();
        }
    }

    StoreAttachPoints(attach);
}

void AnnotateDatum::Draw(CTView* view)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    {
        const DrawnActiveScope activeScope(*this);
        {
            // This block ends before DrawLeader, which uses the leader points as they are, without
            // the label's placement.
            GLStateSaver state;
            ApplyLabelDrawing();
            view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
            DrawSymbol(view);
        }
        DrawLeader(view);
    }
    // Called once activeScope has ended, since the base method tests IsDrawnActive for itself.
    Annotation::Draw(view);
}

void AnnotateDatum::DrawLeader(CTView* view)
{
    if (!IsShown() || m_leaderPoints.GetSize() == 0)
        return;
    GLStateSaver state;
    glDisable(GL_LIGHTING);
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    // Only the two end points count here: points between them are skipped, unlike in
    // Annotation::DrawLeader. A single point gives a line of no length.
    const Vector& first = m_leaderPoints[0];
    const Vector& last = m_leaderPoints[m_leaderPoints.GetSize() - 1];
    glBegin(GL_LINES);
    glVertex3d(first.x, first.y, first.z);
    glVertex3d(last.x, last.y, last.z);
    glEnd();
}
