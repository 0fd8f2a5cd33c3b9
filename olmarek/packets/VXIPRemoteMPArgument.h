#pragma once
// One argument of a remote plan command: the argument's label, its type code and its value as text
// (the text the plan editor shows and takes for it).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPRemoteMPArgument : public VXPacket
{
    DECLARE_SERIAL(VXIPRemoteMPArgument)
public:
    VXIPRemoteMPArgument() = default;
    VXIPRemoteMPArgument(const CString& name, LONG typeCode, const CString& value)
        : m_name(name), m_typeCode(typeCode), m_value(value)
    {
    }

    // The record: version BYTE 0, name, type code (32-bit), value.
    void Serialize(CArchive& ar) override;

    CString m_name;
    LONG m_typeCode = 0;
    CString m_value;
};
