// A drawing service for the renderers of other objects: the three axes of a transform (robot
// calibration frames).
#include "view/CTView.h"

#include <GL/gl.h>

void CTView::DrawAxisTriad(const Transform& placement, double lineWidth, double length)
{
    GLdouble columns[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            columns[column * 4 + row] = placement.Get(row, column);
    glPushMatrix();
    glMultMatrixd(columns);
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
