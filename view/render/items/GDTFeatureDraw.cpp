// A highlighted GD&T feature drawn in the 3-D view: its CAD faces in red, each under the
// placement of the surface that owns it.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "gdt/GDTFeatureBase.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "view/CTView.h"
#include "view/render/GLPlacement.h"

#include <algorithm>

namespace
{
constexpr double kFeatureFaceAngleDegrees = 20.0;

void DrawFeatureFace(const CadFace& face)
{
    IwBrep copy;
    if (copy.CopyFaces(*face.surface->GetBrep(), {face.face}) != IW_SUCCESS)
        return;
    const IwExtent3d box = copy.CalculateBoundingBox();
    const double chordal = std::max((box.max - box.min).Length() / 200.0, 1e-6);
    IwMesh mesh;
    copy.Tessellate({.chordal = chordal, .angleDegrees = kFeatureFaceAngleDegrees}, mesh);
    glBegin(GL_TRIANGLES);
    for (const auto& triangle : mesh.triangles)
        for (int node : triangle) {
            const IwVector3d& n = mesh.normals[size_t(node)];
            const IwVector3d& p = mesh.nodes[size_t(node)];
            glNormal3d(n.x, n.y, n.z);
            glVertex3d(p.x, p.y, p.z);
        }
    glEnd();
}
} // namespace

void GDTFeatureBase::Draw(CTView* view)
{
    if (!IsHighlighted())
        return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    view->SetMaterialColor(RGB(255, 0, 0), 1.0f, 75.0f);
    glLineWidth(3.0f);
    std::vector<CadFace> faces;
    CWordArray words;
    if (GetFaces(faces, words)) {
        // The faces are the current job's; a view shows that job unless it shows another.
        CTDoc* document = view->GetDocument() ? view->GetDocument() : GetCurrentDoc();
        for (const CadFace& face : faces) {
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glPushMatrix();
            Transform placement;
            if (document && document->GetFaceTransform(face, placement))
                render::MultiplyPlacement(placement);
            DrawFeatureFace(face);
            glPopMatrix();
            glPopAttrib();
        }
    }
    glLineWidth(1.0f);
    glPopMatrix();
}
