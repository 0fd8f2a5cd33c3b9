#include "document/files/Layer.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Layer, CObject, 0)

void Layer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_wValue << m_strName << m_nValue;
    } else {
        BYTE version;
        ar >> version >> m_wValue >> m_strName >> m_nValue;
    }
}
