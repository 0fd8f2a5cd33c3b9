#pragma once
// One named comparison value of a geometry relationship: its nominal, measured and delta value (in
// the kinds), a tolerance, whether it is reported, and its part in relationship fitting.
#include "document/settings/Tolerance.h"
#include "platform/core/CString.h"

class Criteria : public CObject
{
    DECLARE_SERIAL(Criteria)
public:
    Criteria() = default;
    explicit Criteria(const CString& name) : m_strName(name) {}
    Criteria(const Criteria&) = delete;
    Criteria& operator=(const Criteria&) = delete;
    ~Criteria() override = default;

    // Version byte 1, name, report flag, the three value-set flags and the reserved flag; from
    // version 1 the optimisation flags, the two weights and the tolerance.
    void Serialize(CArchive& ar) override;

    // The criteria properties dialog on the tolerance, optimisation flags and weights; true on OK.
    virtual bool EditProperties();
    virtual void Scale(double) {}
    // Value setters and formatters; a kind reacts to those of its own value type. A formatter
    // writes "%.*f" (or "%d") and returns true when the value is set.
    virtual void SetNominalInt(int) {}
    virtual void SetNominal(double) {}
    virtual bool FormatNominal(CString&, int) const { return false; }
    virtual void SetMeasuredInt(int) {}
    virtual void SetMeasured(double) {}
    virtual bool FormatMeasured(CString&, int) const { return false; }
    virtual void SetDeltaInt(int) {}
    virtual void SetDelta(double) {}
    virtual bool FormatDelta(CString&, int) const { return false; }
    virtual double GetDelta() const { return 0.0; }
    // Delta = measured - nominal when both are set; false (delta unset) otherwise.
    virtual bool ComputeDelta() { return false; }
    // Takes the other's values and their set flags when it is of this class.
    virtual void CopyValues(const Criteria&) {}
    // The switched-on limits as "%.*f" (low, high); true for kinds with tolerances.
    virtual bool FormatTolerances(CString&, CString&, int) const { return false; }
    // Judges the delta (else the measured value) against the tolerance: side 0 "Pass", 1 below,
    // 2 above with the amount out. False without a limit on or a value to judge.
    virtual bool EvaluateTolerance(CString& text, int& side, double& amount, int decimals) const;
    // "Delta + Amt Out", "Delta", "Amt Out" or empty, translated.
    CString GetOptimizeText() const;
    // Copies name, flags, weights and tolerance; not the values.
    void CopySettings(const Criteria& other);

    CString m_strName; // as declared, untranslated
    BOOL m_bReport = 1;
    BOOL m_bOptimizeDelta = 0;
    BOOL m_bOptimizeAmountOut = 0;
    double m_dDeltaWeight = 1.0;
    double m_dAmountWeight = 1.0;
    BOOL m_bNominalSet = 0;
    BOOL m_bMeasuredSet = 0;
    BOOL m_bDeltaSet = 0;
    BOOL m_bReserved = 0; // stored and copied; nothing sets or reads it
    Tolerance m_tolerance;

protected:
    // Version byte 0 of a kind's own part; read and not used.
    static void SerializeKindVersion(CArchive& ar, BYTE written);
};
