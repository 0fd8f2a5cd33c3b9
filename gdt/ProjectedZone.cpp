/*
 * Holds an optional height with its flag, and turns the pair into display text and an archive
 * record. Set and Clear change both members together; Get, ScaleLengths and GetText look at the
 * flag before using the height, while Serialize transfers both whatever the flag says.
 */
#include "gdt/ProjectedZone.h"

#include "document/CTDoc.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ProjectedZone, CObject, 0)

namespace
{
// The projected-zone symbol: character 251 of the GD&T symbol font, in UTF-8.
constexpr const char* kProjectedZoneSymbol = "\xC3\xBB";
} // namespace

ProjectedZone& ProjectedZone::operator=(const ProjectedZone& other)
{
    m_isSet = other.m_isSet;
    m_length = other.m_length;
    return *this;
}

void ProjectedZone::Set(double length)
{
    m_isSet = 1;
    m_length = length;
}

void ProjectedZone::Clear()
{
    m_isSet = 0;
    m_length = 0.0;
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
    if (!m_isSet)
        return CString();
    // Without a current job the length takes a new job's four places.
    const CTDoc* doc = GetCurrentDoc();
    CString length;
    if (doc)
        length = doc->FormatNumber(m_length);
    else
        length.Format("%0.4f", m_length);
    CString text;
    text.Format("%s%s", kProjectedZoneSymbol, length.GetString());
    return text;
}

void ProjectedZone::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_isSet) << m_length;
        return;
    }
    // The version byte is read only to step past it. The flag is archived as a LONG but kept as an
    // int, so it goes through a local of the archived type.
    BYTE version;
    LONG isSet;
    ar >> version >> isSet >> m_length;
    m_isSet = isSet;
}
