#pragma once
// A layer record of old job files (versions 15 to 53); read and deleted.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class Layer : public CObject
{
    DECLARE_SERIAL(Layer)
public:
    Layer();
    ~Layer() override = default;

    // Version byte 0, the 16-bit value, the name, the 32-bit value.
    void Serialize(CArchive& ar) override;

    WORD m_wValue = 0;
    CString m_strName; // the translated "All"
    LONG m_nValue = 1;
};
