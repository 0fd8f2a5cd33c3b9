/*
 * Fills the view behind the scene: a solid colour goes in with the clear itself, while a gradient
 * is one polygon drawn after it, with a colour at each corner. The helpers scale colour channels
 * from 0 to 255 down to OpenGL's 0 to 1.
 */
#include <GL/gl.h>

#include <cmath>

#include "document/display/GLBackground.h"

void ColorToGLFloat4(COLORREF color, float out[4])
{
    out[0] = GetRValue(color) / 255.0f;
    out[1] = GetGValue(color) / 255.0f;
    out[2] = GetBValue(color) / 255.0f;
    out[3] = 1.0f;
}

void SetGLColor(COLORREF color)
{
    glColor3f(GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f);
}

void GLBackground::Draw(double left, double right, double top, double bottom, double nearZ, double farZ) const
{
    if (m_bSolid) {
        glClearColor(GetRValue(m_solidColor) / 255.0f, GetGValue(m_solidColor) / 255.0f,
                     GetBValue(m_solidColor) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    // With lighting on, the corner colours would not by themselves decide the shade.
    glDisable(GL_LIGHTING);
    // A thousandth of the depth range keeps the polygon off the clipping plane: nearZ 1000 and
    // farZ -1000 give -1000 + 2000 * 0.001 = -998.
    const double z = farZ + std::fabs(nearZ - farZ) * 0.001;
    // Vertical: the end colour at the bottom edge, the start colour at the top; horizontal: the
    // start colour at the left edge, the end colour at the right.
    const COLORREF bottomLeft = m_bVertical ? m_endColor : m_startColor;
    const COLORREF bottomRight = m_endColor;
    const COLORREF topRight = m_bVertical ? m_startColor : m_endColor;
    const COLORREF topLeft = m_startColor;
    glBegin(GL_POLYGON);
    SetGLColor(bottomLeft);
    glVertex3d(left, bottom, z);
    SetGLColor(bottomRight);
    glVertex3d(right, bottom, z);
    SetGLColor(topRight);
    glVertex3d(right, top, z);
    SetGLColor(topLeft);
    glVertex3d(left, top, z);
    glEnd();
}
