#pragma once
// A stored holder of one double.
#include "platform/core/CObject.h"

class CallDouble : public CObject
{
    DECLARE_SERIAL(CallDouble)
public:
    // Version byte 0, then the double.
    void Serialize(CArchive& ar) override;

    double m_value = 0.0;
};
