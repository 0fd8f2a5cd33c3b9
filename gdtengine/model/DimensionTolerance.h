#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/BlockTolerances.h"
#include "gdtengine/model/MyString.h"

#include <optional>

namespace GDTAnalysis
{

// A tolerance with a dimension: its type says where the limits come from
// (1 nominal ± deviations, 2 limits, 3 deviations about the geometry's nominal, 4 and 5 limits,
// 6 and 7 a limits-and-fits code, 8 and 9 the general tolerance; odd types above 1 take
// the nominal from the geometry).
class IGDTDimensionTolerance : public IGDTAnnotation
{
public:
    IGDTDimensionTolerance() = default;
    IGDTDimensionTolerance(const IGDTDimensionTolerance&) = default;

    virtual void SetDimensionType(int type) { m_type = type; }
    virtual void SetToleranceOnly(double minus, double plus);
    virtual void SetPlusMinus(double nominal, double minus, double plus);
    virtual void SetLimits(double lower, double upper);
    virtual void SetNominal(double value) { m_nominal = value; }
    virtual void SetMinus(double value) { m_minus = value; }
    virtual void SetPlus(double value) { m_plus = value; }
    virtual void SetLowerLimit(double value) { m_lower = value; }
    virtual void SetUpperLimit(double value) { m_upper = value; }
    virtual void SetText(const CMyString& text) { m_text = text; }
    virtual void SetPrecision(int precision) { m_precision = precision; }
    // Not owned; shared with the drawing's other tolerances.
    virtual void SetBlockTolerances(CGDTBlockTolerances* block) { m_block = block; }
    virtual int GetDimensionType() { return m_type; }
    virtual double GetNominal() { return m_nominal; }
    virtual double GetMinus() { return m_minus; }
    virtual double GetPlus() { return m_plus; }
    virtual double GetLowerLimit() { return m_lower; }
    virtual double GetUpperLimit() { return m_upper; }
    virtual CMyString GetText() { return m_text; }
    virtual int GetPrecision() { return m_precision; }
    virtual CGDTBlockTolerances* GetBlockTolerances() { return m_block; }
    virtual bool ComputeLimits(double* lower, double* upper) = 0;
    // The nominal of types 3, 7 and 9, from the nominal geometry of the features.
    virtual bool ComputeNominal(double* nominal) = 0;

    bool GetPlusMinus(double* nominal, double* minus, double* plus);
    bool GetLimits(double* lower, double* upper);
    bool GetToleranceOnly(double* minus, double* plus);
    // Limits of `nominal` under a tolerance class; error 128 when the class or size is unknown.
    bool LookUpLimitsAndFits(const CMyString& code, double nominal, double* lower, double* upper);
    // The limits by the dimension type; false for a type outside 1 to 9.
    bool ComputeLimitsByType(double* lower, double* upper);

protected:
    // Where every kind's nominal starts: a type outside 1 to 9 is refused, types 1, 6 and 8 take the
    // stated nominal. Empty when the kind must find the nominal from its geometry.
    std::optional<bool> StatedNominal(double* nominal);
    // The general tolerance of `value` for this kind of tolerance: the angular one along the
    // kind's reference length for the angle between, the cone and countersink angles and a chamfer
    // given as an angle; the broken-edge one for other chamfers and radii; else the linear one.
    // It asks the kinds (tolerances/GeneralTolerance.cpp).
    double GeneralTolerance(double value);

private:
    int m_type = 0;
    double m_nominal = 0.0;
    double m_plus = 0.0;
    double m_minus = 0.0;
    double m_lower = 0.0;
    double m_upper = 0.0;
    CMyString m_text;
    int m_precision = 0;
    CGDTBlockTolerances* m_block = nullptr;
};
} // namespace GDTAnalysis
