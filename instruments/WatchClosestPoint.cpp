#include "instruments/WatchClosestPoint.h"

IMPLEMENT_SERIAL(WatchClosestPoint, WatchPointBase, 0)

void WatchClosestPoint::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}
