#include "instruments/WatchFrameToFrame.h"

IMPLEMENT_SERIAL(WatchFrameToFrame, WatchItem, 0)

void WatchFrameToFrame::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}
