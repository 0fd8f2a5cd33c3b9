// What is drawn over the finished scene: labels of objects, frame axes and points, the rubber box
// being dragged and the selection prompt at the cursor.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/GLBackground.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWaitCursor.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/render/FPSMonitor.h"
#include "view/render/FastRenderModeWrapper.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"
#include "view/selection/SelectionPrompts.h"

namespace
{

// The overlay's own glyphs are magnified with the surface (printing draws larger).
int TextScaleFor(const RenderContext2D& context)
{
    return context.Scale >= 1.5 ? int(context.Scale + 0.5) : 1;
}

} // namespace

LOGFONT CTView::ScaledLabelFont(const CTDoc& document, const RenderContext2D& context)
{
    LOGFONT font = document.m_labelFont;
    font.lfHeight = -LONG(std::abs(double(font.lfHeight)) * context.Scale + 0.5);
    return font;
}

void CTView::DrawOverlay(render::Painter2D& painter, const RenderContext2D& context, bool forcedCallout)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    painter.SetTextScale(TextScaleFor(context));
    DrawLabels(painter, context);
    DrawCalloutOverlay(painter, context, forcedCallout);
    DrawLegendTexts(painter, context);
    const CTApp* app = GetTheApp();
    const bool showRate = app && app->GetShowFpsMonitor() && context.Kind == 1;
    m_fpsMonitor.Enable(showRate);
    if (showRate)
        m_fpsMonitor.Render(painter, CRect(0, 0, context.Width - 1, context.Height - 1),
                              document->GetBackground().GetContrastColor());
    if (m_pPointSelection->m_bDragRectShown) {
        painter.SetColor(document->GetBackground().GetContrastColor());
        painter.SetLineWidth(1);
        painter.SetLineStyle(render::Painter2D::LineStyle(m_rubberStyle));
        if (m_pPointSelection->IsDrawingPolygon())
            m_pPointSelection->DrawPolygonRubberBand(painter, m_pPointSelection->m_currentPoint);
        else
            DrawRectangleOutline(painter, m_pPointSelection->m_dragPoint.x, m_pPointSelection->m_dragPoint.y,
                                 m_pPointSelection->m_currentPoint.x, m_pPointSelection->m_currentPoint.y);
        painter.SetLineStyle(render::Painter2D::LineStyle::Solid);
    }
    if (context.Kind == 1)
        DrawPrompt(painter);
}

void CTView::DrawPrompt(render::Painter2D& painter)
{
    SelectionWrapper* selection = Selection();
    if (!selection || !selection->IsActive() || ModeNumber(selection->mode) >= kSelectionModeCount)
        return;
    const BKWObArray<Item>& steps = SelectionPrompts[ModeNumber(selection->mode)];
    if (!steps.IsValidIndex(static_cast<unsigned long>(selection->step)))
        return;
    m_prompter.DrawPrompt(steps[selection->step].m_text, m_pPointSelection->m_currentPoint, painter,
                          GetDocument()->GetBackground().GetContrastColor());
}

void CTView::DrawLabels(render::Painter2D& painter, const RenderContext2D& context)
{
    if (context.Kind == 1)
        DrawRemoteMonitorStamp(painter, context);
    CTDoc* document = GetDocument();
    if (!document)
        return;
    const std::optional<LOGFONT> font = painter.GetFont();
    const COLORREF color = painter.GetColor();
    painter.SetFont(ScaledLabelFont(*document, context));
    painter.SetColor(document->m_labelFontColor);
    if (!m_pFastRender->IsInteracting()) // no labels while the view is being dragged
        DrawLabelPasses(painter);
    painter.SetColor(color);
    painter.SetFont(font);
}

void CTView::DrawLabelPasses(render::Painter2D& painter)
{
    CTDoc* document = GetDocument();
    using Align = render::Painter2D::Align;
    CollectionArray& database = document->GetDatabase();
    auto label = [&](const Vector& at, const CString& text) {
        if (m_hideObstructedLabels && document->IsPointObstructed(at))
            return;
        int window[2];
        WorldToScreen(at, window);
        painter.Text({window[0], window[1]}, text, Align::Center);
    };

    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(i);
            if (!object->IsVisible())
                continue;
            Vector location;
            if (auto* group = DYNAMIC_DOWNCAST(VectorContainer, object); group && group->m_bIndicateValues) {
                LabelVectorValues(*group, painter);
            } else if (document->m_bShowObjectLabels && object->GetLocation(location)) {
                label(location, object->GetName());
            }
        }
    }

    if (!document->m_bShowPointLabels)
        return;
    CWaitCursor wait;
    if (!document->m_bDrawFrameLabels && !document->m_bDisplayTargetLabels)
        return;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(i);
            if (!object->IsVisible())
                continue;
            if (IsFrame(object)) {
                // Display vertex 0 is the origin, 1 to 3 the tips of the X, Y and Z axes.
                if (!document->m_bDrawFrameLabels || !document->m_bShowFrames || object->GetVertexCount() < 4)
                    continue;
                const bool left = static_cast<Frame*>(object)->IsLeftHanded();
                label(object->GetVertex(1), BKWLang.Get(left ? "Lx" : "x"));
                label(object->GetVertex(2), BKWLang.Get(left ? "Ly" : "y"));
                label(object->GetVertex(3), BKWLang.Get(left ? "Lz" : "z"));
            } else if (const Container* group = DYNAMIC_DOWNCAST(Container, object)) {
                if (!document->m_bDisplayTargetLabels || !document->GetShowPoints())
                    continue;
                const ContainerTargetArray& targets = group->GetTargets();
                for (unsigned long t = 0; t < targets.GetSize(); ++t) {
                    const Target* target = targets.GetAt(t);
                    if (!target->IsShown() || (target->IsMeasured() && !target->IsComputed()))
                        continue;
                    CString text = target->GetName();
                    if (document->m_bUseFullNames)
                        document->FormatTargetName(TargetRef(group->GetRef(), TargetIndex(t)), text);
                    label(*target->GetPosition(), text);
                }
            }
        }
    }
    // Instruments: "collection::index", with " Live" while the interface program is connected; a
    // network of several stations labels each station with its name.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionInstruments& instruments = collection.GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = *instruments.GetAt(i);
            if (!instrument.IsShown())
                continue;
            CString text;
            text.Format("%s::%d%s", collection.GetName().GetString(), int(i),
                        instrument.IsInterfaceConnected() ? BKWLang.Get(" Live").GetString() : "");
            auto* network = instrument.GetRuntimeClass() == RUNTIME_CLASS(XYZNetworkDevice)
                                ? static_cast<XYZNetworkDevice*>(&instrument)
                                : nullptr;
            if (!network || network->GetNetworkElements().GetSize() <= 1) {
                label(instrument.GetPlacement().GetTranslation(), text);
                continue;
            }
            const NetworkElementList& stations = network->GetNetworkElements();
            for (unsigned long s = 0; s < stations.GetSize(); ++s) {
                const Transform at = instrument.GetPlacement() * stations[s].GetTransform();
                label(at.GetTranslation(), text + " " + stations[s].GetName());
            }
        }
    }
}

void CTView::LabelVectorValues(VectorContainer& group, render::Painter2D& painter)
{
    const int places = GetDocument()->m_nDecimalPlaces;
    const VectorContainerGVectorArray& vectors = group.GetVectors();
    for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
        const GVector* vector = vectors.GetAt(i);
        if (group.m_bOutOfToleranceOnly && !group.IsOutOfTolerance(vector))
            continue;
        CString text;
        text.Format("%.*f", places, AdjustDoubleForRounding(vector->GetSignedLength()));
        int window[2];
        WorldToScreen(group.GetTip(vector), window);
        painter.Text({window[0], window[1]}, text, render::Painter2D::Align::Center);
    }
}
