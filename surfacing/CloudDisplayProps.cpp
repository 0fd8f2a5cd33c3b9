#include "surfacing/CloudDisplayProps.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CloudDisplayProps, CObject, 0)

void CloudDisplayProps::SetDefaults()
{
    m_nPointSize = 1;
    m_nStride = 8;
}

void CloudDisplayProps::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_nPointSize << m_nStride;
    } else {
        BYTE version;
        ar >> version >> m_nPointSize >> m_nStride;
    }
}
