/*
 * Moves the same four fields between readings, link items and an archive; a new field has to be
 * added to each of these paths or it is lost on the way.
 */
#include "instruments/AuxiliaryShotData.h"

#include "olmarek/packets/AuxiliaryDataItem.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AuxiliaryShotData, CObject, 0)

void AuxiliaryShotData::CopyFrom(const AuxiliaryShotData& other)
{
    m_name = other.m_name;
    m_value = other.m_value;
    m_units = other.m_units;
    m_notes.Copy(other.m_notes);
}

void AuxiliaryShotData::SetFromItem(const AuxiliaryDataItem& item)
{
    m_name = item.m_name;
    m_value = item.m_value;
    m_units = item.m_units;
    m_notes.Copy(item.m_notes);
}

void AuxiliaryShotData::FillItem(AuxiliaryDataItem& item) const
{
    item.m_name = m_name;
    item.m_value = m_value;
    item.m_units = m_units;
    item.m_notes.Copy(m_notes);
}

CString AuxiliaryShotData::GetText() const
{
    CString text;
    text.Format("%s %f %s", m_name, m_value, m_units);
    return text;
}

void AuxiliaryShotData::Serialize(CArchive& ar)
{
    // Without a version byte the order itself is the format: name, value and units, then the
    // notes, in both directions.
    if (ar.IsStoring())
        ar << m_name << m_value << m_units;
    else
        ar >> m_name >> m_value >> m_units;
    m_notes.Serialize(ar);
}
