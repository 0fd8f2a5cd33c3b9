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
    // Multiplies the values and the tolerance of a length; angles (degrees) and the directrix
    // plane's normal coefficients keep theirs.
    void Scale(double factor) override;
    void SetNominal(double value) override;
    bool FormatNominal(CString& out, int decimals) const override;
    void SetMeasured(double value) override;
    bool FormatMeasured(CString& out, int decimals) const override;
    void SetDelta(double value) override;
    bool FormatDelta(CString& out, int decimals) const override;
    double GetDelta() const override { return m_dDelta; }
    bool ComputeDelta() override;
    void CopyValues(const Criteria& other) override;
    bool FormatTolerances(CString& low, CString& high, int decimals) const override;
    bool EvaluateTolerance(CString& text, int& side, double& amount, int decimals) const override;
    // True for the criteria whose values carry no length: angles and plane-normal coefficients.
    static bool IsUnitless(const CString& name);

    double m_dNominal = 0.0;
    double m_dMeasured = 0.0;
    double m_dDelta = 0.0;
};
