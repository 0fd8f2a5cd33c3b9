#pragma once
// One named comparison value of a geometry relationship: its nominal, measured and delta value (in
// the kinds), a tolerance, whether it is reported, and its part in relationship fitting.
#include "document/Tolerance.h"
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

    virtual void Scale(double) {}
    // Takes the other's values and their set flags when it is of this class.
    virtual void CopyValues(const Criteria&) {}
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
