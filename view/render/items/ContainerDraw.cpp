// A point group's markers in the 3-D view, aligned with the axes of the working frame. The segments
// go to OpenGL as vertex arrays, one draw per run of targets of one colour.
#include <GL/gl.h>

#include <vector>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "view/CTView.h"

namespace
{

// Segments of one colour at a time, handed to OpenGL in chunks that stay in the cache.
class SegmentBatch
{
public:
    static constexpr std::size_t kChunkVertices = 1 << 15;

    void SetColor(COLORREF color)
    {
        if (color == m_color && m_started)
            return;
        Flush();
        m_color = color;
        m_started = true;
    }
    void Segment(const Vector& a, const Vector& b)
    {
        Add(a);
        Add(b);
        if (m_vertices.size() >= 3 * kChunkVertices)
            Flush();
    }
    void Flush()
    {
        if (m_vertices.empty())
            return;
        glColor3ub(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
        glVertexPointer(3, GL_FLOAT, 0, m_vertices.data());
        glDrawArrays(GL_LINES, 0, GLsizei(m_vertices.size() / 3));
        m_vertices.clear();
    }

private:
    void Add(const Vector& p)
    {
        m_vertices.push_back(float(p.x));
        m_vertices.push_back(float(p.y));
        m_vertices.push_back(float(p.z));
    }

    std::vector<float> m_vertices;
    COLORREF m_color = 0;
    bool m_started = false;
};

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

    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);

    SegmentBatch batch;
    COLORREF last = normal;
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Target& target = *m_targets.GetAt(i);
        if (!target.IsShown() || (target.IsMeasured() && !target.IsComputed()))
            continue;
        last = target.IsHighlighted() ? contrast : normal;
        batch.SetColor(last);
        const Vector& p = *target.GetPosition();
        if (!target.IsMeasured()) {
            batch.Segment(p - a, p + a);
            batch.Segment(p - b, p + b);
            batch.Segment(p - c, p + c);
            continue;
        }
        // The octahedron through p +- A, p +- B, p +- C, as three squares, and a half-size cross.
        const Vector squares[3][4] = {
            {p + a, p + c, p - a, p - c}, {p + b, p + c, p - b, p - c}, {p + b, p + a, p - b, p - a}};
        for (const auto& square : squares)
            for (int k = 0; k < 4; ++k)
                batch.Segment(square[k], square[(k + 1) % 4]);
        batch.Segment(p - a * 0.5, p + a * 0.5);
        batch.Segment(p - b * 0.5, p + b * 0.5);
        batch.Segment(p - c * 0.5, p + c * 0.5);
    }
    batch.Flush();
    glPopClientAttrib();

    // Uncertainty samples about each shown target, in the colour set last: segments from the
    // position, or points.
    if (document->m_bShowUncertaintyFields) {
        const double scale = document->m_dUncertaintyFieldScale;
        glColor3ub(GetRValue(last), GetGValue(last), GetBValue(last));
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
