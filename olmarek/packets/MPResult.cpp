#include "olmarek/packets/MPResult.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPResult, VXPacket, 0)

void MPResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_code << m_status << m_stepIndex;
        return;
    }
    BYTE version;
    ar >> version >> m_code >> m_status >> m_stepIndex;
}
