#include "instruments/WatchAutoCorrespondProximityTrigger.h"

#include "document/CTDoc.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DWatchWindow.h"
#include "reports/TextBoxData.h"

IMPLEMENT_SERIAL(WatchAutoCorrespondProximityTrigger, WatchPointBase, 0)

void WatchAutoCorrespondProximityTrigger::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}

void WatchAutoCorrespondProximityTrigger::SetupColumns()
{
    m_window.SetRows({0.215, 0.215, 0.215, 0.215});
    m_window.SetCommonFontBoxes({1, 3, 5, 7});
}

void WatchAutoCorrespondProximityTrigger::TakeLiveReading(const Instrument& instrument)
{
    AutoCorrProxTriggerWrapper& mode = instrument.GetProximityTrigger();
    if (!mode.IsActive())
        return;
    WatchPointBase::TakeLiveReading(instrument);
    const CTDoc* document = instrument.GetDocument();
    VXIPAutoMeasProximity& request = mode.GetRequest();
    CString name;
    double distance = 0.0, axisDistance = 0.0;
    // Without a nominal the reading stays where it is.
    Vector reading = mode.ToRequest(m_livePoint), nominal = reading, start, end;
    int flag = 1;
    request.CheckPoint(reading,
                       m_dLivePlanarOffset * (document ? document->UnitsToInchesFactor() : 1.0), false,
                       request.m_measureOnce != 0, false, name, distance, axisDistance, start, end, flag, nominal,
                       reading);
    m_livePoint = mode.FromRequest(reading);
    m_nominal = mode.FromRequest(nominal);
    m_status = name;
}

void WatchAutoCorrespondProximityTrigger::Refresh()
{
    if (!m_window.IsOpen())
        return;
    UpdateTitle();
    TextBoxData status;
    status.rightAligned = 1;
    status.lines.Add(m_status);
    if (DWatchWindow* window = m_window.GetWindow())
        window->ApplyTextBoxData(9, status);
    RefreshForPoints(m_nominal, m_livePoint, false);
}
