#pragma once
// An element of the point lists of old job files: two texts and a flag. Read and dropped.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class PLElement : public CObject
{
    DECLARE_SERIAL(PLElement)
public:
    PLElement() = default;
    ~PLElement() override = default;

    // Version byte 0 (ignored), the two texts, the flag.
    void Serialize(CArchive& ar) override;

    CString m_strFirst;
    CString m_strSecond;
    BYTE m_flag = 0;
};
