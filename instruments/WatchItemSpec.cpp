#include "instruments/WatchItemSpec.h"

IMPLEMENT_SERIAL(WatchItemSpec, WatchItem, 0)

void WatchItemSpec::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}
