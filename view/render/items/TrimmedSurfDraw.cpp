// A trimmed surface drawn in the 3-D view: its faces from a display list recorded from the mesh the
// kernel made of them, its edges from the object's edge polylines, both in the object's own
// coordinates under its placement; in hidden-line mode also the curves seen from the view, from a
// second list. Each rendering context keeps its own two lists.
#include <GL/gl.h>
#include <GL/osmesa.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/KernelValues.h"
#include "surfacing/TessOptions.h"
#include "view/CTView.h"
#include "view/render/GLPlacement.h"
#include "view/render/ShadingModes.h"

#include <memory>
#include <vector>

namespace
{

void DrawMesh(const IwMesh& mesh)
{
    glBegin(GL_TRIANGLES);
    for (const auto& triangle : mesh.triangles) {
        for (int node : triangle) {
            const IwVector3d& n = mesh.normals[size_t(node)];
            const IwVector3d& p = mesh.nodes[size_t(node)];
            glNormal3d(n.x, n.y, n.z);
            glVertex3d(p.x, p.y, p.z);
        }
    }
    glEnd();
}

bool HasContext() { return OSMesaGetCurrentContext() != nullptr; }

// Deletes a list that OpenGL still knows.
void DeleteList(unsigned list)
{
    if (HasContext() && list && glIsList(list))
        glDeleteLists(list, 1);
}
} // namespace

TrimmedSurfLocalStorageBlock& TrimmedSurf::CurrentBlock()
{
    return displayStorage.blocks[OSMesaGetCurrentContext()];
}

void TrimmedSurf::ReleaseDisplayLists()
{
    auto found = displayStorage.blocks.find(OSMesaGetCurrentContext());
    if (found == displayStorage.blocks.end())
        return;
    TrimmedSurfLocalStorageBlock& block = found->second;
    if (block.facesValid)
        DeleteList(block.facesList);
    if (block.curvesValid)
        DeleteList(block.curvesList);
    block = TrimmedSurfLocalStorageBlock();
}

bool TrimmedSurf::IsFacesListValid()
{
    const TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    return block.facesValid && block.facesGeneration == m_facesGeneration;
}

bool TrimmedSurf::AreViewDependentCurvesValid()
{
    const TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    return block.curvesValid && block.curvesGeneration == m_curvesGeneration;
}

void TrimmedSurf::InvalidateDisplay(bool rebuild)
{
    ++m_facesGeneration; // the other contexts record theirs again when they next draw
    TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    if (block.facesValid)
        DeleteList(block.facesList);
    block.facesValid = false;
    block.facesList = 0;
    if (rebuild)
        BuildFacesList();
}

void TrimmedSurf::BuildFacesList()
{
    if (!brep)
        return;
    // The edges' samples are made again with the edges (RebuildEdges).
    edgeSamples.clear();
    TrimmedSurfLocalStorageBlock& old = CurrentBlock();
    if (old.facesValid)
        DeleteList(old.facesList);
    old.facesList = 0;
    old.facesValid = false;
    const TessOptions& limits = TessellationLimits();
    // The faces follow the surface's own size, not the job's chordal deviation.
    const double faceChordal = boxMin.Distance(boxMax) / 500.0;
    // A mesh that could not reach the edge length within its facet budget is drawn as far as it came.
    m_facesMesh = std::make_unique<IwMesh>();
    brep->Tessellate({faceChordal, limits.m_dEdgeAngle, limits.m_dMaxEdgeLength, limits.m_dMaxAspectRatio},
                       *m_facesMesh);
    TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    if (HasContext()) {
        block.facesList = glGenLists(1);
        glNewList(block.facesList, GL_COMPILE);
        DrawMesh(*m_facesMesh);
        glEndList();
    }
    block.facesValid = true;
    block.facesGeneration = m_facesGeneration;
}

void TrimmedSurf::EnsureFacesList()
{
    if (!IsFacesListValid())
        BuildFacesList();
}

void TrimmedSurf::ApplyMaterial()
{
    float specular[4], emission[4], shininess = 0.0f;
    GetColor().GetMaterial(material, specular, shininess, emission);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
}

void TrimmedSurf::Draw(CTView* view)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    CTDoc* document = view->GetDocument();
    const GLBackground& background = document->GetBackground();
    const COLORREF color = IsHighlighted() ? background.GetContrastColor() : m_color.GetColorRef();
    view->SetMaterialColor(color, 1.0f, 75.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    render::MultiplyPlacement(m_transform);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, document->m_bOneSidedLighting ? GL_FALSE : GL_TRUE);
    glEnable(GL_LIGHTING);

    const BYTE mode = view->GetDisplayMode();
    const bool shaded = AreFacesShown();
    if ((mode == kSolid || mode == kHiddenLine || mode == kSolidWithEdges) && shaded && brep) {
        if (mode == kHiddenLine) {
            COLORREF main = background.GetMainColor();
            GLfloat base[4];
            ColorToGLFloat4(main, base);
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, base);
            glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, base);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, base);
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
            glShadeModel(GL_FLAT);
            glEnable(GL_POLYGON_OFFSET_FILL);
        }
        // The pass that records the list draws it too, so that a surface shows in its first frame.
        // A list that OpenGL no longer knows (its context was made anew) is recorded again.
        if (!IsFacesListValid() || !glIsList(CurrentBlock().facesList)) {
            BuildFacesList();
            view->AdvanceDrawProgress();
        }
        const TrimmedSurfLocalStorageBlock& block = CurrentBlock();
        if (block.facesValid && block.facesList && glIsList(block.facesList))
            glCallList(block.facesList);
        if (mode == kHiddenLine) {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glShadeModel(GL_SMOOTH);
        }
    }
    if (mode == kWireframe || mode == kHiddenLine || mode == kSolidWithEdges || !shaded) {
        GLfloat edge[4];
        ColorToGLFloat4(color, edge);
        glColor4fv(edge);
        glLineWidth(mode == kHiddenLine || mode == kSolidWithEdges ? 2.0f : 1.0f);
        DrawEdges();
    }
    glPopMatrix();
    // The visible curves are in job coordinates.
    if (mode == kHiddenLine && document->m_bDrawSilhouettes && brep) {
        DrawViewDependentCurves();
        view->AdvanceDrawProgress();
    }
    glPopAttrib();
}

void TrimmedSurf::DrawViewDependentCurves()
{
    if (!brep)
        return;
    if (!AreViewDependentCurvesValid() || (HasContext() && !glIsList(CurrentBlock().curvesList)))
        UpdateViewDependentCurves();
    const TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    if (block.curvesValid && block.curvesList && glIsList(block.curvesList)) {
        glDisable(GL_LIGHTING);
        glCallList(block.curvesList);
        glEnable(GL_LIGHTING);
    }
}

void TrimmedSurf::UpdateViewDependentCurves()
{
    CTView* view = GetCurrentView();
    std::unique_ptr<IwBrep> world(CopyBrepToWorld());
    if (!view || !world)
        return;
    const TessOptions& limits = TessellationLimits();
    m_visibleCurves.clear();
    IwAxis2Placement eye;
    view->GetViewPlacement(eye);
    for (const auto& line : world->ComputeVisibleCurves(eye,
                                                        limits.m_dChordalDeviation, limits.m_dEdgeAngle)) {
        std::vector<Vector> polyline;
        for (const IwVector3d& p : line)
            polyline.push_back(FromIw(p));
        m_visibleCurves.push_back(std::move(polyline));
    }
    TrimmedSurfLocalStorageBlock& block = CurrentBlock();
    if (block.curvesValid)
        DeleteList(block.curvesList);
    block.curvesList = 0;
    if (HasContext()) {
        block.curvesList = glGenLists(1);
        glNewList(block.curvesList, GL_COMPILE);
        glBegin(GL_LINES);
        for (const auto& polyline : m_visibleCurves)
            for (size_t i = 1; i < polyline.size(); ++i) {
                glVertex3d(polyline[i - 1].x, polyline[i - 1].y, polyline[i - 1].z);
                glVertex3d(polyline[i].x, polyline[i].y, polyline[i].z);
            }
        glEnd();
        glEndList();
    }
    block.curvesValid = true;
    block.curvesGeneration = m_curvesGeneration;
}

void TrimmedSurf::DrawEdges()
{
    if (!edgesBuilt || !brep)
        return;
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    for (const auto& polyline : edgePolylines) {
        for (size_t i = 1; i < polyline.size(); ++i) {
            glVertex3f(GLfloat(polyline[i - 1].x), GLfloat(polyline[i - 1].y), GLfloat(polyline[i - 1].z));
            glVertex3f(GLfloat(polyline[i].x), GLfloat(polyline[i].y), GLfloat(polyline[i].z));
        }
    }
    glEnd();
    glEnable(GL_LIGHTING);
}
