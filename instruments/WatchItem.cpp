#include "instruments/WatchItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WatchItem, CObject, 0)

void WatchItem::SerializeKindVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void WatchItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_nCoordinateMode) << m_dTolerance << LONG(m_bToleranceOn);
    } else {
        BYTE version;
        ar >> version >> m_nCoordinateMode >> m_dTolerance >> m_bToleranceOn;
    }
}
