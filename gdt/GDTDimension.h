#pragma once
// The dimension tolerance of a size, distance or angle check: two limits, a nominal with signed
// deviations, or an exact value, in the job's length or angle unit. It writes the check's texts and
// hands itself to the engine's dimension tolerance in the engine's units.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

namespace GDTAnalysis
{
class IGDTDimensionTolerance;
}

class GDTDimension : public CObject
{
    DECLARE_SERIAL(GDTDimension)
public:
    enum ToleranceType { None = 0, Limit = 1, PlusMinus = 2, Exact = 3 };
    enum Quantity { NoQuantity = 0, Length = 1, AngleQuantity = 2 };
    // The version of the dimension part this program writes; a later one reads as this one.
    static constexpr BYTE ArchiveVersion = 2;

    GDTDimension() = default;
    GDTDimension(const GDTDimension&) = default;
    GDTDimension& operator=(const GDTDimension&) = default;
    ~GDTDimension() override = default;

    // Version 2, the type and the quantity (low bytes); a kind then adds version 0 and its values.
    void Serialize(CArchive& ar) override;

    virtual void ScaleLengths(double) {}
    virtual CString GetText() const { return CString(); }
    // The nominal, upper and lower texts of the check's annotation, with the job's decimals.
    virtual void GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const;
    // Inclusive bounds.
    virtual BOOL IsWithin(double) const { return false; }
    // Sets the engine's dimension type and values, converted from the job's units.
    virtual void ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const;

    // Fills this kind's values from another kind's; nothing when either is a plain dimension.
    void CopyValuesFrom(const GDTDimension& other);

    int GetToleranceType() const { return m_toleranceType; }
    void SetToleranceType(int type) { m_toleranceType = type; }
    // The tolerance type as the property sheet's choice edits it.
    int& ToleranceTypeField() { return m_toleranceType; }
    int GetQuantity() const { return m_quantity; }
    void SetQuantity(int quantity) { m_quantity = quantity; }

protected:
    explicit GDTDimension(int toleranceType) : m_toleranceType(toleranceType) {}
    // The value in the engine's units for this quantity; unchanged for another quantity.
    double ToEngineUnits(double value) const;
    // Sets the kind's dimension type; false when the quantity lets no values through (type 0 then).
    bool BeginTolerance(GDTAnalysis::IGDTDimensionTolerance& tolerance, int dimensionType) const;
    // The kind's own part: version 0, then its values.
    static void SerializeValues(CArchive& ar, double* values[], int count);

    int m_toleranceType = None;
    int m_quantity = NoQuantity;
};

class GDTDimensionLimit : public GDTDimension
{
    DECLARE_SERIAL(GDTDimensionLimit)
public:
    GDTDimensionLimit() : GDTDimension(Limit) {}

    void Serialize(CArchive& ar) override;
    void ScaleLengths(double factor) override;
    CString GetText() const override;
    void GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const override;
    BOOL IsWithin(double value) const override { return m_minValue <= value && value <= m_maxValue; }
    void ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const override;

    double m_minValue = 0.0;
    double m_maxValue = 0.0;
};

class GDTDimensionPlusMinus : public GDTDimension
{
    DECLARE_SERIAL(GDTDimensionPlusMinus)
public:
    GDTDimensionPlusMinus() : GDTDimension(PlusMinus) {}

    void Serialize(CArchive& ar) override;
    void ScaleLengths(double factor) override;
    CString GetText() const override;
    void GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const override;
    BOOL IsWithin(double value) const override
    {
        return m_nominalValue + m_lowVariance <= value && value <= m_nominalValue + m_highVariance;
    }
    void ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const override;

    double m_nominalValue = 0.0;
    // Signed deviations of the upper and the lower limit from the nominal.
    double m_highVariance = 0.0;
    double m_lowVariance = 0.0;
};

class GDTDimensionExact : public GDTDimension
{
    DECLARE_SERIAL(GDTDimensionExact)
public:
    GDTDimensionExact() : GDTDimension(Exact) {}

    void Serialize(CArchive& ar) override;
    void ScaleLengths(double factor) override;
    CString GetText() const override;
    void GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const override;
    // Only the identical value: a basic dimension has no tolerance of its own.
    BOOL IsWithin(double value) const override { return value == m_nominalValue; }
    void ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const override;

    double m_nominalValue = 0.0;
};
