#pragma once

namespace GDTAnalysis
{

// A drawing's general tolerances: explicit tolerances by number of decimal places (mode 0) or a
// tolerance class of the ISO 2768-1 tables (mode 1; class 0 fine, 1 medium, 2 coarse, 3 very coarse).
class CGDTBlockTolerances
{
public:
    CGDTBlockTolerances() = default;
    CGDTBlockTolerances(const CGDTBlockTolerances& other) { other.CopyTo(*this); }
    CGDTBlockTolerances& operator=(const CGDTBlockTolerances& other)
    {
        other.CopyTo(*this);
        return *this;
    }
    virtual ~CGDTBlockTolerances() = default;

    virtual void SetTolerance1(double t) { m_tolerance1 = t; }
    virtual void SetPrecision1(int p) { m_precision1 = p; }
    virtual void SetTolerance2(double t) { m_tolerance2 = t; }
    virtual void SetPrecision2(int p) { m_precision2 = p; }
    virtual void SetTolerance3(double t) { m_tolerance3 = t; }
    virtual void SetPrecision3(int p) { m_precision3 = p; }
    virtual void SetAngularTolerance(double radians) { m_angularTolerance = radians; }
    virtual void SetMode(int mode) { m_mode = mode; }
    virtual void SetClass(int toleranceClass) { m_class = toleranceClass; }
    virtual double GetTolerance1() const { return m_tolerance1; }
    virtual int GetPrecision1() const { return m_precision1; }
    virtual double GetTolerance2() const { return m_tolerance2; }
    virtual int GetPrecision2() const { return m_precision2; }
    virtual double GetTolerance3() const { return m_tolerance3; }
    virtual int GetPrecision3() const { return m_precision3; }
    virtual double GetAngularTolerance() const { return m_angularTolerance; }
    virtual int GetMode() const { return m_mode; }
    virtual int GetClass() const { return m_class; }

    // Plus-and-minus tolerance of a length (mm); `edge` selects broken edges (radii, chamfer heights).
    virtual double LookUpLinearTolerance(int precision, double size, bool edge) const;
    // Plus-and-minus tolerance (radians) of an angle whose governing length is `length` (mm).
    virtual double LookUpAngularTolerance(int precision, double length) const;
    virtual void CopyTo(CGDTBlockTolerances& target) const;

private:
    double m_tolerance1 = 0.0;
    int m_precision1 = 0;
    double m_tolerance2 = 0.0;
    int m_precision2 = 0;
    double m_tolerance3 = 0.0;
    int m_precision3 = 0;
    double m_angularTolerance = 0.0;
    int m_mode = 0;
    int m_class = 1;
};
} // namespace GDTAnalysis
