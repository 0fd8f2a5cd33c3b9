// Drawing services for the renderers of other objects: a ring in the XY plane of a placement (hole
// features), a tube along a placement's z axis (hole filter zones) and the three axes of a
// transform (robot calibration frames).
#include "view/CTView.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace
{
// The model-view matrix times the placement's matrix (OpenGL's columns first).
void MultiplyByPlacement(const Transform& placement)
{
    GLdouble columns[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            columns[column * 4 + row] = placement.Get(row, column);
    glMultMatrixd(columns);
}
} // namespace

void CTView::DrawOrientedDisk(const Transform& placement, double innerRadius, double outerRadius, int slices)
{
    glPushMatrix();
    const Vector normal = placement.GetZAxis();
    const Vector origin = placement.GetTranslation();
    Vector axis;
    const double angle = Vector(0.0, 0.0, 1.0).AngleBetween(normal, axis);
    if (angle == 180.0)
        axis = Vector(0.0, 1.0, 0.0);
    glTranslatef(float(origin.x), float(origin.y), float(origin.z));
    if (axis.Length() > 0.0) // parallel to Z: no turn
        glRotatef(float(angle), float(axis.x), float(axis.y), float(axis.z));
    if (m_quadric)
        gluDisk(m_quadric, innerRadius, outerRadius, slices, 4);
    glPopMatrix();
}

void CTView::DrawTube(const Transform& placement, double innerRadius, double outerRadius, double length, int segments)
{
    if (!MakeCurrent() || !m_quadric)
        return;
    glPushMatrix();
    MultiplyByPlacement(placement);
    gluCylinder(m_quadric, innerRadius, innerRadius, length, segments, 1);
    gluCylinder(m_quadric, outerRadius, outerRadius, length, segments, 1);
    gluDisk(m_quadric, innerRadius, outerRadius, segments, 1);
    glTranslated(0.0, 0.0, length);
    gluDisk(m_quadric, innerRadius, outerRadius, segments, 1);
    glPopMatrix();
}

void CTView::DrawAxisTriad(const Transform& placement, double lineWidth, double length)
{
    glPushMatrix();
    MultiplyByPlacement(placement);
    glDisable(GL_LIGHTING);
    glLineWidth(float(lineWidth));
    glBegin(GL_LINES);
    SetMaterialColor(RGB(255, 0, 0), 1.0f, 75.0f);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(length, 0.0, 0.0);
    SetMaterialColor(RGB(0, 255, 0), 1.0f, 75.0f);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(0.0, length, 0.0);
    SetMaterialColor(RGB(0, 0, 255), 1.0f, 75.0f);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(0.0, 0.0, length);
    glEnd();
    glPopMatrix();
    glEnable(GL_LIGHTING);
}
