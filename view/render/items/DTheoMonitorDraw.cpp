// DTheoMonitor: the cross through the observer's current point.
#include "instruments/devices/DTheoMonitor.h"

#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "view/CTView.h"

void DTheoMonitor::DrawCross(CTView&) const
{
    if (!m_bDrawCurrentPoint)
        return;
    const Vector& centre = m_document.m_observerPoint;
    const Transform& working = m_document.GetWorkingTransform();
    const COLORREF color = m_document.GetBackground().GetContrastColor();
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
    glBegin(GL_LINES);
    for (const Vector& axis : {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)}) {
        const Vector arm = working.MultiplyRot(axis) * 2.0;
        const Vector from = centre - arm;
        const Vector to = centre + arm;
        glVertex3d(from.x, from.y, from.z);
        glVertex3d(to.x, to.y, to.z);
    }
    glEnd();
    glLineWidth(1.0f);
}
