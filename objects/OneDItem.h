#pragma once
// One named value of a 1-D data set.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class OneDItem : public CObject
{
    DECLARE_SERIAL(OneDItem)
public:
    // Version byte 0, the name, the value.
    void Serialize(CArchive& ar) override;

    CString m_name;
    double m_value = 0.0;
};
