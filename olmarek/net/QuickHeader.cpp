#include "olmarek/net/QuickHeader.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(QuickHeader, VXPacket, 0)

void QuickHeader::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        BYTE version = m_token.IsEmpty() ? 0 : 1;
        ar << version;
        m_address.Serialize(ar);
        if (version >= 1)
            ar << m_token;
        return;
    }
    BYTE version;
    ar >> version;
    m_address.Serialize(ar);
    m_token.Empty();
    if (version >= 1)
        ar >> m_token;
}
