// A vector group drawn in the 3-D view: each visible vector as an arrow, a blotch at its base, or a
// tube, coloured by its signed length through the group's colour scale.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/VectorContainer.h"
#include "view/CTView.h"
#include "view/render/GLStateSaver.h"

#include <cmath>

namespace
{
void VectorVertex(const Vector& v)
{
    glVertex3d(v.x, v.y, v.z);
}

// The six corners of a hexagon of the radius about the frame's origin in its XY plane, closed.
void HexagonRing(const Transform& frame, double radius)
{
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k <= 6; ++k) {
        // The modulo makes the seventh point repeat the first exactly, which closes the strip.
        // With radius 2, k = 1 gives (1, 1.732, 0).
        const double a = (k % 6) * 60.0 * DTR;
        VectorVertex(frame.Multiply(Vector(radius * std::cos(a), radius * std::sin(a), 0.0)));
    }
    glEnd();
}
} // namespace

void VectorContainer::Draw(CTView* view)
{
    GLStateSaver state;
    const COLORREF contrast = view->GetDocument()->GetBackground().GetContrastColor();
    m_colorScale->SetTitle(GetName());
    glDisable(GL_CULL_FACE);
    glLineWidth(GLfloat(m_nVectorWidth));
    const double arrowFactor = ArrowSizeFactor();
    const bool arrows = m_nRenderStyle == VectorContainerDisplayOpt::arrows ||
                        m_nRenderStyle == VectorContainerDisplayOpt::blotchesAndArrows;
    const bool blotches = m_nRenderStyle == VectorContainerDisplayOpt::blotches ||
                          m_nRenderStyle == VectorContainerDisplayOpt::blotchesAndArrows;
    // The blotch size is a diameter: a size of 4 gives a radius of 2, which the tubes use too.
    const double r = m_dBlotchSize / 2.0;

    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        const GVector* vector = m_vectors->GetAt(i);
        if (!vector->m_visible || (m_bOutOfToleranceOnly && !IsOutOfTolerance(vector)))
            continue;

        // Contrast is the starting colour and stays for a highlighted group, a highlighted vector,
        // or a length outside the scale when the scale marks those.
        COLORREF color = contrast;
        if (!IsHighlighted() && !vector->m_highlighted) {
            BOOL out = FALSE;
            const Vector rgb = m_colorScale->GetColor(vector->GetSignedLength(), out);
            // The scale's channels run from 0 to 1 and are cut, not rounded, to bytes: 0.5 becomes
            // 127.
            if (!(out && m_colorScale->GetOptions().m_bMarkOutOfRange))
                color = RGB(BYTE(rgb.x * 255.0), BYTE(rgb.y * 255.0), BYTE(rgb.z * 255.0));
        }
        view->SetMaterialColor(color, 1.0f, 75.0f);

        const Vector& base = vector->m_base;
        const Vector tip = GetTip(vector);
        Vector u = vector->m_vector;
        // Only the direction is needed, to orient the frames at tip and base; the drawn length
        // comes from base and tip.
        u.Normalize();

        if (arrows) {
            glDisable(GL_LIGHTING);
            glBegin(GL_LINES);
            VectorVertex(base);
            VectorVertex(tip);
            glEnd();
            // The head grows with the drawn arrow: a length of 10 and a factor of 0.1 give 1.
            const double t = tip.Distance(base) * arrowFactor;
            Transform atTip;
            atTip.Set(tip, u);
            // In this style both ends get a ring of the same size in place of the arrow head.
            if (m_bHexagonRings) {
                HexagonRing(atTip, t);
                Transform atBase;
                atBase.Set(base, u);
                HexagonRing(atBase, t);
            } else {
                glBegin(GL_LINES);
                // Four strokes run to the tip from the corners of a square of side 2t, set back by
                // t along the frame's z axis.
                for (const Vector& corner :
                     {Vector(t, t, -t), Vector(-t, t, -t), Vector(t, -t, -t), Vector(-t, -t, -t)}) {
                    VectorVertex(atTip.Multiply(corner));
                    VectorVertex(tip);
                }
                glEnd();
            }
        }
        if (blotches) {
            glDisable(GL_LIGHTING);
            Transform atBase;
            atBase.Set(base, u);
            glBegin(GL_TRIANGLE_FAN);
            VectorVertex(base);
            // Steps of 36 degrees give eleven rim points, the last falling on the first, so the
            // fan closes as a ten-sided disc around the base.
            for (int a = 0; a <= 360; a += 36)
                VectorVertex(atBase.Multiply(Vector(r * std::sin(a * DTR), r * std::cos(a * DTR), 0.0)));
            glEnd();
        }
        // The style is a single value, so a tube is not combined with arrows or blotches, and the
        // lighting they switch off stays untouched in this case.
        if (m_nRenderStyle == VectorContainerDisplayOpt::tubes)
            view->DrawCylinder(base, tip, r, true, 0.4 * r, 16);
    }
}
