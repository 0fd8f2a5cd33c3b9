// The view's own marks in the scene: the axis indicator in the lower-left corner with its letters, the axes of the
// working frame where it lies, the arrows of the watch items, and every shown instrument: its 3-D
// model, or the axes of its placement when it has none.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "app/CSplashScreen.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/display/GLBackground.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/ProjectorRouter.h"
#include "instruments/WatchArrowWrapper.h"
#include "instruments/WatchItem.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "objects/Blob.h"
#include "olmarek/BKWObArray.h"
#include "view/CTView.h"
#include "view/render/CGLFont.h"
#include "view/render/GLPlacement.h"

namespace
{

constexpr float kShininess = 75.0f;
constexpr int kSlices = 16;
constexpr COLORREF kIndicatorShafts[3] = {RGB(255, 150, 150), RGB(150, 255, 150), RGB(150, 150, 255)};
constexpr COLORREF kIndicatorLetters[3] = {RGB(255, 30, 30), RGB(30, 255, 30), RGB(30, 30, 255)};
constexpr COLORREF kIndicatorBall = RGB(128, 128, 128);
constexpr COLORREF kFrameAxes[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
constexpr const char* kAxisLetters[3] = {"x", "y", "z"};
// An instrument's axes are this many pixels long at every zoom.
constexpr double kInstrumentAxisPixels = 20.0;

} // namespace

void CTView::ComputeAxisIndicator(BKWObArray<Vector>& out) const
{
    const double length = m_axisIndicatorSize / m_scale;
    const int corner[2] = {int(1.1 * m_axisIndicatorSize), int(m_viewportHeight - 1.1 * m_axisIndicatorSize)};
    Vector origin;
    ScreenToWorld(corner, nullptr, origin, 2);
    Vector eye = m_viewTransform.Multiply(origin);
    eye.z = m_frontDepth - 1.1 * length;
    origin = m_viewTransform.GetInverse().Multiply(eye);

    const Transform& working = GetDocument()->GetWorkingTransform();
    out.Add(origin);
    out.Add(origin + working.GetXAxis() * length);
    out.Add(origin + working.GetYAxis() * length);
    out.Add(origin + working.GetZAxis() * length);
}

void CTView::DrawAxisArrow(const Vector& origin, const Vector& tip, COLORREF shaft, COLORREF cone)
{
    const double radius = 0.05 * origin.Distance(tip);
    const Vector neck = origin + (tip - origin) * 0.8;
    SetMaterialColor(cone, 1.0f, kShininess);
    DrawCylinder(neck, tip, 2.0 * radius, true, 0.0, kSlices);
    SetMaterialColor(shaft, 1.0f, kShininess);
    DrawCylinder(origin, neck, radius, true, radius, kSlices);
}

void CTView::DrawBall(const Vector& centre, double radius, COLORREF color)
{
    SetMaterialColor(color, 1.0f, kShininess);
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    gluSphere(m_quadric, radius, kSlices, kSlices);
    glPopMatrix();
}

void CTView::DrawAxisIndicator()
{
    BKWObArray<Vector> axes;
    ComputeAxisIndicator(axes);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    double radius = 0.0;
    for (int k = 0; k < 3; ++k) {
        radius = 0.05 * axes[0].Distance(axes[k + 1]);
        DrawAxisArrow(axes[0], axes[k + 1], kIndicatorShafts[k], kIndicatorShafts[k]);
        glDisable(GL_LIGHTING);
        DrawAxisLetter(axes[k + 1], kAxisLetters[k], kIndicatorLetters[k]);
        glEnable(GL_LIGHTING);
    }
    DrawBall(axes[0], 1.5 * radius, kIndicatorBall);
}

// The letter stands at the tip, turned to face the viewer, 30 times the width of an "X" in pixels.
void CTView::DrawAxisLetter(const Vector& tip, const char* letter, COLORREF color)
{
    CGLFont& font = *m_glFont;
    double height = 0.0, width = 0.0;
    font.GetStringMetrics("X", height, width);
    const double size = 30.0 * width / m_scale;
    Transform facing = m_viewTransform.GetInverse();
    facing.SetTranslation(tip);
    glPushMatrix();
    render::MultiplyPlacement(facing);
    SetMaterialColor(color, 1.0f, kShininess);
    font.SetXOffset(0.0);
    font.SetYOffset(0.0);
    font.SetZOffset(0.0);
    font.SetXRotation(0.0);
    font.SetYRotation(0.0);
    font.SetZRotation(0.0);
    font.SetXScale(size);
    font.SetYScale(size);
    font.SetZScale(1.0);
    font.SetText(letter);
    font.GLDrawText();
    glPopMatrix();
}

void CTView::DrawWorkingFrameAxes()
{
    CTDoc* document = GetDocument();
    const CollectionArray& database = document->GetDatabase();
    if (!database.IsValidBlobRef(document->GetWorkingFrameRef()))
        return;
    Blob* frame = database.GetBlob(document->GetWorkingFrameRef());
    if (!IsObjectShown(frame))
        return;
    // The working frame always reports itself highlighted; its axes take the contrast colour only
    // when the operator highlighted it.
    const bool highlighted = frame->Blob::IsHighlighted();
    const COLORREF contrast = document->GetBackground().GetContrastColor();
    double radius = 0.1 * document->m_frameAxisLengths.x;
    // Display edge k joins the origin to the tip of axis k.
    const int edges = std::min(frame->GetEdgeCount(), 3);
    for (int k = 0; k < edges; ++k) {
        const BlobEdge& edge = frame->GetEdge(k);
        const Vector& origin = frame->GetVertex(edge.first);
        const Vector& tip = frame->GetVertex(edge.second);
        radius = 0.05 * origin.Distance(tip);
        DrawAxisArrow(origin, tip, highlighted ? contrast : kFrameAxes[k], kFrameAxes[k]);
    }
    const Vector origin = edges ? frame->GetVertex(frame->GetEdge(0).first) : frame->GetTransform().GetTranslation();
    DrawBall(origin, 1.5 * radius, highlighted ? contrast : frame->GetColor().GetColorRef());
}

void CTView::DrawWatchArrows()
{
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    CTDoc* document = GetDocument();
    ProjectorRouter& router = document->GetProjectorRouter();
    router.Clear();
    BKWObArray<WatchItem> items;
    if (!document->GetAllWatchItems(items))
        return;
    bool drawn = false;
    for (unsigned long i = 0; i < items.GetSize(); ++i) {
        const WatchItem& item = items[i];
        Vector tail, head;
        int states[4] = {-1, -1, -1, -1};
        if (!item.GetArrow(tail, head, states))
            continue;
        router.AddDistanceArrow(tail, head, std::max(item.m_dLivePlanarOffset, item.m_dLiveRadialOffset));
        Transform frame;
        item.m_reportingFrame->GetTransform(*document, frame);
        document->GetWatchArrows().DrawArrows(*this, frame, head, tail, states);
        drawn = true;
    }
    // The items stay their instruments'.
    items.RemoveAll();
    if (drawn)
        SetTimer(kProjectorTimer, 10);
}

void CTView::OnTimer(UINT_PTR id)
{
    if (id == kSplashTimer) {
        KillTimer(kSplashTimer);
        if (CTApp* app = GetTheApp()) {
            CSplashScreen::FadeOutAndClose(app->GetSplashTracker(), 20);
            CSplashScreen::FadeOutAndClose(app->GetSecondSplashTracker(), 10);
        }
        return;
    }
    if (id != kProjectorTimer) {
        CView::OnTimer(id);
        return;
    }
    KillTimer(kProjectorTimer);
    if (CTDoc* document = GetDocument()) {
        document->GetProjectorRouter().SendToProjectors();
        document->GetProjectorRouter().Clear();
    }
}

void CTView::DrawInstrumentReadings()
{
    CollectionArray& database = GetDocument()->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = *instruments.GetAt(i);
            instrument.RefreshServoView(*this);
            if (!instrument.IsHidden())
                instrument.DrawLiveReading(*this);
        }
    }
}

void CTView::DrawInstrument(Instrument& instrument)
{
    if (instrument.GetGraphics().HasModel()) {
        instrument.Draw(*this);
        return;
    }
    // Without a 3-D model the instrument shows the axes of its placement.
    Vector origin, tips[3];
    GetInstrumentMark(instrument, origin, tips);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    // Highlighted as a highlighted frame is: shafts and ball in the contrast colour.
    const bool highlighted = instrument.IsHighlighted();
    const COLORREF contrast = GetDocument()->GetBackground().GetContrastColor();
    for (int k = 0; k < 3; ++k)
        DrawAxisArrow(origin, tips[k], highlighted ? contrast : kFrameAxes[k], kFrameAxes[k]);
    DrawBall(origin, 1.5 * 0.05 * origin.Distance(tips[0]), highlighted ? contrast : kIndicatorBall);
    // A camera network shows its viewing volumes with or without a model.
    if (auto* network = dynamic_cast<CameraXYZNetworkDevice*>(&instrument))
        network->DrawFieldsOfView(*this);
}

void CTView::GetInstrumentMark(const Instrument& instrument, Vector& origin, Vector tips[3]) const
{
    const Transform& placement = instrument.GetPlacement();
    const double length = kInstrumentAxisPixels / m_scale;
    origin = placement.GetTranslation();
    tips[0] = origin + placement.GetXAxis() * length;
    tips[1] = origin + placement.GetYAxis() * length;
    tips[2] = origin + placement.GetZAxis() * length;
}
