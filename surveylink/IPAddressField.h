#pragma once
// A computer's IPv4 address as four octets, first to fourth as written in dotted notation.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <array>

class IPAddressField : public CObject
{
    DECLARE_SERIAL(IPAddressField)
public:
    IPAddressField() = default;
    IPAddressField(BYTE a, BYTE b, BYTE c, BYTE d) : m_octets{a, b, c, d} {}

    void Copy(const IPAddressField& other) { m_octets = other.m_octets; }
    // "%d.%d.%d.%d".
    CString ToString() const;
    // Four decimal octets separated by points; false, changing nothing, otherwise.
    bool FromString(const CString& text);
    // The four octets, one byte each.
    void Serialize(CArchive& ar) override;

    bool operator==(const IPAddressField& other) const { return m_octets == other.m_octets; }
    std::array<BYTE, 4> m_octets{0, 0, 0, 0};
};
