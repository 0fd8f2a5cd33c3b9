#include "instruments/Watch3PtFrame.h"

#include "instruments/Instrument.h"

IMPLEMENT_SERIAL(Watch3PtFrame, WatchItem, 0)

void Watch3PtFrame::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}

void Watch3PtFrame::SetInstruments(const Instrument* origin, const Instrument* xAxis, const Instrument* xyPlane)
{
    m_instruments[0] = origin;
    m_instruments[1] = xAxis;
    m_instruments[2] = xyPlane;
}

void Watch3PtFrame::SetupColumns()
{
    m_window.SetRows({0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125});
    m_window.SetCommonFontBoxes({1, 3, 5, 7, 9, 11, 13, 15});
}

void Watch3PtFrame::Refresh()
{
    if (!m_window.IsOpen() || !m_instruments[0] || !m_instruments[1] || !m_instruments[2])
        return;
    for (int i = 0; i < 3; ++i)
        m_points[i] = m_instruments[i]->GetLivePoint();
    m_frame.Set(m_points[0], m_points[1], m_points[2]);
    RefreshForTransform(m_frame);
}
