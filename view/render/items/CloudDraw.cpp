// A point cloud in the 3-D view: its points at the job's draw stride (while the view is dragged, at
// the view's fast stride), each in the cloud's colour, a picked one in the contrast colour.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "view/CTView.h"
#include "view/render/FastRenderModeWrapper.h"

namespace
{
void SetCloudColor(COLORREF color)
{
    glColor4f(GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f, 1.0f);
}

// Squared pixel distances below this are picks.
constexpr double kPickReach = 1000000.0;
} // namespace

void Cloud::Draw(CTView* view)
{
    FastRenderModeWrapper& fastRender = view->GetFastRenderMode();
    fastRender.AddCloud(GetPointCount(), GetDisplayStride());
    const int stride = fastRender.IsInteracting() ? fastRender.GetStep() : GetDisplayStride();
    CTDoc* document = view->GetDocument();
    const COLORREF contrast = document->GetBackground().GetContrastColor();
    const COLORREF base = IsHighlighted() ? contrast : m_color.GetColorRef();

    glDisable(GL_LIGHTING);
    SetCloudColor(base);
    glPointSize(GLfloat(document->m_pCloudDisplayProps->GetPointSize()));
    glBegin(GL_POINTS);
    CloudIndex cursor(stride);
    while (const CloudPoint* p = GetNextPoint(cursor)) {
        if (p->flags & CloudPoint::kSelected) {
            SetCloudColor(contrast);
            glVertex3f(p->x, p->y, p->z);
            SetCloudColor(base);
        } else {
            glVertex3f(p->x, p->y, p->z);
        }
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

CloudPoint* Cloud::FindNearestOnScreen(const CTView& view, int x, int y, double& squaredDistance)
{
    squaredDistance = kPickReach;
    CloudPoint* nearest = nullptr;
    CloudIndex cursor(GetDisplayStride());
    int projected[2];
    while (CloudPoint* p = GetNextPoint(cursor)) {
        view.WorldToScreen(Vector(p->x, p->y, p->z), projected);
        const double dx = projected[0] - x;
        const double dy = projected[1] - y;
        const double d2 = dx * dx + dy * dy;
        if (d2 < squaredDistance) {
            squaredDistance = d2;
            nearest = p;
        }
    }
    return nearest;
}
