// A prop of an instrument's 3-D model drawn in the view, and its pick distance.
#include "objects/Prop.h"

#include <GL/gl.h>

#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

#include <algorithm>
#include <cmath>

// Draws each face as one polygon. The contrast colour replaces the prop's own diffuse colour while
// it is highlighted.
void Prop::Draw(CTView& view, COLORREF contrast) const
{
    view.SetMaterialColor(m_highlighted ? contrast : m_material.m_diffuseColor, 1.0f, kInstrumentShininess);
    for (int f = 0; f < GetFaceCount(); ++f) {
        const BlobFace& face = GetFace(f);
        // Smooth faces light each vertex with its own normal, where it has one.
        const bool smooth = f < m_smoothFaces.GetSize() && m_smoothFaces.GetAt(f) != 0;
        // The normal array may be shorter than the face list; a face beyond its end starts from a
        // default vector.
        Vector faceNormal = f < m_faceNormals.GetSize() ? GetFaceNormal(f) : Vector();
        faceNormal.Normalize();
        glBegin(GL_POLYGON);
        // This normal holds for the whole polygon unless a smooth vertex replaces it below.
        glNormal3d(faceNormal.x, faceNormal.y, faceNormal.z);
        for (int index : face) {
            if (smooth) {
                const Vector* normal = GetVertexNormal(index);
                const Vector& used = normal ? *normal : faceNormal;
                glNormal3d(used.x, used.y, used.z);
            }
            const Vector& point = GetVertex(index);
            glVertex3d(point.x, point.y, point.z);
        }
        glEnd();
    }
}

double Prop::PickDistance(const CTView& view, CPoint point) const
{
    // A prop without vertices returns this start value unchanged.
    double best = kNoPickDistance;
    int projected[2];
    for (int v = 0; v < GetVertexCount(); ++v) {
        view.WorldToScreen(GetVertex(v), projected);
        // Distance in pixels to the nearest projected vertex, not to a face or edge: a vertex at
        // (13, 14) and a click at (10, 10) give 5.
        best = std::min(best, std::hypot(double(projected[0] - point.x), double(projected[1] - point.y)));
    }
    return best;
}
