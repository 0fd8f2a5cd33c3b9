#pragma once
// One auxiliary sensor reading of a point: a named value with its units and note lines.
#include "platform/core/Arrays.h"

class AuxiliaryDataItem;

class AuxiliaryShotData : public CObject
{
    DECLARE_SERIAL(AuxiliaryShotData)
public:
    AuxiliaryShotData() = default;
    AuxiliaryShotData(const AuxiliaryShotData& other) : CObject() { CopyFrom(other); }
    AuxiliaryShotData& operator=(const AuxiliaryShotData& other)
    {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const AuxiliaryShotData& other);
    // The four fields from and to a reading of the link.
    void SetFromItem(const AuxiliaryDataItem& item);
    void FillItem(AuxiliaryDataItem& item) const;
    // "name value units".
    CString GetText() const;

    // No version byte: the name, the value, the units and the notes.
    void Serialize(CArchive& ar) override;

    CString m_name;
    double m_value = 0.0;
    CString m_units;
    CStringArray m_notes;
};
