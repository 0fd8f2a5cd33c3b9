#pragma once
// One auxiliary sensor reading on the link: a named value with its units and note lines.
#include "platform/core/Arrays.h"

class AuxiliaryDataItem : public CObject
{
    DECLARE_SERIAL(AuxiliaryDataItem)
public:
    AuxiliaryDataItem() = default;

    void Serialize(CArchive& ar) override;

    CString m_name;
    double m_value = 0.0;
    CString m_units;
    CStringArray m_notes;
};
