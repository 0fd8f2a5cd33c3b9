#include "instruments/MyInstrumentsItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MyInstrumentsItem, CObject, 0)

void MyInstrumentsItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1);
        m_options.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        m_options.Reset();
        ar >> m_options.m_typeCode >> m_options.m_modelCode;
        return;
    }
    m_options.Serialize(ar);
}
