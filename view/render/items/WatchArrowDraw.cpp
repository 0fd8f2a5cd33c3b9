// The arrows of a watch item in the scene: half-transparent shafts and cones that end at the
// nominal, as long on the screen as the job's arrow settings make the deviation.
#include "instruments/WatchArrowWrapper.h"
#include "olmarek/Transform.h"
#include "view/CTView.h"

namespace
{

constexpr float kAlpha = 0.5f;
constexpr float kShininess = 75.0f;
constexpr int kSlices = 16;
constexpr COLORREF kAxisHeads[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

// The colour of a tolerance state: no limit, out of tolerance, within.
COLORREF StateColor(int state)
{
    switch (state) {
    case 0: return RGB(255, 0, 0);
    case 1: return RGB(50, 255, 50);
    default: return RGB(128, 128, 128);
    }
}

} // namespace

void WatchArrowWrapper::DrawArrows(CTView& view, const Transform& frame, const Vector& head, const Vector& tail,
                                   const int states[4]) const
{
    Vector axes[3];
    frame.GetAxes(axes[0], axes[1], axes[2]);
    const Vector deviation = head - tail;
    const Vector inFrame = frame.GetInverse().MultiplyRot(deviation);
    const double scale = view.GetScale();
    if (m_bArrowMagnitude) {
        Vector arrow = deviation;
        arrow.Normalize();
        const COLORREF color = StateColor(states[0]);
        DrawArrow(view, head, arrow * ArrowLength(deviation.Length(), scale), color, color);
    }
    const int switches[3] = {m_bArrowX, m_bArrowY, m_bArrowZ};
    const double components[3] = {inFrame.x, inFrame.y, inFrame.z};
    for (int k = 0; k < 3; ++k)
        if (switches[k])
            DrawArrow(view, head, axes[k] * ArrowLength(components[k], scale), StateColor(states[k + 1]),
                      kAxisHeads[k]);
}

void WatchArrowWrapper::DrawArrow(CTView& view, const Vector& anchor, const Vector& arrow, COLORREF shaft,
                                  COLORREF head) const
{
    const double radius = m_nMinimumPixels / view.GetScale() * 0.15;
    Vector direction = arrow;
    direction.Normalize();
    const Vector headBase = anchor - direction * (2.0 * radius);
    view.SetMaterialColor(shaft, kAlpha, kShininess);
    view.DrawCone(anchor - arrow, headBase, radius, true, radius, kSlices);
    view.SetMaterialColor(head, kAlpha, kShininess);
    view.DrawCone(headBase, anchor, 1.5 * radius, true, 0.0, kSlices);
}
