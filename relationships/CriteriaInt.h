#pragma once
// A criterion whose nominal, measured and delta values are integers; exists only when a job file
// holds one.
#include "relationships/Criteria.h"

class CriteriaInt : public Criteria
{
    DECLARE_SERIAL(CriteriaInt)
public:
    CriteriaInt() = default;
    ~CriteriaInt() override = default;

    // The criterion's part, version byte 0 (ignored), the three values.
    void Serialize(CArchive& ar) override;
    void SetNominalInt(int value) override;
    bool FormatNominal(CString& out, int decimals) const override;
    void SetMeasuredInt(int value) override;
    bool FormatMeasured(CString& out, int decimals) const override;
    void SetDeltaInt(int value) override;
    bool FormatDelta(CString& out, int decimals) const override;
    double GetDelta() const override { return m_nDelta; }
    void CopyValues(const Criteria& other) override;

    int m_nNominal = 0;
    int m_nMeasured = 0;
    int m_nDelta = 0;
};
