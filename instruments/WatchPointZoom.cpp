#include "instruments/WatchPointZoom.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/WatchArrowWrapper.h"
#include "objects/TargetRef.h"

#include <algorithm>

IMPLEMENT_SERIAL(WatchPointZoom, WatchPoint, 0)

namespace
{
const bool g_zoomingWatchRegistered = [] {
    SelectionBodies::Register("Instrument::OnWatchPointToSurfacePick", [](SelectionBodyCall& call) {
        const InstrumentRef* picked = call.doc.m_pSelection->GetSelectedInstrumentRef(0);
        CollectionArray& database = call.doc.GetDatabase();
        if (picked && database.IsValidInstrumentRef(*picked))
            database.GetInstrument(*picked)->OnWatchPointToSurfacePick();
    });
    return true;
}();
} // namespace

void WatchPointZoom::Refresh()
{
    WatchPoint::Refresh();
    CTDoc* document = GetDocument();
    if (!document || !m_window.IsOpen())
        return;
    ViewHint::Region region(m_nominal, ZoomRadius());
    document->UpdateAllViews(nullptr, ViewHint::ZoomOnRegion, &region);
}

double WatchPointZoom::ZoomRadius() const
{
    double floor = 0.0;
    if (const CTDoc* document = GetDocument())
        floor = std::max(document->GetWatchArrows().m_dMaximumLength, 0.01 * document->InchesToUnitsFactor());
    return std::max((m_livePoint - m_nominal).Length(), floor);
}

void Instrument::OnWatchPointToSurfacePick()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    const TargetRef* picked = document->m_pSelection->GetSelectedTargetRef(1);
    if (!picked)
        return;
    const TargetRef point(*picked);
    document->EndSelectionMode();
    document->AddPointWatch(GetRef(), point, 0.0, -1, true);
}
