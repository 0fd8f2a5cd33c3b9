// Mouse navigation: rotation, spin, zoom and pan of the orthographic camera, zoom boxes, and the
// live moves of the instrument (mode 65) and the picked objects (mode 245) in the drag modes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/AppCursors.h"
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/devices/arm/CMM.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/render/FastRenderModeWrapper.h"
#include "view/render/Painter2D.h"
#include "view/selection/PickKind.h"

namespace
{

// The turn from b to a about the window's z axis, as Vector::AngleBetween gives it, with the z of
// the cross product that says its sense.
double SweptAngle(const Vector& a, const Vector& b, double& crossZ)
{
    Vector axis;
    double angle = a.AngleBetween(b, axis);
    crossZ = a.Cross(b).z;
    return angle;
}

} // namespace

bool CTView::StepPicksPoints() const
{
    const PickKind kind = PickKindOf(GetExpectedPickKind());
    return kind == PickKind::Points || kind == PickKind::CloudPoints;
}

bool CTView::StepPicksAnnotations() const
{
    return PickKindOf(GetExpectedPickKind()) == PickKind::Annotations;
}

bool CTView::StepPicksVectors() const
{
    return PickKindOf(GetExpectedPickKind()) == PickKind::Vectors;
}

bool CTView::StepPicksObjects() const
{
    const PickKind kind = PickKindOf(GetExpectedPickKind());
    return kind == PickKind::Objects || kind == PickKind::PointGroups || kind == PickKind::VectorGroups ||
           kind == PickKind::Clouds || kind == PickKind::Frames;
}

bool CTView::StepPicksSurfaces() const
{
    return PickKindOf(GetExpectedPickKind()) == PickKind::Surfaces;
}

bool CTView::StepPicksCurves() const
{
    return PickKindOf(GetExpectedPickKind()) == PickKind::Curves;
}

bool CTView::StepPicksBSplines() const
{
    return PickKindOf(GetExpectedPickKind()) == PickKind::BSplines;
}

namespace
{

bool BoxSelectableOtherThanAnnotations(const CTView& view)
{
    return view.StepPicksPoints() || view.StepPicksVectors() || view.StepPicksObjects() || view.StepPicksSurfaces() ||
           view.StepPicksCurves() || view.StepPicksBSplines();
}

bool BoxSelectable(const CTView& view)
{
    return BoxSelectableOtherThanAnnotations(view) || view.StepPicksAnnotations();
}

} // namespace

void CTView::ShowStatusText(const CString& text)
{
    m_statusText = text;
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
        frame->SetMessageText(text);
}

bool CTView::IsNavigationLocked() const
{
    CTDoc* document = GetDocument();
    if (!document || !m_projectionSetUp || !document->GetCalloutManager().IsCalloutViewActive())
        return false;
    CollectionArray& database = document->GetDatabase();
    const CalloutViewRef& page = document->GetCalloutManager().GetCurrentViewRef();
    return database.IsValidCalloutViewRef(page) && database.GetCalloutView(page)->m_lockViewpoint;
}

void CTView::OnLButtonDown(UINT flags, CPoint point)
{
    const int position[2] = {point.x, point.y};
    if (CTDoc* document = GetDocument(); document && document->m_pGDTEditorMgr->OnLButtonDown(this, flags, position))
        return;
    m_pPointSelection->m_dragPoint = point;
    m_pPointSelection->m_bLeftButtonDown = true;
    if (m_pPointSelection->IsDrawingPolygon()) {
        m_pPointSelection->AddVertex(point);
        return;
    }
    CTDoc* document = GetDocument();
    if (document && document->GetCalloutManager().IsCalloutViewActive()) {
        CalloutWrapper& callouts = document->GetCalloutManager();
        int hit = -1;
        if (HitTestCalloutObject(point, &hit)) {
            if (flags & MK_CONTROL) {
                if (callouts.ToggleSelected(hit))
                    Render();
                m_calloutToggled = 1;
            } else {
                m_draggedCalloutObject = hit;
            }
        } else if (callouts.ClearSelection()) {
            Render();
        }
    }
    m_pFastRender->SetInteracting();
}

bool CTView::ShowCalloutContextMenu(CPoint point)
{
    CTDoc* document = GetDocument();
    if (!document || !document->GetCalloutManager().IsCalloutViewActive())
        return false;
    CalloutWrapper& callouts = document->GetCalloutManager();
    int hit = -1;
    CMenu menu;
    CMenu* popup = HitTestCalloutObject(point, &hit) ? callouts.BuildContextMenu(hit, menu) : nullptr;
    if (!popup) {
        callouts.ClearSelection();
        return false;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    const UINT command = UINT(popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    if (command == 0) {
        callouts.ClearSelection();
        Render();
    } else if (command != ID_CALLOUT_RETURN_TO_SELECTIONS) {
        PostMessage(WM_COMMAND, command, 0);
    }
    return true;
}

void CTView::OnLButtonUp(UINT flags, CPoint point)
{
    // The GD&T editors let go of a dragged preview whatever the view did with the release.
    struct ReleasePreview {
        CTView* view;
        ~ReleasePreview()
        {
            if (CTDoc* document = view->GetDocument())
                document->m_pGDTEditorMgr->OnLButtonUp(view);
        }
    } releasePreview{this};
    m_pFastRender->ClearInteracting();
    m_draggedCalloutObject = -1;
    m_calloutToggled = 0;
    bool boxShown = m_pPointSelection->m_bDragRectShown;
    m_pPointSelection->m_bLeftButtonDown = false;
    m_pPointSelection->m_bDragRectShown = false;
    if (m_pPointSelection->IsDrawingPolygon())
        return;
    if ((flags & MK_SHIFT) && PickInRectangle(point, flags & MK_CONTROL))
        return;
    if (!boxShown)
        return;
    if (std::abs(m_pPointSelection->m_dragPoint.x - point.x) < 10 && std::abs(m_pPointSelection->m_dragPoint.y - point.y) < 10) {
        PresentFrame(); // erases the box
        return;
    }
    double boxWidth = std::fabs(double(point.x - m_pPointSelection->m_dragPoint.x));
    double boxHeight = std::fabs(double(point.y - m_pPointSelection->m_dragPoint.y));
    if (boxWidth < 0.0001 || boxHeight < 0.0001) {
        AfxMessageBox(BKWLang.Get("Sorry! I cannot zoom that far."), MB_OK);
        ForceUpdate(ViewHint::Redraw);
        return;
    }
    // The client area in the pixels of the mouse points: the viewport's once the projection was set up
    // (a window on a scaled screen has more of them than its size in screen units).
    CSize client = GetClientSize();
    if (m_viewportWidth > 0 && m_viewportHeight > 0)
        client = CSize(m_viewportWidth, m_viewportHeight);
    m_center[0] += ((m_pPointSelection->m_dragPoint.x + point.x) / 2.0 - client.cx / 2.0) / m_scale;
    m_center[1] -= ((m_pPointSelection->m_dragPoint.y + point.y) / 2.0 - client.cy / 2.0) / m_scale;
    m_scale *= std::min(client.cx / boxWidth, client.cy / boxHeight);
    ForceUpdate(ViewHint::Redraw);
    ShowStatusText("");
}

bool CTView::PickInRectangle(CPoint release, bool entirely)
{
    AdvancedPointSelection& tool = *m_pPointSelection;
    tool.SetRectangle(m_pPointSelection->m_dragPoint, release);
    const BYTE setting = tool.m_bEntirely;
    if (entirely)
        tool.m_bEntirely = 1;
    const bool picked = PickInRegion();
    tool.m_bEntirely = setting;
    if (picked)
        PresentFrame(); // erases the box
    return picked;
}

void CTView::OnRButtonDown(UINT, CPoint point)
{
    m_pPointSelection->m_bLeftButtonDown = false;
    m_pPointSelection->m_bDragRectShown = false;
    m_pPointSelection->m_dragPoint = point;
    if (ShowCalloutContextMenu(point))
        return;
    m_pFastRender->SetInteracting();
}

void CTView::OnRButtonUp(UINT, CPoint)
{
    m_pFastRender->ClearInteracting();
    ForceUpdate(ViewHint::Redraw);
}

void CTView::OnMButtonDown(UINT, CPoint point)
{
    if (IsNavigationLocked())
        return;
    m_center[0] += (point.x - m_viewportWidth / 2) / m_scale;
    m_center[1] += (m_viewportHeight / 2 - point.y) / m_scale;
    ForceUpdate(ViewHint::Redraw);
}

BOOL CTView::OnMouseWheel(UINT, short delta, CPoint point)
{
    if (IsNavigationLocked())
        return TRUE;
    double notches = delta / 120.0;
    double factor = 0.1 * std::fabs(notches);
    double old = m_scale;
    m_scale *= notches < 0 ? 1.0 - factor : 1.0 + factor;
    ScreenToClient(&point);
    double bx = point.x - m_viewportWidth / 2;
    double by = m_viewportHeight / 2 - point.y;
    m_center[0] += bx * (1.0 / old - 1.0 / m_scale);
    m_center[1] += by * (1.0 / old - 1.0 / m_scale);
    ForceUpdate(ViewHint::Redraw);
    return TRUE;
}

void CTView::ShowPointerAt(CPoint point, bool control)
{
    int callout = -1;
    if (HitTestCalloutObject(point, &callout)) {
        // Ctrl toggles a callout's selection: the pointer stays as it is.
        if (!control)
            ::SetCursor(FindAppCursor(AppCursor::SizeAll));
    } else if (m_pPointSelection->IsDrawingPolygon()) {
        ::SetCursor(FindAppCursor(AppCursor::Cross));
    } else if (m_pPointSelection->m_bDragRectShown) {
        ::SetCursor(FindAppCursor(AppCursor::Box));
    } else {
        ::SetCursor(FindAppCursor(AppCursor::Arrow));
    }
}

void CTView::OnMouseMove(UINT flags, CPoint point)
{
    const bool left = flags & MK_LBUTTON, right = flags & MK_RBUTTON;
    const bool shift = flags & MK_SHIFT, control = flags & MK_CONTROL;
    const int dx = point.x - m_pPointSelection->m_dragPoint.x;
    const int dy = point.y - m_pPointSelection->m_dragPoint.y;
    m_pPointSelection->m_currentPoint = point;
    if (CTDoc* document = GetDocument(); document && left && document->m_pGDTEditorMgr->IsDragging()) {
        const int position[2] = {point.x, point.y};
        document->m_pGDTEditorMgr->OnMouseMove(this, flags, position);
        return;
    }
    ShowPointerAt(point, control);
    // A Ctrl+click toggled a callout: nothing until the release. A pressed callout follows the mouse.
    if (left && m_calloutToggled)
        return;
    if (left && m_draggedCalloutObject >= 0) {
        CalloutPageView* page = GetDocument() ? GetDocument()->GetCalloutManager().GetActiveCalloutView() : nullptr;
        if (page && m_draggedCalloutObject < int(page->m_callouts.GetSize())) {
            page->m_callouts.GetAt(m_draggedCalloutObject)->MoveBy(nullptr, CPoint(dx, dy));
            m_pPointSelection->m_dragPoint = point;
            Render();
        }
        return;
    }
    SelectionWrapper* selection = Selection();
    const SelectionMode mode = selection ? selection->mode : SelectionMode::None;
    const bool dragStep = selection && selection->step == 1;
    const bool polygon = m_pPointSelection->IsDrawingPolygon();

    if (left && mode == SelectionMode::DragInstrument && dragStep) {
        DragTranslate(point);
    } else if (right && mode == SelectionMode::DragInstrument && dragStep) {
        DragRotate(point);
    } else if (left && mode == SelectionMode::DragObjects && dragStep) {
        DragTranslate(point);
    } else if (right && mode == SelectionMode::DragObjects && dragStep) {
        DragRotate(point);
    } else if (control && shift) {
        SimulateInstrumentMotion(left, right, point);
    } else if (control && left) {
        // A view not yet given its size has no height to zoom by.
        if (!IsNavigationLocked() && m_viewportHeight > 0) {
            m_scale *= 1.0 - 2.0 * double(dy) / m_viewportHeight;
            ForceUpdate(ViewHint::Redraw);
            m_pPointSelection->m_dragPoint = point;
            m_rotationCenterStale = 1;
        }
    } else if (control && right) {
        if (!IsNavigationLocked() && GetDocument()) {
            RefreshRotationCenterIfStale();
            const Vector& centre = GetDocument()->m_viewRotationCenter;
            int pivot[2];
            WorldToScreen(centre, pivot);
            Vector a(point.x - pivot[0], point.y - pivot[1], 0.0),
                b(m_pPointSelection->m_dragPoint.x - pivot[0], m_pPointSelection->m_dragPoint.y - pivot[1], 0.0);
            double crossZ;
            double angle = SweptAngle(a, b, crossZ);
            if (crossZ > 0.0)
                angle = -angle;
            Transform turn;
            turn.SetRotation(0.0, 0.0, angle);
            RotateAbout(centre, turn);
            ForceUpdate(ViewHint::Redraw);
            m_pPointSelection->m_dragPoint = point;
        }
    } else if (right) {
        if (!IsNavigationLocked() && GetDocument()) {
            RefreshRotationCenterIfStale();
            m_pPointSelection->m_bDragRectShown = false;
            double ddx = dx, ddy = dy;
            if (GetDocument()->m_bFrontOfSphereRotation)
                ddx = -ddx, ddy = -ddy;
            Transform turn;
            turn.SetRotation(0.25 * ddy, 0.25 * ddx, 0.0);
            RotateAbout(GetDocument()->m_viewRotationCenter, turn);
            if (GetDocument()->GetAutoscaleOnRotation())
                m_zoomToFitPending = 1;
            ForceUpdate(ViewHint::Redraw);
            m_pPointSelection->m_dragPoint = point;
        }
    } else if (shift && left && !BoxSelectable(*this)) {
        if (!IsNavigationLocked()) {
            m_pPointSelection->m_bDragRectShown = false;
            m_center[0] -= dx / m_scale;
            m_center[1] += dy / m_scale;
            ForceUpdate(ViewHint::Redraw);
            m_pPointSelection->m_dragPoint = point;
            m_rotationCenterStale = 1;
        }
    } else if (left && m_pPointSelection->m_bLeftButtonDown && !polygon) {
        DrawRubberBox(flags, point);
        return;
    } else if (polygon) {
        DrawPolygonRubberLines(flags);
        return;
    } else {
        UpdateHoverReadout(point);
    }
    ShowSelectionPrompt();
}

void CTView::DrawRubberBox(UINT flags, CPoint point)
{
    const bool shift = flags & MK_SHIFT, control = flags & MK_CONTROL;
    using Style = render::Painter2D::LineStyle;
    Style style = Style::Solid;
    if (BoxSelectableOtherThanAnnotations(*this) && shift && control)
        style = Style::DashDotDot;
    else if (BoxSelectable(*this) && shift)
        style = Style::Dot;
    if (IsNavigationLocked() && style == Style::Solid) {
        ShowSelectionPrompt();
        return;
    }
    if (std::abs(m_pPointSelection->m_dragPoint.x - point.x) < 10 && std::abs(m_pPointSelection->m_dragPoint.y - point.y) < 10) {
        m_pPointSelection->m_bDragRectShown = false;
        PresentFrame();
        return;
    }
    m_pPointSelection->m_bDragRectShown = true;
    m_rubberStyle = int(style);
    m_rotationCenterStale = 1;
    PresentFrame();
}

void CTView::DrawPolygonRubberLines(UINT flags)
{
    const bool shift = flags & MK_SHIFT, control = flags & MK_CONTROL;
    using Style = render::Painter2D::LineStyle;
    if (BoxSelectableOtherThanAnnotations(*this) && shift && control)
        m_rubberStyle = int(Style::DashDotDot);
    else if (BoxSelectable(*this) && shift)
        m_rubberStyle = int(Style::Dot);
    else {
        ShowSelectionPrompt();
        return;
    }
    m_pPointSelection->m_bDragRectShown = true;
    PresentFrame();
    m_rotationCenterStale = 1;
}

void CTView::SimulateInstrumentMotion(bool left, bool right, CPoint point)
{
    CTDoc* document = GetDocument();
    if (!document || (!left && !right))
        return;
    // Without an open motion simulation the drag stays a region selection.
    BKWObArray<InstrumentRef> instruments;
    document->GetDatabase().GetAllInstrumentRefs(instruments);
    bool simulating = false;
    for (unsigned long i = 0; i < instruments.GetSize() && !simulating; ++i)
        if (auto* arm = DYNAMIC_DOWNCAST(CMM, document->GetDatabase().GetInstrument(instruments[i])))
            simulating = arm->IsMotionSimulationOpen();
    if (!simulating)
        return;
    Vector translation, axis;
    double angle = 0.0;
    if (left) {
        m_pPointSelection->m_bDragRectShown = false;
        translation = Vector(point.x - m_pPointSelection->m_dragPoint.x, -(point.y - m_pPointSelection->m_dragPoint.y), 0.0) * (1.0 / m_scale);
        translation = m_viewTransform.GetInverse().MultiplyRot(translation);
    } else {
        m_pPointSelection->m_bDragRectShown = false;
        m_viewTransform.SetRotation(m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]);
        const int pivot[2] = {m_viewportWidth / 2, m_viewportHeight / 2};
        Vector a(point.x - pivot[0], point.y - pivot[1], 0.0), b(m_pPointSelection->m_dragPoint.x - pivot[0], m_pPointSelection->m_dragPoint.y - pivot[1], 0.0);
        double crossZ;
        angle = SweptAngle(a, b, crossZ);
        if (crossZ < 0.0)
            angle = -angle;
        axis = m_viewTransform.GetInverse().GetZAxis();
    }
    m_pPointSelection->m_dragPoint = point;
    bool moved = false;
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = document->GetDatabase().GetInstrument(instruments[i]))
            moved = instrument->UpdateMotionSimulation(left, translation, !left, axis, angle) || moved;
    if (moved)
        document->UpdateView();
}

void CTView::DragTranslate(CPoint point)
{
    m_pPointSelection->m_bDragRectShown = false;
    Vector motion = Vector(point.x - m_pPointSelection->m_dragPoint.x, -(point.y - m_pPointSelection->m_dragPoint.y), 0.0) * (0.25 / m_scale);
    motion = m_viewTransform.GetInverse().MultiplyRot(motion);
    CTDoc* document = GetDocument();
    SelectionWrapper* selection = Selection();
    if (selection->mode == SelectionMode::DragInstrument) {
        if (InstrumentRef* instrument = dynamic_cast<InstrumentRef*>(selection->GetSelectedRef(0)))
            document->MoveInstrumentBy(*instrument, motion);
        document->UpdateTreeAndView();
    } else {
        document->DragSelectionBy(motion);
    }
    m_pPointSelection->m_dragPoint = point;
}

void CTView::DragRotate(CPoint point)
{
    m_viewTransform.SetRotation(m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]);
    m_pPointSelection->m_bDragRectShown = false;
    CTDoc* document = GetDocument();
    SelectionWrapper* selection = Selection();
    InstrumentRef* instrument = selection->mode == SelectionMode::DragInstrument
                                    ? dynamic_cast<InstrumentRef*>(selection->GetSelectedRef(0))
                                    : nullptr;
    int pivot[2] = {m_viewportWidth / 2, m_viewportHeight / 2};
    if (instrument && document->GetDatabase().IsValidInstrumentRef(*instrument))
        WorldToScreen(document->GetDatabase().GetInstrument(*instrument)->GetPlacement().GetTranslation(), pivot);
    Vector a(point.x - pivot[0], point.y - pivot[1], 0.0), b(m_pPointSelection->m_dragPoint.x - pivot[0], m_pPointSelection->m_dragPoint.y - pivot[1], 0.0);
    double crossZ;
    double angle = SweptAngle(a, b, crossZ);
    if (crossZ < 0.0)
        angle = -angle;
    Vector axis = m_viewTransform.GetInverse().GetZAxis();
    if (selection->mode == SelectionMode::DragInstrument) {
        if (instrument)
            document->RotateInstrumentInPlace(*instrument, axis, angle * 0.125);
    } else {
        document->DragSelectionRotate(axis, angle * 0.125);
    }
    m_pPointSelection->m_dragPoint = point;
}

void CTView::RotateAbout(const Vector& centre, const Transform& rotation)
{
    Vector b = m_viewTransform.Multiply(centre);
    double ox = b.x - m_center[0], oy = b.y - m_center[1];
    Transform m = m_viewTransform.GetInverse();
    m.SetTranslation(-centre);
    Transform n;
    n.Multiply(m, rotation);
    Transform k = n.GetInverse();
    Vector angles;
    k.GetRotation(angles);
    m_rotationAngles[0] = angles.x;
    m_rotationAngles[1] = angles.y;
    m_rotationAngles[2] = angles.z;
    m_viewTransform.SetRotation(angles);
    Vector t = k.GetTranslation();
    m_center[0] = t.x - ox;
    m_center[1] = t.y - oy;
}

void CTView::RefreshRotationCenterIfStale()
{
    if (!m_rotationCenterStale)
        return;
    m_rotationCenterStale = 0;
    PickRotationCentre({m_viewportWidth / 2, m_viewportHeight / 2});
}
