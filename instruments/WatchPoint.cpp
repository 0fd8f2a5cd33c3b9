#include "instruments/WatchPoint.h"

IMPLEMENT_SERIAL(WatchPoint, WatchPointBase, 0)

void WatchPoint::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}

void WatchPoint::SetupColumns()
{
    m_window.SetRows({0.25, 0.25, 0.25});
    m_window.SetCommonFontBoxes({1, 3, 5, 7});
}
