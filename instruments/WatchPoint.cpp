#include "instruments/WatchPoint.h"

IMPLEMENT_SERIAL(WatchPoint, WatchPointBase, 0)

void WatchPoint::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}
