#include "instruments/WatchPointBase.h"

IMPLEMENT_SERIAL(WatchPointBase, WatchItem, 0)

void WatchPointBase::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
    m_tolerance.Serialize(ar);
}
