#pragma once
// The view's rectangle and polygon selection tool: its settings ("Graphical Selection Mode", kept
// until the program ends) and the region the operator draws with Shift held, in window pixels.
#include "olmarek/VectorArray.h"
#include "platform/core/WinTypes.h"

namespace render
{
class Painter2D;
}

class AdvancedPointSelection
{
public:
    enum Shape { rectangle = 0, polygon = 1 };
    enum Logic { inside = 0, outside = 1 };

    // The settings dialog; on OK the shape, logic and "entirely" switch are taken over.
    bool ShowOptions();

    bool IsRectangleShape() const { return m_nShape == rectangle; }
    bool IsPolygonShape() const { return m_nShape == polygon; }
    // Shift is held with the polygon shape: clicks add vertices.
    bool IsDrawingPolygon() const { return IsPolygonShape() && m_bCollecting; }
    bool SelectsInside() const { return m_nLogic == inside; }
    bool MustBeEntirely() const { return m_bEntirely != 0; }
    bool UseAllCloudPoints() const { return m_bAllCloudPoints != 0; }
    void SetUseAllCloudPoints() { m_bAllCloudPoints = 1; }
    void ClearAllCloudPoints() { m_bAllCloudPoints = 0; }

    // Shift down (on) or up (off); a collection that starts begins with no vertices.
    void SetDrawing(bool on);
    // A polygon vertex, unless one lies within 3 pixels already.
    void AddVertex(const CPoint& point);
    // The rubber line from the first vertex through the others to the cursor and back.
    void DrawPolygonRubberBand(render::Painter2D& painter, const CPoint& cursor);
    void SetRectangle(const CPoint& from, const CPoint& to) { m_rectangle.SetRect(from.x, from.y, to.x, to.y); }

    // Readies the region for IsInRegion; false for a polygon of fewer than two vertices.
    bool PrepareRegion();
    // Rectangle: left and top edges in, right and bottom out. Polygon: the even-odd rule.
    bool IsInRegion(const double point[2]) const;
    // A window point in the region under the logic: inside it, or outside it.
    bool IsHit(const double point[2]) const { return IsInRegion(point) == SelectsInside(); }

    void ResetFlags() { m_bCollecting = 0; }
    const VectorArray& GetVertices() const { return m_vertices; }

    int m_nShape = rectangle;
    int m_nLogic = inside;
    BYTE m_bEntirely = 0;

private:
    BYTE m_bAllCloudPoints = 0;

public:
    // The view's left-button drag state, kept by its mouse handling.
    BYTE m_bDragRectShown = 0;  // a rubber-band rectangle is drawn
    BYTE m_bLeftButtonDown = 0;
    CPoint m_dragPoint;         // where the left button went down, then the last drag position
    CPoint m_currentPoint;      // the latest cursor position in the window

private:
    BYTE m_bCollecting = 0;
    CRect m_rectangle;
    VectorArray m_vertices;
    CPoint m_cursorPoint;
    CRect m_boundingBox;
    VectorArray m_edges;
};
