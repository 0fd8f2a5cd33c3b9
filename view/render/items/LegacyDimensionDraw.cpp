// Dimensions of older jobs drawn in the 3-D view: polylines through world points with the text lines.
#include <GL/gl.h>

#include "gdt/annotations/LegacyDimensionAnnotations.h"
#include "view/CTView.h"
#include "view/render/GLStateSaver.h"

namespace
{
// Smooth shading, unlit and two-sided in the display colour; call under a GLStateSaver.
void BeginLegacyLines(CTView* view, const Annotation& annotation)
{
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    view->SetMaterialColor(annotation.GetDisplayColor(), 1.0f, 75.0f);
}

void LegacyStrip(const VectorArray& points)
{
    glBegin(GL_LINE_STRIP);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        glVertex3d(points[i].x, points[i].y, points[i].z);
    glEnd();
}

void LegacySegment(const Vector& from, const Vector& to)
{
    glBegin(GL_LINE_STRIP);
    glVertex3d(from.x, from.y, from.z);
    glVertex3d(to.x, to.y, to.z);
    glEnd();
}

// The polyline and, when there are any, the text lines.
void DrawLegacyPolyline(CTView* view, Annotation& annotation, const VectorArray& points)
{
    if (!annotation.IsShown())
        return;
    GLStateSaver state;
    BeginLegacyLines(view, annotation);
    LegacyStrip(points);
    if (annotation.m_textLines.GetSize() > 0) {
        double height = 0.0, width = 0.0;
        annotation.DrawTextLines(view, annotation.m_textLines, annotation.m_textHeight / 12.0, height, width);
    }
}
} // namespace

void AnnotateAngleDim::Draw(CTView* view)
{
    DrawLegacyPolyline(view, *this, m_dimensionPoints);
}

void AnnotateDiaDim::Draw(CTView* view)
{
    DrawLegacyPolyline(view, *this, m_dimensionPoints);
}

void AnnotateDistDim::Draw(CTView* view)
{
    if (!IsShown())
        return;
    {
        GLStateSaver state;
        BeginLegacyLines(view, *this);
        LegacyStrip(m_dimensionPoints);
        // The placement applied to its own translation, as the older jobs drew it.
        LegacySegment(m_placement * m_placement.GetTranslation(), m_placement2.GetTranslation());
    }
    if (m_textLines.GetSize() > 0) {
        double height = 0.0, width = 0.0;
        DrawTextLines(view, m_textLines, m_textHeight / 12.0, height, width);
    }
}

void AnnotateCylDim::Draw(CTView* view)
{
    if (!IsShown())
        return;
    GLStateSaver state;
    BeginLegacyLines(view, *this);
    if (m_dimensionPoints.GetSize() != 2)
        return;
    const Vector& p0 = m_dimensionPoints[0];
    const Vector& p1 = m_dimensionPoints[1];
    Vector end0, end1;
    if (!GetExtensionEnds(p0, p1, m_placement.GetTranslation(), end0, end1))
        return;
    LegacySegment(p0, end0);
    LegacySegment(p1, end1);
}
