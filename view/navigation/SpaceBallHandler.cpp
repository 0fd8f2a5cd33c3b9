#include "view/navigation/SpaceBallHandler.h"

#include "document/CTDoc.h"
#include "view/CTView.h"

#include <cmath>

IMPLEMENT_DYNAMIC(SpaceBallHandler, SpaceBall)

SpaceBallHandler::SpaceBallHandler(CTView& view) : m_view(view) {}

SpaceBallHandler::~SpaceBallHandler() = default;

void SpaceBallHandler::OnSpaceBallMotionEvent(Transform& delta, double& zoom)
{
    m_view.OnSpaceBallMotion(delta, zoom);
}

void SpaceBallHandler::OnSpaceBallZeroEvent()
{
    m_view.OnSpaceBallZero();
}

void SpaceBallHandler::OnSpaceBallButtonEvent(int& button)
{
    if (button == 1)
        m_view.OnAutoscale();
}

// Zoom value p = zoom x 0.05: positive zooms out by 1/1.01 per unit, negative zooms in by 1.01; a
// factor of 0.05 or less, or 6 or more, leaves the scale as it is for that event.
void CTView::OnSpaceBallMotion(Transform& delta, double& zoom)
{
    CTDoc* document = GetDocument();
    if (!document || IsNavigationLocked())
        return;
    const double p = zoom * 0.05;
    if (p > 0.0) {
        const double f = std::pow(0.9900990099009901, p);
        if (f > 0.05)
            m_scale *= f;
    } else {
        const double f = std::pow(1.01, -p);
        if (f < 6.0)
            m_scale *= f;
    }
    Transform motion = delta;
    motion.SetTranslation(motion.GetTranslation() / m_scale);
    RefreshRotationCenterIfStale();
    RotateAbout(document->m_viewRotationCenter, motion);
    Render();
}

void CTView::OnSpaceBallZero() {}
