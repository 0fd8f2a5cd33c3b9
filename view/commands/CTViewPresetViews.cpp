// Stored views: capturing the view into a PresetView and applying one, with the animated turn.
#include <algorithm>

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/TransformInterpolator.h"
#include "view/CTView.h"

namespace
{
Transform RotationFrom(const Vector& angles)
{
    Transform rotation;
    rotation.SetRotation(angles);
    return rotation;
}

Vector AnglesOf(const Transform& transform)
{
    Vector angles;
    transform.GetRotation(angles);
    return angles;
}
} // namespace

void PresetViewArray::AddCurrentView()
{
    const CTView* view = GetCurrentView();
    if (!view)
        return;
    PresetView current;
    current.m_bRestoreZoom = TRUE;
    view->CapturePresetView(current);
    AddCopy(current);
}

void CTView::CapturePresetView(PresetView& view) const
{
    view.m_rotation = Vector(m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]);
    view.m_nWindowWidth = m_viewportWidth;
    view.m_nWindowHeight = m_viewportHeight;
    view.m_viewScale = m_scale;
    view.m_viewCenter = Vector2D(m_center[0], m_center[1]);
    const CTDoc* document = GetDocument();
    if (document && document->m_bViewRelativeToWorkingFrame) {
        Transform working;
        document->ToWorkingTransform(RotationFrom(view.m_rotation).GetInverse(), working);
        view.m_rotation = AnglesOf(working.GetInverse());
    }
    view.m_displayMode = m_displayMode;
}

void CTView::ApplyPresetView(const PresetView& view, BOOL animate, BOOL redraw)
{
    if (IsNavigationLocked())
        return;
    Vector target = view.m_rotation;
    CTDoc* document = GetDocument();
    if (document && document->m_bViewRelativeToWorkingFrame) {
        Transform world;
        document->FromWorkingTransform(RotationFrom(view.m_rotation).GetInverse(), world);
        target = AnglesOf(world.GetInverse());
    }
    if (view.m_bRestoreZoom) {
        double ratio = 1.0;
        if (view.m_nWindowWidth > 0 && view.m_nWindowHeight > 0)
            ratio = std::min(double(m_viewportWidth) / view.m_nWindowWidth,
                             double(m_viewportHeight) / view.m_nWindowHeight);
        m_scale = view.m_viewScale * ratio;
        m_center[0] = view.m_viewCenter.x;
        m_center[1] = view.m_viewCenter.y;
        m_zoomToFitPending = 0; // a fit still waiting would undo the restored zoom
    }
    if (view.m_hasDisplayMode)
        m_displayMode = view.m_displayMode;
    if (animate && redraw) {
        AnimateToRotation(target, document ? document->m_nViewAnimationSteps : 1, !view.m_bRestoreZoom);
    } else {
        SetRotationAngles(target);
        if (redraw)
            Render();
    }
    m_rotationCenterStale = 1;
}

void CTView::ApplyPresetViewAt(int index, BOOL animate)
{
    CTDoc* document = GetDocument();
    if (!document || index < 0 || index >= document->m_presetViews.GetSize())
        return;
    ApplyPresetView(*document->m_presetViews.GetAt(index), animate, TRUE);
}

bool CTView::ApplyPresetViewByName(const CString& name, BOOL animate)
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    for (INT_PTR i = 0; i < document->m_presetViews.GetSize(); ++i) {
        const PresetView& view = *document->m_presetViews.GetAt(i);
        if (StringHelper::NameCompare(view.m_strName, name)) {
            ApplyPresetView(view, animate, TRUE);
            return true;
        }
    }
    return false;
}

void CTView::RescaleView(double factor)
{
    PresetView view;
    CapturePresetView(view);
    view.m_bRestoreZoom = TRUE;
    view.ScaleUnits(factor);
    ApplyPresetView(view, FALSE, FALSE);
    Render();
}

CString CTView::GetViewDescription() const
{
    CString text;
    text.Format("%s %.2f    %.2f    %.2f%s %d    %d%s %.2f%s %.2f    %.2f%s %d",
                BKWLang.Get("Rotation ="), m_rotationAngles[0], m_rotationAngles[1],
                m_rotationAngles[2], BKWLang.Get("\nWindow Size ="), m_viewportWidth,
                m_viewportHeight, BKWLang.Get("\nScaleFactor ="), m_scale,
                BKWLang.Get("\nOrigin ="), m_center[0], m_center[1],
                BKWLang.Get("\nDisplayMode ="), int(m_displayMode));
    return text;
}

void CTView::SetRotationAngles(const Vector& angles)
{
    m_rotationAngles[0] = angles.x;
    m_rotationAngles[1] = angles.y;
    m_rotationAngles[2] = angles.z;
    m_viewTransform.SetRotation(angles);
}

// Turns in equal steps about one axis, drawing each step at once; with the fit flag the centre and
// scale move step by step to the placement that fits the job in the target orientation.
void CTView::AnimateToRotation(const Vector& target, int steps, BOOL fit)
{
    if (steps <= 1) {
        SetRotationAngles(target);
        if (fit)
            m_zoomToFitPending = 1;
        Render();
        return;
    }
    const double start[3] = {m_center[0], m_center[1], m_scale};
    TransformInterpolator interpolator;
    interpolator.m_nSteps = WORD(steps);
    const Transform from = RotationFrom(Vector(m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]));
    const Transform to = RotationFrom(target);
    double end[3] = {start[0], start[1], start[2]};
    if (fit && GetDocument()) {
        m_viewTransform = to;
        ZoomToFit();
        end[0] = m_center[0];
        end[1] = m_center[1];
        end[2] = m_scale;
        m_center[0] = start[0];
        m_center[1] = start[1];
        m_scale = start[2];
    }
    interpolator.CalcDelta(from, to);
    interpolator.Init();
    for (int i = 1; i < steps; ++i) {
        const bool last = i == steps - 1;
        SetRotationAngles(last ? target : AnglesOf(interpolator.GetTotalTrans(i)));
        if (fit) {
            const double t = last ? 1.0 : i * interpolator.m_dStepFraction;
            m_center[0] = start[0] + (end[0] - start[0]) * t;
            m_center[1] = start[1] + (end[1] - start[1]) * t;
            m_scale = start[2] + (end[2] - start[2]) * t;
        }
        Render();
    }
}
