/*
 * Stores, loads, copies, parses and prints the three name records. Serialize writes a version byte
 * first, and the loading branch uses it to decide whether a field that version 0 lacks follows.
 * The point and vector names share one parser that changes nothing on failure, while the object
 * name has its own, which turns text it cannot split into a bare name. Validity rests on
 * IsBlankText, so a name made of spaces counts as missing.
 */
#include "plans/values/MPNames.h"

#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPPointName, CObject, 0)
IMPLEMENT_SERIAL(MPVectorName, CObject, 0)
IMPLEMENT_SERIAL(MPObjectName, CObject, 0)

namespace
{

// Strips a copy, because StripSpaces changes the text it is given.
bool IsBlankText(const CString& text)
{
    CString stripped = text;
    StringHelper::StripSpaces(stripped);
    return stripped.IsEmpty();
}

// Three names, else two with the first left empty; false when neither form fits.
bool DissectThreeOrTwo(const CString& text, CString& first, CString& second, CString& third)
{
    // The parts land in locals first, so a failed attempt leaves the caller's fields as they were.
    CString a, b, c;
    if (StringHelper::DissectPointName(text, a, b, c)) {
        first = a;
        second = b;
        third = c;
        return true;
    }
    if (StringHelper::DissectPointName(text, b, c)) {
        // Clears a collection left from an earlier name: "G::P" set over "C::G::Q" must not stay
        // in C.
        first.Empty();
        second = b;
        third = c;
        return true;
    }
    return false;
}

} // namespace

void MPPointName::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The collection goes last because a version 0 record ends after the target.
        ar << BYTE(1) << m_group << m_target << m_collection;
        return;
    }
    BYTE version;
    ar >> version >> m_group >> m_target;
    if (version >= 1)
        ar >> m_collection;
}

void MPPointName::CopyFrom(const MPPointName& other)
{
    m_collection = other.m_collection;
    m_group = other.m_group;
    m_target = other.m_target;
}

bool MPPointName::IsValid() const
{
    return !IsBlankText(m_group) && !IsBlankText(m_target);
}

bool MPPointName::SetFromText(const CString& text)
{
    return DissectThreeOrTwo(text, m_collection, m_group, m_target);
}

CString MPPointName::GetText() const
{
    return m_collection + "::" + m_group + "::" + m_target;
}

void MPVectorName::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_collection << m_group << m_vector;
        return;
    }
    BYTE version;
    ar >> version >> m_collection >> m_group >> m_vector;
}

void MPVectorName::CopyFrom(const MPVectorName& other)
{
    m_collection = other.m_collection;
    m_group = other.m_group;
    m_vector = other.m_vector;
}

bool MPVectorName::SetFromText(const CString& text)
{
    return DissectThreeOrTwo(text, m_collection, m_group, m_vector);
}

CString MPVectorName::GetFullName() const
{
    CString text;
    text.Format("%s::%s::%s", m_collection.GetString(), m_group.GetString(), m_vector.GetString());
    return text;
}

bool MPVectorName::IsValid() const
{
    return !IsBlankText(m_group) && !IsBlankText(m_vector);
}

void MPObjectName::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_collection << m_object << m_type;
        return;
    }
    BYTE version;
    ar >> version >> m_collection >> m_object;
    if (version >= 1)
        ar >> m_type;
}

void MPObjectName::CopyFrom(const MPObjectName& other)
{
    m_collection = other.m_collection;
    m_object = other.m_object;
    m_type = other.m_type;
}

CString MPObjectName::GetText() const
{
    CString name = m_collection + "::" + m_object;
    if (!IsBlankText(m_type))
        name.AppendFormat("::%s", m_type);
    return name;
}

bool MPObjectName::IsValid() const
{
    return !IsBlankText(m_object);
}

bool MPObjectName::SetFromText(const CString& text, bool typeEditable)
{
    CString a, b, c;
    // With typeEditable false, "C::O::T" still sets C and O and drops T.
    if (StringHelper::DissectPointName(text, a, b, c) && !c.IsEmpty()) {
        m_collection = a;
        m_object = b;
        if (typeEditable)
            m_type = c;
    } else if (StringHelper::DissectPointName(text, a, b)) {
        m_collection = a;
        m_object = b;
    } else {
        // The whole text becomes the object name and loses its colons, so "a:b" ends as "ab". The
        // fields have changed even when the answer is false.
        m_collection.Empty();
        m_object = text;
        m_object.Remove(':');
    }
    return IsValid();
}
