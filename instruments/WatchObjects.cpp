#include "instruments/WatchObjects.h"

IMPLEMENT_SERIAL(WatchObjects, WatchItem, 0)

void WatchObjects::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}
