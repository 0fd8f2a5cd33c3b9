// The dimension annotations drawn in the 3-D view: the dimension text with its tolerance in the
// plane of the placement, and the extension and dimension lines.
#include <GL/gl.h>

#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/DrawnActiveScope.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Metrics {
    double height = 0.0;
    double width = 0.0;
};

Metrics Measure(CGLFont& font, const CString& text)
{
    Metrics metrics;
    font.GetStringMetrics(text, metrics.height, metrics.width);
    return metrics;
}

// Empty texts are measured but not drawn.
void DrawText(CGLFont& font, const CString& text, double x, double y, double scale)
{
    if (!text.IsEmpty())
        font.DrawTextAt(text, x, y, scale);
}
} // namespace

void AnnotateTTFLengthDim::Draw(CTView* view)
{
    DrawDimension(view, GetMainText());
}

void AnnotateTTFDiameterDim::Draw(CTView* view)
{
    DrawDimension(view, GetMainText());
}

void AnnotateTTFAngleDim::Draw(CTView* view)
{
    DrawDimension(view, GetMainText());
}

void AnnotateTTFLengthDim::DrawDimension(CTView* view, const CString& mainText)
{
    if (!IsShown() || m_inPropertyEditor)
        return;
    {
        const DrawnActiveScope activeScope(*this);
        {
            GLStateSaver state;
            ApplyLabelDrawing();
            view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
            CGLFont& font = view->GetGLFont();
            const double s = m_textHeight / 14.0;
            const int format = m_toleranceFormat;
            VectorArray points;
            const bool drawn =
                format == Exact || format == PlusMinus || format == LimitsInLine || format == LimitsStacked;
            if (drawn) {
                const Metrics main = Measure(font, mainText);
                const double H = (format == LimitsStacked ? Measure(font, "123").height : main.height) * s;
                const double W = main.width * s;
                const double gap = 0.1 * H;
                DrawText(font, mainText, -W, 0.0, s);
                points.Add(Vector(-1.1 * W, H / 2.0, 0.0));
                if (format == PlusMinus) {
                    double toleranceWidth = 0.0;
                    bool symmetric = false;
                    if (!HasTolerance(symmetric)) {
                        points.Add(Vector(0.1 * W, H / 2.0, 0.0));
                    } else if (symmetric) {
                        CString tolerance;
                        tolerance.Format("%s%.*f", GDTSymbolChar(0xB1).GetString(), GetUsableDecimalPlaces(),
                                         std::fabs(m_upperDeviation));
                        DrawText(font, tolerance, 0.1 * W, H / 3.0, s / 2.0);
                        points.Add(Vector(0.1 * W + 1.1 * Measure(font, tolerance).width * s / 2.0, H / 2.0, 0.0));
                    } else {
                        DrawText(font, m_upperDeviationText, 0.1 * W, H / 2.0 + gap, s / 2.0);
                        DrawText(font, m_lowerDeviationText, 0.1 * W, -gap, s / 2.0);
                        toleranceWidth = std::max(Measure(font, m_upperDeviationText).width,
                                                  Measure(font, m_lowerDeviationText).width);
                        points.Add(Vector(0.1 * W + 1.1 * toleranceWidth * s / 2.0, H / 2.0, 0.0));
                    }
                    // W is already scaled and is scaled once more here.
                    const double xs = W * s + toleranceWidth * s / 2.0;
                    DrawText(font, m_suffixText, xs, 0.0, s);
                    points.Add(Vector(0.1 * xs, H / 2.0, 0.0));
                } else if (format == LimitsStacked) {
                    DrawText(font, m_upperLimitText, 0.1 * W, H / 2.0 + gap, s);
                    DrawText(font, m_lowerLimitText, 0.1 * W, -H / 2.0 - gap, s);
                    const double limitsWidth =
                        std::max(Measure(font, m_upperLimitText).width, Measure(font, m_lowerLimitText).width);
                    points.Add(Vector(0.1 * W * s + 1.1 * limitsWidth * s / 2.0, H / 2.0, 0.0));
                    const double xs = (W + limitsWidth) * s;
                    DrawText(font, m_suffixText, xs, 0.0, s);
                    points.Add(Vector(0.1 * xs, H / 2.0, 0.0));
                }
            }
            StoreAttachPoints(points);
        }
        DrawLeader(view);
    }
    Annotation::Draw(view);
}

void AnnotateTTFLengthDim::DrawLeader(CTView* view)
{
    if (!IsShown())
        return;
    GLStateSaver state;
    glDisable(GL_LIGHTING);
    view->SetMaterialColor(GetDisplayColor(), 1.0f, 75.0f);
    if (m_leaderPoints.GetSize() == 0)
        return;
    glBegin(GL_LINES);
    for (INT_PTR i = 0; i + 1 < m_leaderPoints.GetSize(); i += 2)
        for (const Vector& point : {m_leaderPoints[i], m_leaderPoints[i + 1]})
            glVertex3d(point.x, point.y, point.z);
    glEnd();
}

void AnnotateTTFAngleDim::DrawLeader(CTView* view)
{
    GLStateSaver state;
    AnnotateTTFLengthDim::DrawLeader(view);
}
