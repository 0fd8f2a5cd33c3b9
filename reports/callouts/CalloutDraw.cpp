// Drawing, leader lines and placement of callouts.
#include "olmarek/Ray.h"
#include "platform/gdi/CDC.h"
#include "reports/Callout.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "view/render/RenderContext2D.h"


namespace
{
constexpr COLORREF kLeaderGrey = RGB(128, 128, 128);

void DrawLine(CDC* dc, const CPen& pen, CPoint from, CPoint to)
{
    // SelectObject gets a pointer to a non-const pen, hence the local copy. The old pen is
    // selected again before that copy goes out of scope.
    CPen chosen = pen;
    CPen previous = *dc->SelectObject(&chosen);
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
    dc->SelectObject(&previous);
}
} // namespace

void Callout::MoveBy(CDC*, const CPoint& delta)
{
    // The move is added in pixels and the sum scaled back: at scale 600, x = 0.5 and a delta of 30
    // give (300 + 30) / 600 = 0.55.
    double s = GetCalloutScale();
    m_boxPosition = Vector2D((m_boxPosition.x * s + delta.x) / s, (m_boxPosition.y * s + delta.y) / s);
}

// Without an anchor Draw leaves out the leader line, and ArrangeRadially starts from the box's own
// position. Callouts that point at something override this.
bool Callout::GetAnchor(CPoint*)
{
    return false;
}

bool Callout::GetSecondAnchor(CPoint*)
{
    return false;
}

void Callout::AppendTextRows(int span)
{
    UINT rows = 0, columns = 0;
    m_table.GetDimensions(rows, columns);
    // Numbering goes on from the rows already in the table, so the text lands below whatever a
    // RebuildTable override has added before the call.
    for (INT_PTR i = 0; i < m_textLines.GetSize(); ++i, ++rows) {
        m_table.AddTextCell(rows, 0, m_textLines[i], span);
        m_table.SetCellAlignment(rows, 0, 0);
    }
}

void Callout::RebuildTable()
{
    // Draw rebuilds the table each time, so without clearing it the text rows would pile up.
    m_table.Clear();
    AppendTextRows(1);
}

CRect Callout::ComputeBoxRect(CDC* dc, const RenderContext2D* context)
{
    CRect rect;
    m_tableGenerator.ComputeRect(rect, dc, m_table, m_boxPosition, *context);
    return rect;
}

void Callout::Draw(CDC* dc, const RenderContext2D* context)
{
    // The order matters: the box is measured from the rebuilt table, and overrides of RebuildTable
    // also refresh the anchors that are read further down. The leader lines need m_screenRect,
    // which is set here as well.
    RebuildTable();
    m_tableGenerator.m_rowLines = m_divideTextWithLines;
    m_screenRect = ComputeBoxRect(dc, context);
    m_tableGenerator.Draw(dc, m_table, m_screenRect, *context, m_selected != 0);
    CPoint a1, a2;
    bool first = GetAnchor(&a1), second = GetSecondAnchor(&a2);
    const CPen solid(PS_SOLID, m_leaderThickness, kLeaderGrey);
    if (first && second) {
        // Two anchors are joined by a dashed line, and one solid leader runs from its middle to
        // the box. Anchors (100, 100) and (200, 300) give the middle (150, 200).
        DrawLine(dc, CPen(PS_DASH, m_leaderThickness, kLeaderGrey), a2, a1);
        CPoint middle((a1.x + a2.x) / 2, (a1.y + a2.y) / 2);
        DrawLine(dc, solid, middle, NearestEdgeMidpoint(middle));
    } else if (first) {
        DrawLine(dc, solid, NearestEdgeMidpoint(a1), a1);
    } else if (second) {
        DrawLine(dc, solid, NearestEdgeMidpoint(a2), a2);
    }
}

CPoint Callout::NearestEdgeMidpoint(const CPoint& point) const
{
    const CRect& r = m_screenRect;
    // The edges are tried in the order top, right, bottom, left. The comparison below is strict,
    // so at equal distances the earlier edge wins.
    const double mids[4][2] = {{(r.left + r.right) / 2.0, double(r.top)},
                               {double(r.right), (r.top + r.bottom) / 2.0},
                               {(r.right + r.left) / 2.0, double(r.bottom)},
                               {double(r.left), (r.bottom + r.top) / 2.0}};
    int best = 0;
    double bestDistance = 1000000.0;
    for (int i = 0; i < 4; ++i) {
        double dx = point.x - mids[i][0], dy = point.y - mids[i][1];
        double d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return CPoint(LONG(mids[best][0]), LONG(mids[best][1]));
}

// Returns the box corner closest to the point and, when asked, a point 3 pixels inside the box
// from that corner. For a box from (10, 20) to (110, 70) and the point (0, 0) these are (10, 20)
// and (13, 23).
CPoint Callout::NearestCorner(const CPoint& point, CPoint* inset) const
{
    const CRect& r = m_screenRect;
    const CPoint corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    const CPoint insets[4] = {{3, 3}, {-3, 3}, {-3, -3}, {3, -3}};
    int best = 0;
    long long bestDistance = 1000000;
    for (int i = 0; i < 4; ++i) {
        long long dx = point.x - corners[i].x, dy = point.y - corners[i].y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = i;
        }
    }
    if (inset)
        *inset = corners[best] + insets[best];
    return corners[best];
}

void Callout::ArrangeRadially()
{
    // The anchor takes precedence over the box's present place, so the box goes to the border on
    // the side where its point lies as seen from the view's centre.
    Vector2D p = m_boxPosition;
    CPoint anchor;
    if (GetAnchor(&anchor))
        p = PixelToCalloutPosition(anchor);
    Vector2D c = GetViewCenterPosition();
    Vector2D d = p - c;
    d.Normalize();
    PlaceAtViewBorder(Ray(Vector(c.x, c.y, 0), Vector(d.x, d.y, 0)));
}

// Puts the box where the ray reaches the view border, 10 pixels short of it. In an 800 x 600 view
// a ray from the centre to the right meets the border at 0.667; less the margin of 0.017 this
// leaves 0.65, so x becomes 1.317, which is pixel 790. The shift at the end then moves the box
// left by its width.
void Callout::PlaceAtViewBorder(const Ray& ray)
{
    double s = GetCalloutScale();
    double margin = 10 / s;
    Ray borders[4];
    MakeViewBorderRays(borders);
    int winner = -1;
    double best = 1000000.0;
    for (int i = 0; i < 4; ++i) {
        Vector meet;
        if (!ray.RayCompare(borders[i], meet))
            continue;
        const Vector& o = ray.GetOrigin();
        const Vector& n = ray.GetNormal();
        // The distance is the projection onto the ray's direction, less the margin. A negative
        // value means that the border is met behind the origin or closer than the margin.
        double t = (meet.x - o.x) * n.x + (meet.y - o.y) * n.y + (meet.z - o.z) * n.z - margin;
        if (t < 0)
            continue;
        if (t < best) {
            best = t;
            winner = i;
        }
    }
    // When no border qualifies, the box goes to the view's top left corner.
    if (winner < 0) {
        m_boxPosition = Vector2D(0, 0);
        return;
    }
    const Vector& o = ray.GetOrigin();
    const Vector& n = ray.GetNormal();
    m_boxPosition = Vector2D(o.x + best * n.x, o.y + best * n.y);
    // The position stands for the box's top left corner, so at the right and bottom edges the box
    // is pulled back by its own size to stay inside. That size is the one of the last layout in
    // m_screenRect.
    if (winner == 2)
        m_boxPosition.x -= (m_screenRect.right - m_screenRect.left) / s;
    if (winner == 1)
        m_boxPosition.y -= (m_screenRect.bottom - m_screenRect.top) / s;
}

// Gives the box as it would lie with its trial offset, leaving m_screenRect unchanged: an offset
// of 0.05 at scale 600 moves it by 30 pixels. The extra pixel on each side makes boxes that merely
// touch count as overlapping; CalloutPage::OptimizePlacement takes it off again when it stores the
// moved box.
CRect Callout::GetArrangeRect() const
{
    double s = GetCalloutScale();
    CRect rect = m_screenRect;
    rect.OffsetRect(LONG(s * m_arrangeOffset.x), LONG(s * m_arrangeOffset.y));
    rect.InflateRect(1, 1);
    return rect;
}
