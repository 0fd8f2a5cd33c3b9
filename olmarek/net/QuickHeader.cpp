#include "olmarek/net/QuickHeader.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(QuickHeader, VXPacket, 0)

void QuickHeader::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        m_address.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    m_address.Serialize(ar);
    if (version >= 1) {
        CString unused;
        ar >> unused;
    }
}
