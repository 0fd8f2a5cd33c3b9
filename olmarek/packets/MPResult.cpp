/*
 * Stores and loads a result in the lowest record version that can hold it.
 */
#include "olmarek/packets/MPResult.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPResult, VXPacket, 0)

void MPResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        BYTE version = m_requestId ? 1 : 0;
        ar << version << m_code << m_status << m_stepIndex;
        if (version >= 1)
            ar << m_requestId;
        return;
    }
    BYTE version;
    ar >> version >> m_code >> m_status >> m_stepIndex;
    // A version 0 record carries no id, so an object that is loaded again must drop its old one.
    m_requestId = 0;
    if (version >= 1)
        ar >> m_requestId;
}
