#include "gdt/ProjectedZone.h"

#include "document/CTDoc.h"
#include "gdt/GDTSymbolFont.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ProjectedZone, CObject, 0)

void ProjectedZone::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_isSet << m_length;
    } else {
        BYTE version;
        ar >> version >> m_isSet >> m_length;
    }
}

int ProjectedZone::Get(double& length) const
{
    if (!m_isSet)
        return 0;
    length = m_length;
    return 1;
}

void ProjectedZone::ScaleLengths(double factor)
{
    if (m_isSet)
        m_length *= factor;
}

CString ProjectedZone::GetText() const
{
    return m_isSet ? GDTSymbolChar(251) + FormatJobNumber(m_length) : CString();
}
