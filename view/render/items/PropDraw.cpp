// A part of an instrument's 3-D model drawn in the view, and its pick distance.
#include "instruments/Prop.h"

#include <GL/gl.h>

#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

#include <algorithm>
#include <cmath>

void Prop::Draw(CTView& view, COLORREF contrast) const
{
    view.SetMaterialColor(m_highlighted ? contrast : m_material.m_diffuseColor, 1.0f, kInstrumentShininess);
    for (std::size_t p = 0; p < m_polygons.size(); ++p) {
        const Polygon& polygon = m_polygons[p];
        const Vector& face = m_faceNormals[p];
        glBegin(GL_POLYGON);
        if (!polygon.smooth)
            glNormal3d(face.x, face.y, face.z);
        for (WORD index : polygon.indices) {
            if (polygon.smooth) {
                const Vector& normal = m_placedNormals[index] == Vector() ? face : m_placedNormals[index];
                glNormal3d(normal.x, normal.y, normal.z);
            }
            const Vector& point = m_placedPoints[index];
            glVertex3d(point.x, point.y, point.z);
        }
        glEnd();
    }
}

double Prop::PickDistance(const CTView& view, CPoint point) const
{
    double best = kNoPickDistance;
    int projected[2];
    for (const Vector& vertex : m_placedPoints) {
        view.WorldToScreen(vertex, projected);
        best = std::min(best, std::hypot(double(projected[0] - point.x), double(projected[1] - point.y)));
    }
    return best;
}
