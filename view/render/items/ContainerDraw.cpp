// A point group's markers in the 3-D view, aligned with the axes of the working frame.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "view/CTView.h"

namespace
{

void SetColor(COLORREF color)
{
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

void Segment(const Vector& a, const Vector& b)
{
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
}

} // namespace

void Container::Draw(CTView* view)
{
    CTDoc* document = view->GetDocument();
    if (!document->GetShowPoints())
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    const COLORREF contrast = document->GetBackground().GetContrastColor();
    const COLORREF normal = IsHighlighted() ? contrast : m_color.GetColorRef();
    double size = document->m_dTargetIconRadius;
    if (document->m_bFixTargetSize)
        size = view->GetScale() != 0.0 ? document->m_nTargetSizePixels / view->GetScale() : 10.0;
    Vector a, b, c;
    document->GetWorkingTransform().GetAxes(a, b, c);
    a *= size, b *= size, c *= size;

    glBegin(GL_LINES);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Target& target = *m_targets.GetAt(i);
        if (!target.IsShown() || (target.IsMeasured() && !target.IsComputed()))
            continue;
        SetColor(target.IsHighlighted() ? contrast : normal);
        const Vector& p = *target.GetPosition();
        if (!target.IsMeasured()) {
            Segment(p - a, p + a);
            Segment(p - b, p + b);
            Segment(p - c, p + c);
            continue;
        }
        // The octahedron through p +- A, p +- B, p +- C, as three squares, and a half-size cross.
        const Vector squares[3][4] = {
            {p + a, p + c, p - a, p - c}, {p + b, p + c, p - b, p - c}, {p + b, p + a, p - b, p - a}};
        for (const auto& square : squares)
            for (int k = 0; k < 4; ++k)
                Segment(square[k], square[(k + 1) % 4]);
        Segment(p - a * 0.5, p + a * 0.5);
        Segment(p - b * 0.5, p + b * 0.5);
        Segment(p - c * 0.5, p + c * 0.5);
    }
    glEnd();

    // Uncertainty samples about each shown target, in the colour set last: segments from the
    // position, or points.
    if (document->m_bShowUncertaintyFields) {
        const double scale = document->m_dUncertaintyFieldScale;
        glBegin(document->m_bDrawUncertaintyLines ? GL_LINES : GL_POINTS);
        for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
            Target& target = *m_targets.GetAt(i);
            const TarvoUncertaintyField& field = target.GetUncertaintyField();
            if (!target.IsShown() || !field.HasSamples())
                continue;
            const Vector& p = *target.GetPosition();
            for (int k = 0; k < field.GetSampleCount(); ++k) {
                const Vector q = p + field.GetSample(k) * scale;
                if (document->m_bDrawUncertaintyLines)
                    glVertex3d(p.x, p.y, p.z);
                glVertex3d(q.x, q.y, q.z);
            }
        }
        glEnd();
    }
    glEnable(GL_LIGHTING);
}
