#include "instruments/WatchAutoCorrespondProximityTrigger.h"

IMPLEMENT_SERIAL(WatchAutoCorrespondProximityTrigger, WatchPointBase, 0)

void WatchAutoCorrespondProximityTrigger::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}
