// Grabbing and dragging an editor's preview in the 3-D view.
#include "gdt/Annotation.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WinSystem.h"
#include "view/CTView.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{
// Non-zero winding of the polygon around the point.
bool IsInside(const std::vector<std::array<double, 2>>& polygon, double x, double y)
{
    // Counts upward edges with the point on their left and downward edges with it on their right.
    // For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), the edge at x = 10 gives
    // side 50 and adds one; the edge at x = 0 also gives 50 but runs down, so it adds nothing. The
    // half-open comparisons keep a vertex at the point's height from counting twice.
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        const double side = (b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1]);
        if (a[1] <= y && b[1] > y && side > 0)
            ++winding;
        else if (a[1] > y && b[1] <= y && side < 0)
            --winding;
    }
    return winding != 0;
}

// Where the pick ray under the window point meets the plane z = 0 of the frame, in its coordinates.
bool PickInFrame(CTView* view, const int point[2], const Transform& frame, Vector& local)
{
    Vector front, back;
    view->ScreenToWorld(point, nullptr, front, 2);
    view->ScreenToWorld(point, nullptr, back, 1);
    const Transform inverse = frame.GetInverse();
    const Vector a = inverse * front, b = inverse * back;
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up.
    if (std::fabs(b.z - a.z) < 1e-12)
        return false;
    // Linear interpolation to z = 0: with a.z = 4 and b.z = -6 the factor is 0.4.
    local = a + (b - a) * (-a.z / (b.z - a.z));
    local.z = 0.0;
    return true;
}
} // namespace

void GDTEditorMgr::RefreshLeader(Annotation& preview, CTView* view)
{
    if (preview.m_associatedObjects.GetSize() != 0) {
        preview.Draw(view);
        preview.UpdatePlacement();
        return;
    }
    // With leader points P0 to P3, the drawing sees P0 alone; afterwards P2 and P3 are appended,
    // and the old P1 is dropped in favour of the end that the drawing placed.
    VectorArray copy;
    copy.Copy(preview.m_leaderPoints);
    if (preview.m_leaderPoints.GetSize() > 1)
        preview.m_leaderPoints.RemoveAt(1, preview.m_leaderPoints.GetSize() - 1);
    preview.Draw(view);
    preview.UpdatePlacement();
    if (copy.GetSize() > 1) {
        copy.RemoveAt(0, 2);
        preview.m_leaderPoints.Append(copy);
    }
}

GDTEditorMgr::Tracker* GDTEditorMgr::FindPreviewAt(CTView* view, const int point[2]) const
{
    for (const auto& tracker : m_trackers) {
        GDTEditor* editor = tracker->GetEditor();
        CDialog* dialog = tracker->GetDlg();
        Annotation* preview = editor ? editor->GetPreview() : nullptr;
        // The order matters: a preview implies an editor, and an editor implies a dialog, so the
        // dialog is not dereferenced when null. A preview that has no outline yet cannot be hit.
        if (!preview || !dialog->m_hWnd || !dialog->IsWindowVisible() || preview->m_outlinePoints.GetSize() == 0)
            continue;
        std::vector<std::array<double, 2>> polygon;
        // The outline the preview's last drawing left: the frame or symbol box.
        for (int i = 0; i < int(preview->m_outlinePoints.GetSize()); ++i) {
            double screen[2];
            view->WorldToScreenD(preview->m_outlinePoints.GetAt(i), screen);
            polygon.push_back({screen[0], screen[1]});
        }
        // Where previews overlap, the editor opened first wins.
        if (IsInside(polygon, point[0], point[1]))
            return tracker.get();
    }
    return nullptr;
}

bool GDTEditorMgr::OnLButtonDown(CTView* view, UINT, const int point[2])
{
    Tracker* tracker = FindPreviewAt(view, point);
    if (!tracker)
        return false;
    Annotation* preview = tracker->GetEditor()->GetPreview();
    m_grabbed = preview;
    m_grabbedTracker = tracker;
    // The offset is the grabbed spot in the preview's own frame, which keeps that spot under the
    // cursor during the drag. When the frame is seen edge-on, a zero offset stands in.
    if (!PickInFrame(view, point, preview->m_placement, m_grabOffset))
        m_grabOffset = Vector();
    m_grabOrigin = preview->m_placement.GetTranslation();
    m_grabPosition[0] = point[0];
    m_grabPosition[1] = point[1];
    view->Invalidate(TRUE);
    return true;
}

void GDTEditorMgr::OnMouseMove(CTView* view, UINT, const int point[2])
{
    if (!m_grabbed)
        return;
    Annotation& preview = *m_grabbed;
    const VectorArray& leader = preview.m_leaderPoints;
    Vector origin;
    if ((GetKeyState(VK_MENU) & 0x8000) && leader.GetSize() >= 2) {
        // Along the last leader segment, by the part of the mouse move in its direction.
        Vector o, m;
        view->ScreenToWorld(m_grabPosition, nullptr, o, 2);
        view->ScreenToWorld(point, nullptr, m, 2);
        const Vector d = m - o;
        Vector u = d;
        u.Normalize();
        Vector e = leader.GetAt(leader.GetSize() - 2) - leader.GetAt(leader.GetSize() - 1);
        e.Normalize();
        // The segment direction is turned to the mouse's side, so the preview can slide both ways
        // along it.
        if (u.Dot(e) < 0.0)
            e = e * -1.0;
        const double a = u.AngleBetween(e);
        // The angle comes in degrees. A mouse move of 10 at 60 degrees to the segment shifts the
        // preview by 5, measured from the origin at the press and not from the previous move.
        e = e * (std::cos(a * std::numbers::pi / 180.0) * d.Length());
        origin = m_grabOrigin + e;
    } else {
        Vector local;
        if (!PickInFrame(view, point, preview.m_placement, local))
            return;
        // A spot grabbed at (3, 1) with the cursor now at (5, 1) in the frame moves the origin by
        // 2 along the frame's X axis; the cursor is then at (3, 1) again.
        origin = preview.m_placement * (local - m_grabOffset);
    }
    preview.m_placement.SetTranslation(origin);
    // The tracker keeps its own copy of the origin, so the dragged position can still be read
    // through GetPlacement apart from this preview.
    m_grabbedTracker->SetPlacement(origin);
    GDTEditor* editor = m_grabbedTracker->GetEditor();
    if (!editor || editor->RefreshesLeaderOnDrag())
        RefreshLeader(preview, view);
    view->Invalidate(TRUE);
}

void GDTEditorMgr::OnLButtonUp(CTView* view)
{
    m_grabbed = nullptr;
    m_grabbedTracker = nullptr;
    view->Invalidate(TRUE);
}
