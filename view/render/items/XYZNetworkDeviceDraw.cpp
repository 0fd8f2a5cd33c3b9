// XYZNetworkDevice: its model drawn and picked at every network element, and the rays from the
// elements to the points they observed; UncertXyzNetworkShot: the rays of one record.
#include "instruments/devices/xyz/XYZNetworkDevice.h"

#include <GL/gl.h>

#include <algorithm>

#include "document/CTDoc.h"
#include "document/display/ShotGraphicsOptions.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

namespace
{

void SetLineColor(COLORREF color)
{
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

// Gives parts 0 and 1 of the shared model the same pose, so they move as one body. Callers that
// move it for an element must put it back to GetPlacement() afterwards.
void XYZNetworkDevice::PlaceModelAt(const Transform& pose)
{
    SetModelPartTransform(0, pose);
    SetModelPartTransform(1, pose);
}

// With fewer than two elements the base class draws the single model. Otherwise one graphics
// object is moved from element to element and drawn at each shown one, so pose and highlight have
// to be set before each Draw call.
void XYZNetworkDevice::Draw(CTView& view)
{
    if (!IsShown())
        return;
    if (m_elements.GetSize() < 2) {
        Instrument::Draw(view);
        return;
    }
    const bool highlighted = IsHighlighted();
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i) {
        const NetworkElement& element = *m_elements.GetAt(i);
        if (!element.IsShown())
            continue;
        PlaceModelAt(GetPlacement() * element.GetTransform());
        GetGraphics().SetHighlighted(highlighted || element.IsHighlightOn());
        GetGraphics().Draw(view);
    }
    // The loop leaves the pose and highlight of the last drawn element behind; both are put back
    // to the device's own.
    PlaceModelAt(GetPlacement());
    GetGraphics().SetHighlighted(highlighted);
}

double XYZNetworkDevice::PickDistance(const CTView& view, CPoint point)
{
    if (m_elements.GetSize() < 2)
        return Instrument::PickDistance(view, point);
    // The smallest distance over the elements wins: 12, 5 and 9 give 5. If no element is hit,
    // kNoPickDistance comes back.
    double best = kNoPickDistance;
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i) {
        PlaceModelAt(GetPlacement() * m_elements.GetAt(i)->GetTransform());
        best = std::min(best, GetGraphics().PickDistance(view, point));
    }
    PlaceModelAt(GetPlacement());
    return best;
}

// Draws the live record first, then the stored ones that pass the shot options. It sends colours
// and vertices without glBegin, so the caller must have a line primitive open.
void XYZNetworkDevice::DrawObservations()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    const ShotGraphicsOptions& options = *document->m_pShotGraphics;
    const InstrumentMeasurementArray& records = GetMeasurements();
    if (HasReadingArrived() && records.GetSize() > 0) {
        if (auto* live = dynamic_cast<UncertXyzNetworkShot*>(records.GetAt(MeasurementIndex(0)))) {
            SetLineColor(options.m_currentColor);
            live->DrawElementLines(GetPlacement());
        }
    }
    if (records.GetSize() < 2)
        return;
    // Record 0 is the live one handled above, so stored shots start at 1. In last-shot mode with 5
    // records, first becomes 4 and one shot is drawn.
    unsigned long first = 1;
    if (options.IsLastShotOnly()) {
        if (!IsInterfaceConnected())
            return;
        first = records.GetSize() - 1;
    }
    for (unsigned long i = first; i < records.GetSize(); ++i) {
        auto* shot = dynamic_cast<UncertXyzNetworkShot*>(records.GetAt(MeasurementIndex(int(i))));
        if (!shot || !shot->GetDrawMe())
            continue;
        if ((options.IsActiveOnly() && !shot->IsActive()) || (options.IsInactiveOnly() && shot->IsActive()))
            continue;
        SetLineColor(shot->IsActive() ? options.m_activeColor : options.m_inactiveColor);
        shot->DrawElementLines(GetPlacement());
    }
}

// Sends two vertices per ray, element position then observed point, both taken through the same
// transform.
void UncertXyzNetworkShot::DrawElementLines(const Transform& transform) const
{
    auto* device = dynamic_cast<XYZNetworkDevice*>(GetInstrument());
    if (!device)
        return;
    const NetworkElementList& elements = device->GetNetworkElements();
    const Vector point = transform * GetReading();
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i) {
        const int index = m_elements.GetAt(i)->GetIndex();
        // The index stored in a record may no longer fit the device's element list; such a ray is
        // left out.
        if (index < 0 || index >= int(elements.GetSize()))
            continue;
        const NetworkElement& element = *elements.GetAt(index);
        if (!element.AreShotRaysShown())
            continue;
        const Vector from = transform * element.GetTransform().GetTranslation();
        glVertex3f(float(from.x), float(from.y), float(from.z));
        glVertex3f(float(point.x), float(point.y), float(point.z));
    }
}
