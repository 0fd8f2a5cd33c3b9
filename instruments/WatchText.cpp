#include "instruments/WatchText.h"

IMPLEMENT_SERIAL(WatchText, WatchItem, 0)

void WatchText::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}

void WatchText::Refresh()
{
    if (m_pText)
        SetTextBoxes(*m_pText);
}
