#include "document/display/ShotGraphicsOptions.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ShotGraphicsOptions, CObject, 0)

void ShotGraphicsOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_dDefaultLength << LONG(m_nMode) << m_activeColor << m_inactiveColor << m_currentColor;
    } else {
        BYTE version;
        ar >> version >> m_dDefaultLength >> m_nMode >> m_activeColor >> m_inactiveColor >> m_currentColor;
    }
}
