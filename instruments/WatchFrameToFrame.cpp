#include "instruments/WatchFrameToFrame.h"

IMPLEMENT_SERIAL(WatchFrameToFrame, WatchItem, 0)

void WatchFrameToFrame::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}

void WatchFrameToFrame::SetupColumns()
{
    m_window.SetRows({0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125});
    m_window.SetCommonFontBoxes({1, 3, 5, 7, 9, 11, 13, 15});
}

void WatchFrameToFrame::Refresh()
{
    if (!m_window.IsOpen() || !m_frameInputs[0] || !m_frameInputs[1])
        return;
    RefreshForTransform(m_frameTransform);
}
