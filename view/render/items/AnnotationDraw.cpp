// Annotations drawn in the 3-D view: the CAD faces they stand for, their leaders, text lines and boxes.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "gdt/Annotation.h"
#include "gdt/annotations/AnnotateText.h"
#include "gdt/annotations/AnnotationView.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/CadFaceDraw.h"
#include "view/render/items/DrawnActiveScope.h"

// The mesh is computed anew on each call. The state saver is per face, so that one face's
// transform does not carry over to the next; without a document or a transform the face is drawn
// in its own coordinates.
void DrawCadFace(CTDoc* document, const CadFace& face)
{
    GLStateSaver state;
    Transform placement;
    if (document && document->GetFaceTransform(face, placement))
        GLStateSaver::MultiplyMatrix(placement);
    const IwMesh mesh = face.surface->GetBrep()->TessellateFace(face.face, 0.0, 20.0);
    glBegin(GL_TRIANGLES);
    for (const auto& triangle : mesh.triangles) {
        // One index picks both node and normal, so the mesh must hold a normal for each node used.
        for (int node : triangle) {
            const IwVector3d& n = mesh.normals[size_t(node)];
            const IwVector3d& p = mesh.nodes[size_t(node)];
            glNormal3d(n.x, n.y, n.z);
            glVertex3d(p.x, p.y, p.z);
        }
    }
    glEnd();
}

// Gathers faces from two sources, GetFaces and the associated objects, and draws them in the
// display colour. Without a current document only those from GetFaces are drawn.
void Annotation::Draw(CTView* view)
{
    if (!IsDrawnActive())
        return;
    std::vector<CadFace> faces;
    CWordArray words;
    GetFaces(faces, words);
    CTDoc* document = GetCurrentDoc();
    for (unsigned long i = 0; document && i < m_associatedObjects.GetSize(); ++i) {
        const BlobRef& reference = *m_associatedObjects.GetAt(i);
        // A reference of a job file that names no object has no faces to draw.
        if (!reference.IsValid() || !document->GetDatabase().IsValidBlobRef(reference))
            continue;
        // An object that is not a trimmed surface, or a surface without a brep, adds no faces;
        // otherwise every face of the brep is taken.
        auto* surface = dynamic_cast<TrimmedSurf*>(document->GetDatabase().GetBlob(reference));
        IwBrep* brep = surface ? surface->GetBrep() : nullptr;
        for (int f = 0; brep && f < brep->GetFaceCount(); ++f)
            faces.push_back({surface, f});
    }
    if (faces.empty())
        return;
    GLStateSaver state;
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    glLineWidth(3.0f);
    for (const CadFace& face : faces)
        DrawCadFace(document, face);
}

void Annotation::DrawLeader(CTView* view)
{
    if (!IsShown() || m_leaderPoints.GetSize() == 0)
        return;
    GLStateSaver state;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    glBegin(GL_LINE_STRIP);
    for (INT_PTR i = 0; i < m_leaderPoints.GetSize(); ++i)
        glVertex3d(m_leaderPoints[i].x, m_leaderPoints[i].y, m_leaderPoints[i].z);
    glEnd();
}

// Line spacing comes from the height of a fixed sample, not from each line's own, so lines stay
// evenly spaced whatever letters they hold. height and width are results: the text block's size
// with scale applied, both 0 when there are no lines.
void Annotation::DrawTextLines(CTView* view, const CStringArray& lines, const double& scale, double& height,
                               double& width) const
{
    GLStateSaver state;
    ApplyLabelDrawing();
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    CGLFont& font = view->GetGLFont();
    double h = 0.0, w = 0.0;
    font.GetStringMetrics("ABCDEF", h, w);
    const double gap = h / 5.0;
    // Each pass steps down before drawing. With h 10 and scale 1, gap is 2 and y starts at 4, so
    // the lines land at -8, -20 and so on, 12 apart.
    double y = (h - 3.0 * gap) * scale;
    double widest = 0.0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        // Replaced before measuring, so that the width is that of the text drawn.
        line.Replace("\\par", " ");
        double lineHeight = 0.0, lineWidth = 0.0;
        font.GetStringMetrics(line, lineHeight, lineWidth);
        y = y - h * scale - gap * scale;
        font.DrawTextAt(line, 0.0, y, scale);
        widest = std::max(widest, lineWidth * scale);
    }
    height = (h + gap) * scale * double(lines.GetSize());
    width = widest;
}

// Changes the matrix and GL state without saving them, so the caller needs a GLStateSaver of its
// own around it. The matrix is multiplied, not set: a second call under the same saver would apply
// the placement twice. With culling off, the label shows from behind too.
void Annotation::ApplyLabelDrawing() const
{
    GLStateSaver::MultiplyMatrix(m_placement);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
}

// The lower left corner is (x, -yOffset) and height runs upwards. An x of 0, yOffset 5, height 20
// and width 30 give right 30, top 15 and bottom -5, which the caller uses to place what comes
// next.
void Annotation::DrawBox(const double& height, const double& width, const double& yOffset, const double& x,
                         double& right, double& top, double& bottom)
{
    glBegin(GL_LINE_STRIP);
    glVertex3d(x, -yOffset, 0.0);
    glVertex3d(x, -yOffset + height, 0.0);
    glVertex3d(x + width, -yOffset + height, 0.0);
    glVertex3d(x + width, -yOffset, 0.0);
    glVertex3d(x, -yOffset, 0.0);
    glEnd();
    right = x + width;
    top = -yOffset + height;
    bottom = -yOffset;
}

void AnnotationView::Draw(CTView* view)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    DrawnActiveScope activeScope(*this);
    GLStateSaver state;
    ApplyLabelDrawing();
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    // Bits are used from the lowest up: 2 pixels off, 6 on, 8 off, then again.
    glLineStipple(1, 0x00FC);
    glEnable(GL_LINE_STIPPLE);
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    // Half the square's side, 10 inches in the document's units: a factor of 25.4 gives 254. The
    // owner document comes before the current one, and with neither the factor is 1.
    const double s = 10.0 * (document ? document->InchesToUnitsFactor() : 1.0);
    glBegin(GL_LINE_STRIP);
    glVertex3d(s, -s, 0.0);
    glVertex3d(s, s, 0.0);
    glVertex3d(-s, s, 0.0);
    glVertex3d(-s, -s, 0.0);
    glVertex3d(s, -s, 0.0);
    glEnd();
}

void AnnotateText::Draw(CTView* view)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    {
        DrawnActiveScope activeScope(*this);
        view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
        double a = 0.0, width = 0.0, height = 0.0;
        view->GetGLFont().GetStringMetrics("ABCDEF", a, width);
        if (m_textLines.GetSize() > 0)
            DrawTextLines(view, m_textLines, m_textHeight / 14.0, height, width);
        if (m_frameStyle == 5 || m_frameStyle == 7) {
            VectorArray strip, attach;
            FrameOutline(m_frameStyle, width, height, a, strip, attach);
            GLStateSaver state;
            // DrawTextLines applied the placement under its own saver, which has ended, so it is
            // applied again for the outline.
            ApplyLabelDrawing();
            glBegin(GL_LINE_STRIP);
            for (INT_PTR i = 0; i < strip.GetSize(); ++i)
                glVertex3d(strip[i].x, strip[i].y, strip[i].z);
            glEnd();
            // The outline is in label coordinates, so its attach points go through the placement
            // before they are stored. Other frame styles leave the stored points as they were.
            m_attachPoints.RemoveAll();
            for (INT_PTR i = 0; i < attach.GetSize(); ++i)
                m_attachPoints.Add(m_placement.Multiply(attach[i]));
        }
        DrawLeader(view);
    }
    Annotation::Draw(view);
}
