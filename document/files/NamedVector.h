#pragma once
// A named vector of old job files. Read and dropped.
#include "olmarek/Vector.h"

class NamedVector : public CObject
{
    DECLARE_SERIAL(NamedVector)
public:
    NamedVector() = default;
    ~NamedVector() override = default;

    // Version byte 0 (ignored), the name, the vector.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    Vector m_vector;
};
