// A point group's markers in the 3-D view, aligned with the axes of the working frame.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetMarker.h"
#include "view/CTView.h"
#include "view/render/VertexBatch.h"

namespace
{

// Tells markers that lie wholly outside the viewport, beyond a margin wider than a line, from the
// current GL matrices; their segments would be clipped away whole, so leaving them out changes no
// pixel. Without an affine (orthographic) transform nothing is left out.
class MarkerCulling
{
public:
    MarkerCulling(const Vector& a, const Vector& b, const Vector& c)
    {
        double projection[16], modelView[16];
        GLint viewport[4];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Column-major: element (row, column) is at [column * 4 + row].
        auto affine = [](const double* m) { return m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0; };
        m_active = affine(projection) && affine(modelView) && viewport[2] > 0 && viewport[3] > 0;
        if (!m_active)
            return;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 4; ++column) {
                double sum = 0.0;
                for (int k = 0; k < 4; ++k)
                    sum += projection[k * 4 + row] * modelView[column * 4 + k];
                m_rows[row][column] = sum;
            }
            auto along = [this, row](const Vector& v) {
                return std::abs(m_rows[row][0] * v.x + m_rows[row][1] * v.y + m_rows[row][2] * v.z);
            };
            // Four pixels of margin in normalised device coordinates.
            const double margin = 8.0 / viewport[2 + row];
            m_limit[row] = 1.0 + margin + std::max({along(a), along(b), along(c)});
        }
    }

    bool IsOutside(const Vector& p) const
    {
        if (!m_active)
            return false;
        for (int row = 0; row < 2; ++row) {
            const double* m = m_rows[row];
            if (std::abs(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]) > m_limit[row])
                return true;
        }
        return false;
    }

private:
    bool m_active = false;
    double m_rows[2][4] = {};
    double m_limit[2] = {};
};

// Each shown target's marker, highlighted ones in the contrast colour.
void DrawTargetMarkers(const ContainerTargetArray& targets, COLORREF normal, COLORREF contrast, const Vector& a,
                       const Vector& b, const Vector& c)
{
    const MarkerCulling culling(a, b, c);
    render::VertexBatch lines(GL_LINES);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target& target = *targets.GetAt(i);
        if (!target.IsShown() || (target.IsMeasured() && !target.IsComputed()))
            continue;
        // The colour is set even for a marker left out: the uncertainty samples take the last one.
        lines.SetColor(target.IsHighlighted() ? contrast : normal);
        if (culling.IsOutside(*target.GetPosition()))
            continue;
        ForEachMarkerSegment(target, a, b, c, [&lines](const Vector& from, const Vector& to) {
            lines.Add(from.x, from.y, from.z);
            lines.Add(to.x, to.y, to.z);
        });
    }
}

// Uncertainty samples about each shown target, in the current colour: segments from the position,
// or points.
void DrawUncertaintySamples(const ContainerTargetArray& targets, const CTDoc& document)
{
    const double scale = document.m_dUncertaintyFieldScale;
    const bool asLines = document.m_bDrawUncertaintyLines;
    render::VertexBatch samples(asLines ? GL_LINES : GL_POINTS);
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
