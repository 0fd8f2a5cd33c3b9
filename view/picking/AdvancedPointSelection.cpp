/*
 * Keeps the selection settings, collects polygon vertices and tests window points against the
 * drawn region. For a polygon, PrepareRegion must run after the last vertex change and before
 * IsInRegion, because it derives the bounding box and the edge list that the test reads. Edges and
 * vertices share an index, so the two arrays must stay the same length.
 */
#include "view/picking/AdvancedPointSelection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "olmarek/ui/DlgFontCode.h"
#include "view/dialogs/DAdvancedPointSelection.h"
#include "view/render/Painter2D.h"

namespace
{
// Clicks this close to a vertex add none.
constexpr double kSameVertexPixels = 3.0;
} // namespace

bool AdvancedPointSelection::ShowOptions()
{
    DAdvancedPointSelection dialog;
    dialog.m_nShape = m_nShape;
    dialog.m_nLogic = m_nLogic;
    dialog.m_bEntirely = m_bEntirely;
    DlgFontCode::PreModalWithFont(&dialog, DAdvancedPointSelection::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached on OK only, so a cancelled dialog leaves the settings as they were.
    m_nShape = dialog.m_nShape;
    m_nLogic = dialog.m_nLogic;
    m_bEntirely = dialog.m_bEntirely ? 1 : 0;
    return true;
}

void AdvancedPointSelection::SetDrawing(bool on)
{
    // Only the change from off to on clears the vertices; repeated calls with on during a
    // collection keep them.
    if (!m_bCollecting && on)
        m_vertices.RemoveAll();
    m_bCollecting = on ? 1 : 0;
}

void AdvancedPointSelection::AddVertex(const CPoint& point)
{
    const Vector vertex(point.x, point.y, 0.0);
    if (m_vertices.Find(vertex, kSameVertexPixels) < 0)
        m_vertices.Add(vertex);
}

void AdvancedPointSelection::DrawPolygonRubberBand(render::Painter2D& painter, const CPoint& cursor)
{
    if (m_vertices.GetSize() == 0)
        return;
    // Remembered because PrepareRegion adds this position as the last vertex.
    m_cursorPoint = cursor;
    std::vector<CPoint> line;
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i)
        line.emplace_back(int(m_vertices[i].x), int(m_vertices[i].y));
    line.push_back(cursor);
    painter.Polyline(line, true);
}

bool AdvancedPointSelection::PrepareRegion()
{
    if (IsRectangleShape()) {
        // A drag up or to the left gives a reversed rectangle, in which PtInRect would find no
        // point.
        m_rectangle.NormalizeRect();
        return true;
    }
    // Two clicked vertices are enough, since the cursor position can supply the third corner.
    if (m_vertices.GetSize() < 2)
        return false;
    // Preparing again with the same cursor adds nothing, as AddVertex drops a vertex that is
    // already there.
    AddVertex(m_cursorPoint);
    double minX = m_vertices[0].x, maxX = minX, minY = m_vertices[0].y, maxY = minY;
    for (INT_PTR i = 1; i < m_vertices.GetSize(); ++i) {
        minX = std::min(minX, m_vertices[i].x), maxX = std::max(maxX, m_vertices[i].x);
        minY = std::min(minY, m_vertices[i].y), maxY = std::max(maxY, m_vertices[i].y);
    }
    m_boundingBox.SetRect(LONG(minX), LONG(minY), LONG(maxX), LONG(maxY));
    m_boundingBox.NormalizeRect();
    m_boundingBox.InflateRect(1, 1);
    // Edge i runs from the vertex before i (the last one for the first) to vertex i.
    m_edges.RemoveAll();
    const INT_PTR count = m_vertices.GetSize();
    for (INT_PTR i = 0; i < count; ++i)
        m_edges.Add(m_vertices[i] - m_vertices[(i + count - 1) % count]);
    return true;
}

bool AdvancedPointSelection::IsInRegion(const double point[2]) const
{
    if (IsRectangleShape())
        return m_rectangle.PtInRect(CPoint(LONG(point[0]), LONG(point[1])));
    const double px = point[0], py = point[1];
    // Cheap rejection before the walk over the edges.
    if (px < m_boundingBox.left || px > m_boundingBox.right || py < m_boundingBox.top || py > m_boundingBox.bottom)
        return false;
    // Crossings of a ray from the point towards +x.
    const INT_PTR count = m_vertices.GetSize();
    int crossings = 0;
    for (INT_PTR i = 0; i < count; ++i) {
        const Vector& from = m_vertices[(i + count - 1) % count];
        const Vector& to = m_vertices[i];
        const Vector& edge = m_edges[i];
        const double fromX = from.x - px, toX = to.x - px;
        const double fromY = from.y - py, toY = to.y - py;
        // An edge wholly to the left of the point can't meet a ray towards +x.
        if (fromX < 0.0 && toX < 0.0)
            continue;
        if ((fromY > 0.0 && toY > 0.0) || (fromY < 0.0 && toY < 0.0))
            continue;
        // Nearly horizontal edges are skipped, which also keeps the division below away from zero.
        if (std::fabs(edge.y) < 1e-7)
            continue;
        // The left side is the x distance from the point to where the edge meets the ray's height.
        // For an edge from (10, 0) to (20, 10) and the point (12, 5) it is -2 - 1 * -5 = 3, so the
        // crossing counts.
        if (fromX - edge.x / edge.y * fromY >= 0.0)
            ++crossings;
    }
    return crossings % 2 == 1;
}
