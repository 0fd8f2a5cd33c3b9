#pragma once
// A criterion whose nominal, measured and delta values are real numbers.
#include "relationships/Criteria.h"

class CriteriaDouble : public Criteria
{
    DECLARE_SERIAL(CriteriaDouble)
public:
    CriteriaDouble() = default;
    explicit CriteriaDouble(const CString& name) : Criteria(name) {}
    ~CriteriaDouble() override = default;

    // The criterion's part, version byte 2, the three values; a version-1 record carries a
    // tolerance after them, read into the criterion's tolerance.
    void Serialize(CArchive& ar) override;
    // Multiplies the values and the tolerance.
    void Scale(double factor) override;
    void CopyValues(const Criteria& other) override;

    double m_dNominal = 0.0;
    double m_dMeasured = 0.0;
    double m_dDelta = 0.0;
};
