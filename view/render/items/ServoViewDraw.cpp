// The servo view's markers in the 3-D view, and the view following the goal.
#include "instruments/dialogs/DServoView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "document/CTDoc.h"
#include "view/CTView.h"
#include "view/render/GLPlacement.h"

namespace
{
constexpr int kServoSlices = 16;
} // namespace

CTView* DServoView::CurrentView()
{
    return GetCurrentView();
}

// Replaces any earlier saved view. Without a current view the earlier one is kept.
void DServoView::SaveView()
{
    CTView* view = CurrentView();
    if (!view)
        return;
    m_savedView = std::make_unique<PresetView>();
    view->CapturePresetView(*m_savedView);
    // Set after the capture, so that the capture cannot overwrite it.
    m_savedView->m_bRestoreZoom = TRUE;
}

// Does nothing before a SaveView. The saved view is kept afterwards, so it can be applied again.
void DServoView::RestoreView()
{
    CTView* view = CurrentView();
    if (view && m_savedView)
        view->ApplyPresetView(*m_savedView, FALSE, TRUE);
}

void DServoView::FollowGoal(CTView& view)
{
    const Vector goal = m_goal.GetTranslation();
    // Both points are projected with the view as it stands, before CenterOnPoint moves it;
    // NextScale works from these pixels, the window size and the present scale.
    int goalScreen[2], liveScreen[2];
    view.WorldToScreen(goal, goalScreen);
    view.WorldToScreen(m_livePoint, liveScreen);
    CRect client;
    view.GetClientRect(&client);
    view.CenterOnPoint(goal, NextScale(goalScreen, liveScreen, client.Width(), client.Height(), view.GetScale(),
                                       m_tolerance, m_targetRadius));
    if (CTDoc* document = view.GetDocument())
        document->UpdateView();
}

void DServoView::DrawTarget(CTView& view) const
{
    glEnable(GL_ALPHA_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    COLORREF color = kGoalColor;
    // Starting values for the marker; GoalMarker receives them along with the error and the
    // tolerance.
    double radius = m_tolerance;
    GoalMarker(m_error, m_tolerance, color, radius);
    view.SetMaterialColor(color, kGoalAlpha, kShininess);
    GLUquadric* quadric = gluNewQuadric();
    if (m_axisMode) {
        // A cylinder has a direction, so it takes the goal's full placement and rises from its
        // origin along z; the sphere below needs the position only.
        render::MultiplyPlacement(m_goal);
        // The height has a floor set by the target radius: radius 0.1 and target radius 0.25 give
        // max(0.3, 1.25) = 1.25.
        gluCylinder(quadric, radius, radius, std::max(3.0 * radius, 5.0 * m_targetRadius), kServoSlices, 1);
    } else {
        const Vector goal = m_goal.GetTranslation();
        glTranslated(goal.x, goal.y, goal.z);
        gluSphere(quadric, radius, kServoSlices, kServoSlices);
    }
    gluDeleteQuadric(quadric);
    glPopMatrix();
    // Blending ends here, so that what is drawn next is not mixed with the background.
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
}

// The error changes only this marker's colour; its size stays at the target radius.
void DServoView::DrawLivePoint(CTView& view) const
{
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glPushMatrix();
    view.SetMaterialColor(LiveMarkerColor(m_error, m_tolerance), 1.0f, kShininess);
    glTranslated(m_livePoint.x, m_livePoint.y, m_livePoint.z);
    GLUquadric* quadric = gluNewQuadric();
    gluSphere(quadric, m_targetRadius, kServoSlices, kServoSlices);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}
