// Imported 3D-PDF markup replayed in the 3-D view: its own matrices, texts and polylines in job
// coordinates, with the faces the markup refers to.
#include <GL/gl.h>

#include "document/ProgramServices.h"
#include "gdt/AnnotationPRC.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/DrawnActiveScope.h"

namespace
{
// One font for the texts of every such annotation, made by the first one drawn.
CGLFont& MarkupFont()
{
    static CGLFont font;
    return font;
}
bool markupFontCreated = false;

void CreateMarkupFont()
{
    if (markupFontCreated)
        return;
    const ProgramServices* services = ProgramServices::Get();
    CString file;
    file.Format("%sts3d.ttf", services ? services->GetProgramDir().GetString() : "");
    MarkupFont().CreateFontW(file, "TS3D");
    markupFontCreated = true;
}
} // namespace

bool AnnotationPRC::IsSharedFontCreated()
{
    return markupFontCreated;
}

void AnnotationPRC::Draw(CTView* view)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    Annotation::Draw(view);
    CreateMarkupFont();
    const DrawnActiveScope activeScope(*this);
    GLStateSaver state;
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glLineWidth(1.0f);
    DrawMarkup(view, m_leaderMarkup);
    DrawMarkup(view, m_bodyMarkup);
}

// A list read from a job file may not pair its matrices: an end without its matrix is ignored, matrices
// deeper than the matrix stack allows are skipped with their ends, and open ones are closed at the end.
void AnnotationPRC::DrawMarkup(CTView*, const BKWObArray<PRCMarkupItem>& list)
{
    constexpr int kMaxDepth = 16;
    int depth = 0, skipped = 0;
    glMatrixMode(GL_MODELVIEW);
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        const PRCMarkupItem* item = list.GetAt(i);
        if (const auto* matrix = dynamic_cast<const PRCMarkupMatrix*>(item)) {
            GLdouble values[16];
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    values[column * 4 + row] = matrix->m_matrix.Get(row, column);
            if (depth == kMaxDepth) {
                ++skipped;
                continue;
            }
            glPushMatrix();
            glMultMatrixd(values);
            ++depth;
        } else if (dynamic_cast<const PRCMarkupMatrixEnd*>(item)) {
            if (skipped > 0) {
                --skipped;
            } else if (depth > 0) {
                glPopMatrix();
                --depth;
            }
        } else if (const auto* text = dynamic_cast<const PRCMarkupText*>(item)) {
            CGLFont& font = MarkupFont();
            font.SetXScale(text->m_size);
            font.SetYScale(text->m_size);
            font.SetZScale(text->m_size);
            font.SetText(text->m_text);
            font.GLDrawText(0);
        } else if (const auto* polyline = dynamic_cast<const PRCMarkupPolyline*>(item)) {
            glBegin(GL_LINE_STRIP);
            for (unsigned long p = 0; p < polyline->m_points.GetSize(); ++p) {
                const Vector& v = polyline->m_points[p];
                glVertex3d(v.x, v.y, v.z);
            }
            glEnd();
        }
    }
    for (; depth > 0; --depth)
        glPopMatrix();
}
