#include "instruments/Watch3PtFrame.h"

IMPLEMENT_SERIAL(Watch3PtFrame, WatchItem, 0)

void Watch3PtFrame::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}
