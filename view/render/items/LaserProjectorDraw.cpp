// LaserProjector: its model drawn and picked at every projector head.
#include "instruments/devices/projector/LaserProjector.h"

#include <algorithm>

#include "instruments/InstrumentGraphics.h"
#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

void LaserProjector::Draw(CTView& view)
{
    if (!IsShown())
        return;
    if (!m_heads.GetSize()) {
        Instrument::Draw(view);
        return;
    }
    for (unsigned long i = 0; i < m_heads.GetSize(); ++i) {
        PlaceModelAt(m_heads.GetAt(i)->m_transform);
        GetGraphics().Draw(view);
    }
    PlaceModelAt(GetPlacement());
}

double LaserProjector::PickDistance(const CTView& view, CPoint point)
{
    if (!m_heads.GetSize())
        return Instrument::PickDistance(view, point);
    double best = kNoPickDistance;
    for (unsigned long i = 0; i < m_heads.GetSize(); ++i) {
        PlaceModelAt(m_heads.GetAt(i)->m_transform);
        best = std::min(best, GetGraphics().PickDistance(view, point));
    }
    PlaceModelAt(GetPlacement());
    return best;
}
