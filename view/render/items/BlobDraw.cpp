// An object's display model drawn in the 3-D view's shading modes, and the nearest display vertex
// for the view's vertex picking.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Blob.h"
#include "objects/Bpoint.h"
#include "objects/Plane.h"
#include "view/CTView.h"
#include "view/render/ShadingModes.h"

namespace
{

void Vertex(const Vector& v)
{
    glVertex3f(GLfloat(v.x), GLfloat(v.y), GLfloat(v.z));
}

} // namespace

void Blob::Draw(CTView* view)
{
    CTDoc* document = view->GetDocument();
    const GLBackground& background = document->GetBackground();
    view->SetMaterialColor(IsHighlighted() ? background.GetContrastColor() : m_color.GetColorRef(), 1.0f, 75.0f);
    const BYTE mode = view->GetDisplayMode();
    const int faces = GetFaceCount();
    const bool drawFaces =
        (mode == kSolid || mode == kHiddenLine || mode == kSolidWithEdges) && AreFacesShown() && faces;

    // A plane shows both its sides, the back one dimmed when the job asks for it; the culling and
    // lighting it found are restored after it.
    const bool bothSides = drawFaces && IsKindOf(RUNTIME_CLASS(Plane));
    GLboolean culling = GL_FALSE;
    GLint twoSided = GL_FALSE;
    if (bothSides) {
        culling = glIsEnabled(GL_CULL_FACE);
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
        glDisable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, document->m_bDimSurfaceBackSides ? GL_FALSE : GL_TRUE);
    }
    if (drawFaces) {
        if (mode == kHiddenLine) {
            COLORREF main = background.GetMainColor();
            GLfloat color[4];
            ColorToGLFloat4(main, color);
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color);
            glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, color);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, color);
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
            glShadeModel(GL_FLAT);
            glEnable(GL_POLYGON_OFFSET_FILL);
        }
        const bool smooth = mode == kSolid && m_smoothFaces.GetSize() >= faces;
        for (int f = 0; f < faces; ++f) {
            const BlobFace& face = GetFace(f);
            const bool vertexNormals = smooth && m_smoothFaces.GetAt(f);
            glBegin(GL_POLYGON);
            if (!vertexNormals) {
                const Vector& normal = GetFaceNormal(f);
                glNormal3d(normal.x, normal.y, normal.z);
            }
            for (int index : face) {
                const Bpoint& vertex = *m_vertices.GetAt(index);
                if (vertexNormals && vertex.GetAttachment()) {
                    const Vector& normal = *vertex.GetAttachment();
                    glNormal3d(normal.x, normal.y, normal.z);
                }
                Vertex(vertex.GetPosition());
            }
            glEnd();
        }
        if (bothSides) {
            if (culling)
                glEnable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided);
        }
        if (mode == kHiddenLine) {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glShadeModel(GL_SMOOTH);
        }
    }

    if (mode == kWireframe || mode == kHiddenLine || mode == kSolidWithEdges || !drawFaces) {
        glDisable(GL_LIGHTING);
        glLineWidth(mode == kHiddenLine || mode == kSolidWithEdges ? 2.0f : 1.0f);
        glBegin(GL_LINES);
        for (int e = 0; e < GetEdgeCount(); ++e) {
            const BlobEdge& edge = GetEdge(e);
            Vertex(GetVertex(edge.first));
            Vertex(GetVertex(edge.second));
        }
        glEnd();
        glLineWidth(1.0f);
        glEnable(GL_LIGHTING);
    }

    Vector direction;
    if (IsDirectionArrowShown() && GetDirection(direction)) {
        const double length = 0.125 * GetVertexSpan();
        const Vector base = m_transform.GetTranslation();
        const Vector tip = base + direction * length;
        const double h = document->m_dLineArrowSizeFactor * length;
        Transform head;
        head.Set(tip, direction);
        glDisable(GL_LIGHTING);
        glBegin(GL_LINES);
        Vertex(base);
        Vertex(tip);
        for (const Vector& corner :
             {Vector(h, h, -1.5 * h), Vector(-h, h, -1.5 * h), Vector(h, -h, -1.5 * h), Vector(-h, -h, -1.5 * h)}) {
            Vertex(tip);
            Vertex(head.Multiply(corner));
        }
        glEnd();
        glEnable(GL_LIGHTING);
    }
}

bool Blob::GetPickDistance(CPoint point, Vector& vertex, double& squaredDistance) const
{
    double best = 1000000.0;
    bool found = false;
    const CTView* view = GetCurrentView();
    for (int v = 0; view && v < GetVertexCount(); ++v) {
        int window[2];
        view->WorldToScreen(GetVertex(v), window);
        double dx = window[0] - point.x, dy = window[1] - point.y;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            vertex = GetVertex(v);
            found = true;
        }
    }
    squaredDistance = best;
    return found;
}

double Blob::GetScreenDistance(CPoint point) const
{
    Vector nearest;
    double squaredDistance = 0.0;
    GetPickDistance(point, nearest, squaredDistance);
    return squaredDistance;
}
