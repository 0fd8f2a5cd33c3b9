#pragma once
// A named value of old job files. Read and dropped.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class NamedDouble : public CObject
{
    DECLARE_SERIAL(NamedDouble)
public:
    NamedDouble() = default;
    ~NamedDouble() override = default;

    // Version byte 0 (ignored), the name, the value.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    double m_dValue = 0.0;
};
