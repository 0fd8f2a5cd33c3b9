// A hole filter's zones in the 3-D view: the hole wall band, the pin puck band and the face ring,
// translucent.
#include <GL/gl.h>
#include <GL/glu.h>

#include "gdt/HoleFilter.h"
#include "olmarek/OpenGL.h"
#include "olmarek/Transform.h"
#include "view/render/GLPlacement.h"

#include <cmath>
#include <memory>

namespace
{
constexpr int kSlices = 90;

// Made at the first hole drawn, freed when the program ends.
GLUquadric* SharedQuadric()
{
    static const std::unique_ptr<GLUquadric, void (*)(GLUquadric*)> quadric(gluNewQuadric(), gluDeleteQuadric);
    return quadric.get();
}

// Two cylinders of the radii over the length along the axis, closed by a ring at each end.
void DrawBand(const Vector& base, const Vector& axis, double inner, double outer, double length)
{
    GLUquadric* quadric = SharedQuadric();
    Transform frame;
    frame.Set(base, axis);
    glPushMatrix();
    render::MultiplyPlacement(frame);
    gluCylinder(quadric, inner, inner, length, kSlices, 1);
    gluCylinder(quadric, outer, outer, length, kSlices, 1);
    gluDisk(quadric, inner, outer, kSlices, 1);
    glPopMatrix();
    frame.Set(base + axis * length, axis);
    glPushMatrix();
    render::MultiplyPlacement(frame);
    gluDisk(quadric, inner, outer, kSlices, 1);
    glPopMatrix();
}
} // namespace

void HoleFilter::Draw(CTView*) const
{
    Vector u = feature.axis;
    u.Normalize();
    const double r = feature.radius;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    OpenGL::glColor4f(8.0f, 0.0f, 8.0f, 0.5f);
    DrawBand(feature.position + u * holeBottomOffset, u, r - holeProximity, r + holeProximity,
             std::fabs(holeBottomOffset - holeTopOffset));
    DrawBand(feature.position + u * pinBottomOffset, u, r - pinProximity, r + pinProximity,
             std::fabs(pinTopOffset - pinBottomOffset));
    OpenGL::glColor4f(0.0f, 8.0f, 8.0f, 0.5f);
    DrawBand(feature.position - u * planeProximity, u, planeInnerRadius, planeOuterRadius, 2.0 * planeProximity);
    glPopAttrib();
}
