// A mesh surface drawn in the 3-D view: its facets from the display list of the current rendering
// context, its facet boundaries as lines, both in the object's own coordinates under its placement.
// A smooth-shaded colour-mapped surface shows the legend's colours unshaded through light 5.
#include <GL/gl.h>
#include <GL/osmesa.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "view/CTView.h"
#include "view/render/GLPlacement.h"
#include "view/render/ShadingModes.h"

#include <memory>

namespace
{
// Sets one material property on both sides of the faces, with alpha fixed at 1, so nothing set
// through here is translucent.
void SetFrontAndBack(GLenum what, float r, float g, float b)
{
    const GLfloat value[4] = {r, g, b, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, what, value);
}

void SetFrontAndBack(GLenum what, COLORREF color)
{
    // COLORREF bytes run 0 to 255 and OpenGL wants 0 to 1, so a channel of 192 becomes about
    // 0.753.
    SetFrontAndBack(what, GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f);
}

// Light 5 lights the ambient material only, so the legend colours show unshaded.
void EnableColorMapLighting()
{
    // With black diffuse and specular, this light's share is its white ambient times the
    // material's ambient, whatever the normal: an ambient of 0.5 comes out as 0.5.
    const GLfloat ambient[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT5, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT5, GL_DIFFUSE, black);
    glLightfv(GL_LIGHT5, GL_SPECULAR, black);
    glEnable(GL_LIGHT5);
}

// The averaged unit normal of the faces around the edge's start vertex.
IwVector3d AverageNormal(const IwPolyEdge& edge)
{
    // Every face around the vertex adds its normal with no extra weight. Normals (0,0,1) and
    // (1,0,0) sum to (1,0,1), length 1.414, and give (0.707, 0, 0.707).
    IwVector3d sum;
    for (const IwPolyEdge* use : edge.GetStartVertex()->GetPolyEdges())
        sum = sum + use->GetPolyLoop()->GetPolyFace()->GetNormal();
    const double length = sum.Length();
    // Normals that cancel out leave a zero sum, which is returned as it is rather than divided by
    // zero.
    return length > 0.0 ? sum * (1.0 / length) : sum;
}
} // namespace

// Display list names belong to a rendering context, so each context has its own block. Asking from
// a new context adds a default block for it.
PolySurfLocalStorageBlock& PolySurf::CurrentBlock()
{
    return glCache.blocks[OSMesaGetCurrentContext()];
}

// Affects the current context's list only; blocks of other contexts keep theirs until this runs
// with them current.
void PolySurf::DeleteDisplayList()
{
    const void* context = OSMesaGetCurrentContext();
    auto found = glCache.blocks.find(context);
    if (found == glCache.blocks.end())
        return;
    // Without a current context no OpenGL call may be made, so the block is then only reset.
    if (context && found->second.built && glIsList(found->second.displayList))
        glDeleteLists(found->second.displayList, 1);
    // The entry is reset in place, not erased, because Draw and BuildDisplayList hold references
    // to it across calls.
    found->second = PolySurfLocalStorageBlock();
}

// Records the facets in object coordinates, without placement or plain material, which Draw sets
// before calling the list. Moving or recolouring an unmapped surface therefore needs no new list.
// Normals, legend colours and the contrast colour are fixed at recording and change only when the
// list is built again.
void PolySurf::BuildDisplayList()
{
    if (!mesh)
        return;
    // Paired with glPopAttrib at the end, so that the state set here for recording does not leak
    // into the drawing that called it.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    if (colorMapped) {
        SetFrontAndBack(GL_DIFFUSE, 0, 0, 0);
        SetFrontAndBack(GL_SPECULAR, 0, 0, 0);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
        SetFrontAndBack(GL_EMISSION, 0, 0, 0);
        EnableColorMapLighting();
        for (GLenum light : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3, GL_LIGHT4, GL_LIGHT6, GL_LIGHT7})
            glDisable(light);
    }
    DeleteDisplayList();
    PolySurfLocalStorageBlock& block = CurrentBlock();
    block.displayList = glGenLists(1);
    // GL_COMPILE records without drawing, so Draw still has to call the list after the build.
    glNewList(block.displayList, GL_COMPILE);
    glShadeModel(GL_SMOOTH);
    if (colorMapped)
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    const ColorOb& legend = *colorLegend;
    const CTDoc* doc = GetDoc();
    const COLORREF contrast = doc ? doc->GetBackground().GetContrastColor() : RGB(255, 255, 255);
    for (const auto& face : mesh->GetPolyFaces()) {
        glBegin(GL_POLYGON);
        const IwVector3d faceNormal = face->GetNormal();
        // Each edge supplies its start vertex only; a loop of four edges gives four vertices and
        // GL_POLYGON closes the outline itself.
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
            IwVector3d normal = faceNormal;
            if (smoothShading) {
                // The averaged normal is worked out once and kept on the edge. A record that
                // already exists is taken as it stands, so a later build reuses its normal instead
                // of averaging again.
                if (!edge->GetAuxData()) {
                    auto record = std::make_shared<IwPolyVertAuxData>();
                    record->normal = AverageNormal(*edge);
                    edge->SetAuxData(std::move(record));
                }
                normal = edge->GetAuxData()->normal;
            }
            glNormal3f(GLfloat(normal.x), GLfloat(normal.y), GLfloat(normal.z));
            // The colour goes into the ambient material, the one that light 5 responds to.
            // Material changes are allowed between glBegin and glEnd, so each vertex can carry its
            // own colour.
            if (colorMapped) {
                BOOL outOfRange = FALSE;
                // An edge without a record is coloured as the value 0.0.
                const Vector color = legend.GetColor(edge->GetAuxData() ? edge->GetAuxData()->value : 0.0, outOfRange);
                // A value outside the legend gets the contrast colour only if the legend marks
                // such values; otherwise the colour the legend returned is used.
                if (outOfRange && legend.GetOptions().m_bMarkOutOfRange)
                    SetFrontAndBack(GL_AMBIENT, contrast);
                else
                    SetFrontAndBack(GL_AMBIENT, float(color.x), float(color.y), float(color.z));
            }
            const IwVector3d& p = edge->GetStartVertex()->GetPoint();
            glVertex3f(GLfloat(p.x), GLfloat(p.y), GLfloat(p.z));
        }
        glEnd();
    }
    glEndList();
    block.built = true;
    glPopAttrib();
}

void PolySurf::DrawEdges()
{
    if (!mesh)
        return;
    glDisable(GL_LIGHTING);
    // Lines are drawn face by face, so an edge shared by two faces is drawn once for each.
    for (const auto& face : mesh->GetPolyFaces()) {
        glBegin(GL_LINES);
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
            const IwVector3d& a = edge->GetStartVertex()->GetPoint();
            const IwVector3d& b = edge->GetEndVertex()->GetPoint();
            glVertex3f(GLfloat(a.x), GLfloat(a.y), GLfloat(a.z));
            glVertex3f(GLfloat(b.x), GLfloat(b.y), GLfloat(b.z));
        }
        glEnd();
    }
    // Lighting is on after this call whatever it was before; Draw has it on already.
    glEnable(GL_LIGHTING);
}

void PolySurf::Draw(CTView* view)
{
    // Saves lights, materials, line width and matrix mode, so the changes below end with this
    // object.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    CTDoc* document = view->GetDocument();
    const GLBackground& background = document->GetBackground();
    const COLORREF color = IsHighlighted() ? background.GetContrastColor() : m_color.GetColorRef();
    view->SetMaterialColor(color, 1.0f, 75.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const BYTE mode = view->GetDisplayMode();
    // The unshaded legend lighting is for solid display only; wireframe and hidden-line drawing
    // keep the normal lights.
    const bool colorMapLighting =
        smoothShading && colorMapped && (mode == kSolid || mode == kSolidWithEdges);
    if (colorMapLighting) {
        EnableColorMapLighting();
        glDisable(GL_LIGHT0);
    }
    render::MultiplyPlacement(m_transform);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, document->m_bOneSidedLighting ? GL_FALSE : GL_TRUE);
    glEnable(GL_LIGHTING);
    if (!colorMapped) {
        float ambientAndDiffuse[4], specular[4], emission[4], shininess = 0.0f;
        m_color.GetMaterial(ambientAndDiffuse, specular, shininess, emission);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, ambientAndDiffuse);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    }
    if ((mode == kSolid || mode == kHiddenLine || mode == kSolidWithEdges) && AreFacesShown()) {
        if (mode == kHiddenLine) {
            SetFrontAndBack(GL_AMBIENT_AND_DIFFUSE, background.GetMainColor());
            glShadeModel(GL_FLAT);
            glEnable(GL_POLYGON_OFFSET_FILL);
        }
        // This reference stays usable after BuildDisplayList, since the rebuild resets and refills
        // the same block.
        PolySurfLocalStorageBlock& block = CurrentBlock();
        if (!block.built)
            BuildDisplayList();
        // Without a mesh the build leaves the block unbuilt, and no list is called.
        if (block.built && glIsList(block.displayList))
            glCallList(block.displayList);
        if (mode == kHiddenLine) {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glShadeModel(GL_SMOOTH);
        }
    }
    // With the faces turned off the edges are drawn in every display mode, so the surface does not
    // vanish.
    if (mode == kWireframe || mode == kHiddenLine || !AreFacesShown()) {
        SetGLColor(m_color.GetColorRef());
        glLineWidth(1.0f);
        DrawEdges();
    }
    if (colorMapLighting) {
        glEnable(GL_LIGHT0);
        glDisable(GL_LIGHT5);
    }
    // The matrix is popped while GL_MODELVIEW is still current; glPopAttrib then brings back the
    // caller's matrix mode.
    glPopMatrix();
    glPopAttrib();
}
