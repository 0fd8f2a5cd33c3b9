// The composite feature control frame drawn in the 3-D view: symbol, tolerance and datum
// compartments row by row, the texts above and below, and the leader.
#include <GL/gl.h>

#include "gdt/annotations/AnnotationGDTComposite.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/DrawnActiveScope.h"

#include <algorithm>

namespace
{
// The width is in font units; callers multiply it by m_scale.
double TextWidth(CGLFont& font, const CString& text)
{
    double height = 0.0, width = 0.0;
    font.GetStringMetrics(text, height, width);
    return width;
}
} // namespace

// Also sets m_scale and m_margin, which the width methods and the rest of Draw rely on, so it has
// to run first. The first child alone supplies the symbol and the text height. Without children
// the three results are 0 and both members keep their values.
void AnnotationGDTComposite::DrawSymbolCompartment(CTView* view, double& right, double& top, double& bottom)
{
    right = top = bottom = 0.0;
    const unsigned long n = m_children.GetSize();
    if (n == 0)
        return;
    m_scale = m_children[0].m_textHeight / 14.0;
    CGLFont& font = view->GetGLFont();
    const CString symbol = GetSymbolText(m_children[0]);
    double h = 0.0, w = 0.0;
    font.GetStringMetrics(symbol, h, w);
    h *= m_scale;
    w *= m_scale;
    m_margin = h * 0.25;
    // The symbol is drawn at double size when there are two or more rows, and no larger beyond
    // that.
    const double k = double(std::min<unsigned long>(n, 2));
    const double pitch = h + 2.0 * m_margin;
    const double frameHeight = double(n) * pitch;
    const double base = pitch * double(n - 1) + m_margin;
    // Centres the symbol in the frame's height. With h 4 and two rows, the margin is 1, pitch 6,
    // frameHeight 12 and base 7: the box runs from -7 to 5, and the symbol, 8 high, starts at -5
    // and ends at 3.
    font.DrawTextAt(symbol, 0.0, -(base - (frameHeight - k * h) / 2.0), k * m_scale);
    DrawBox(frameHeight, k * w, base, 0.0, right, top, bottom);
}

// The widest row's scaled width plus a tenth to spare, the same measure drawCompartment uses for
// its boxes; 0 without children.
void AnnotationGDTComposite::GetToleranceWidth(CTView* view, double& width) const
{
    width = 0.0;
    for (unsigned long i = 0; i < m_children.GetSize(); ++i) {
        CString text;
        GetToleranceText(i, text);
        width = std::max(width, TextWidth(view->GetGLFont(), text) * m_scale * 1.1);
    }
}

// Rows for which GetDatumText returns false do not count, so a compartment empty in every row has
// width 0.
void AnnotationGDTComposite::GetDatumWidth(CTView* view, int compartment, double& width) const
{
    width = 0.0;
    for (unsigned long i = 0; i < m_children.GetSize(); ++i) {
        CString text;
        if (GetDatumText(i, compartment, text))
            width = std::max(width, TextWidth(view->GetGLFont(), text) * m_scale * 1.1);
    }
}

// Lays the frame out from left to right in label coordinates: the symbol, the tolerance, then up
// to three datum compartments, each starting where the one before ended. Attach points are
// gathered on the way and stored before the leader is drawn.
void AnnotationGDTComposite::Draw(CTView* view)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    {
        const DrawnActiveScope activeScope(*this);
        {
            GLStateSaver state;
            ApplyLabelDrawing();
            glLineWidth(1.0f);
            view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
            CGLFont& font = view->GetGLFont();

            double right = 0.0, top = 0.0, bottom = 0.0;
            DrawSymbolCompartment(view, right, top, bottom);
            VectorArray attach;
            attach.Add(Vector(0.0, (top + bottom) / 2.0, 0.0));
            attach.Add(Vector(right / 2.0, top, 0.0));
            attach.Add(Vector(right / 2.0, bottom, 0.0));

            const unsigned long n = m_children.GetSize();
            // Negative, because rows go downwards: top 5 and bottom -7 with two rows give -6, so
            // row 0 has its text at 0 and row 1 at -6.
            const double pitch = n > 0 ? (bottom - top) / double(n) : 0.0;
            auto boundary = [&](unsigned long l) { return top + double(l) * pitch; };
            // One compartment over every row that has a text; the cursor moves past its boxes.
            double cursor = right;
            // Takes two passes over the rows, because the boxes of a compartment share the width
            // of its widest text, known only after the first pass.
            auto drawCompartment = [&](auto textOf) {
                double width = 0.0;
                bool any = false;
                for (unsigned long i = 0; i < n; ++i) {
                    CString text;
                    if (!textOf(i, text))
                        continue;
                    font.DrawTextAt(text, cursor, double(i) * pitch, m_scale);
                    width = std::max(width, TextWidth(font, text) * m_scale * 1.1);
                    any = true;
                }
                if (!any)
                    return;
                double boxRight = cursor, boxTop = 0.0, boxBottom = 0.0;
                for (unsigned long i = 0; i < n; ++i) {
                    CString text;
                    if (!textOf(i, text))
                        continue;
                    // Subtracting the lower boundary from the upper makes the height positive.
                    // With pitch -6 and margin 1, row 1 gets offset 7 and its box runs from -7 to
                    // -1, right under row 0's.
                    DrawBox(boundary(i) - boundary(i + 1), width, -(double(i) * pitch - m_margin), cursor, boxRight,
                            boxTop, boxBottom);
                    // Only the top row gives an attach point, at the middle of the box's right
                    // edge.
                    if (i == 0)
                        attach.Add(Vector(boxRight, (boxTop + boxBottom) / 2.0, 0.0));
                }
                cursor = boxRight;
            };
            drawCompartment([this](unsigned long row, CString& text) { return GetToleranceText(row, text); });
            // A datum compartment with no text in any row leaves the cursor alone, so the next one
            // closes up to the left.
            for (int k = 0; k < 3; ++k)
                drawCompartment([this, k](unsigned long row, CString& text) { return GetDatumText(row, k, text); });

            CString text;
            // One row above the first and, below, one row past the last: at 6 and -12 for two rows
            // of pitch -6.
            if (GetTextAbove(text))
                font.DrawTextAt(text, 0.0, -pitch, m_scale);
            if (GetTextBelow(text))
                font.DrawTextAt(text, 0.0, double(n) * pitch, m_scale);

            StoreAttachPoints(attach);
        }
        // The saver has ended, so the leader is drawn without the placement and with its own
        // colour and lighting settings.
        DrawLeader(view);
    }
    Annotation::Draw(view);
}

void AnnotationGDTComposite::DrawLeader(CTView* view)
{
    if (!IsShown())
        return;
    GLStateSaver state;
    glDisable(GL_LIGHTING);
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    // With no leader points the strip is empty and draws nothing.
    glBegin(GL_LINE_STRIP);
    for (INT_PTR i = 0; i < m_leaderPoints.GetSize(); ++i)
        glVertex3d(m_leaderPoints[i].x, m_leaderPoints[i].y, m_leaderPoints[i].z);
    glEnd();
}
