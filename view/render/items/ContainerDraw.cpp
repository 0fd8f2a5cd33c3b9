// A point group's markers in the 3-D view, aligned with the axes of the working frame.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetMarker.h"
#include "view/CTView.h"
#include "view/render/VertexBatch.h"

namespace
{

void AddMarkerSegment(render::VertexBatch& lines, const Vector& a, const Vector& b)
{
    lines.Add(a.x, a.y, a.z);
    lines.Add(b.x, b.y, b.z);
}

// Each shown target's marker, highlighted ones in the contrast colour.
void DrawTargetMarkers(const ContainerTargetArray& targets, COLORREF normal, COLORREF contrast, const Vector& a,
                       const Vector& b, const Vector& c)
{
    render::VertexBatch lines(GL_LINES, true);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target& target = *targets.GetAt(i);
        if (!target.IsShown() || (target.IsMeasured() && !target.IsComputed()))
            continue;
        lines.SetColor(target.IsHighlighted() ? contrast : normal);
        ForEachMarkerSegment(target, a, b, c,
                             [&lines](const Vector& from, const Vector& to) { AddMarkerSegment(lines, from, to); });
    }
}

// Uncertainty samples about each shown target, in the current colour: segments from the position,
// or points.
void DrawUncertaintySamples(const ContainerTargetArray& targets, const CTDoc& document)
{
    const double scale = document.m_dUncertaintyFieldScale;
    const bool asLines = document.m_bDrawUncertaintyLines;
    render::VertexBatch samples(asLines ? GL_LINES : GL_POINTS, false);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target& target = *targets.GetAt(i);
        const TarvoUncertaintyField& field = target.GetUncertaintyField();
        if (!target.IsShown() || !field.HasSamples())
            continue;
        const Vector& p = *target.GetPosition();
        for (int k = 0; k < field.GetSampleCount(); ++k) {
            const Vector q = p + field.GetSample(k) * scale;
            if (asLines)
                samples.Add(p.x, p.y, p.z);
            samples.Add(q.x, q.y, q.z);
        }
    }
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

    DrawTargetMarkers(m_targets, normal, contrast, a, b, c);
    // The samples take the colour of the last marker drawn.
    if (document->m_bShowUncertaintyFields)
        DrawUncertaintySamples(m_targets, *document);
    glEnable(GL_LIGHTING);
}
