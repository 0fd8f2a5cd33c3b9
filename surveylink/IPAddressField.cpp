/*
 * Converts the four octets to and from dotted text and archives them in the same order.
 */
#include "surveylink/IPAddressField.h"

#include "platform/archive/CArchive.h"

#include <cstdlib>

IMPLEMENT_SERIAL(IPAddressField, CObject, 0)

CString IPAddressField::ToString() const
{
    CString text;
    text.Format("%d.%d.%d.%d", m_octets[0], m_octets[1], m_octets[2], m_octets[3]);
    return text;
}

bool IPAddressField::FromString(const CString& text)
{
    // Parsed into a local array, so a failure at a later octet leaves the stored address
    // untouched.
    std::array<BYTE, 4> octets{};
    CString rest = text;
    rest.Trim();
    for (std::size_t i = 0; i < 4; ++i) {
        int point = rest.Find('.');
        // The fourth part is everything left over, so "1.2.3.4.5" leaves "4.5", whose point fails
        // the digit test. At most three digits also keeps atoi within range.
        CString part = i < 3 ? (point < 0 ? CString() : rest.Left(point)) : rest;
        if (part.IsEmpty() || part.GetLength() > 3 || part.SpanIncluding("0123456789") != part)
            return false;
        int value = std::atoi(part.GetString());
        if (value > 255)
            return false;
        octets[i] = BYTE(value);
        rest = i < 3 ? rest.Mid(point + 1) : CString();
    }
    m_octets = octets;
    return true;
}

void IPAddressField::Serialize(CArchive& ar)
{
    for (BYTE& octet : m_octets)
        if (ar.IsStoring())
            ar << octet;
        else
            ar >> octet;
}
