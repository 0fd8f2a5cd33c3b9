#pragma once

namespace GDTAnalysis
{

class CPoint;
class CTransform;
class CUnitVector;

// 9.999999e100 marks a missing, invalid or huge value.
constexpr double HugeValue = 9.999999e100;

class CVector
{
public:
    CVector() = default;
    CVector(double x, double y, double z) : x(x), y(y), z(z) {}
    explicit CVector(const double v[3]) : x(v[0]), y(v[1]), z(v[2]) {}
    // The vector from `from` to `to`.
    CVector(const CPoint& from, const CPoint& to);
    virtual ~CVector() = default;
    CVector(const CVector&) = default;
    CVector& operator=(const CVector&) = default;

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetZ() const { return z; }
    double Length() const;
    double Dot(const CVector& v) const { return x * v.x + y * v.y + z * v.z; }
    CVector Cross(const CVector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    CVector operator+(const CVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    CVector operator-(const CVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    CVector operator*(double f) const { return {x * f, y * f, z * f}; }

    CVector Transform(const CTransform& t) const;
    CVector InverseTransform(const CTransform& t) const;
    // A unit vector perpendicular to this one.
    CVector GetPerpendicular() const;
    CUnitVector GetUnitPerpendicular() const;
    CUnitVector UnitSum(const CVector& v) const;
    // This vector normalised and turned by `angle` about `axis`, for a vector across the axis.
    CVector RotateAbout(const CVector& axis, double angle) const;

protected:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A vector normalised on every construction and assignment; invalid when it had zero length.
class CUnitVector : public CVector
{
public:
    CUnitVector() = default;
    CUnitVector(double x, double y, double z) : CVector(x, y, z) { Normalise(); }
    explicit CUnitVector(const double v[3]) : CVector(v) { Normalise(); }
    CUnitVector(const CVector& v) : CVector(v) { Normalise(); }
    CUnitVector(const CPoint& from, const CPoint& to) : CVector(from, to) { Normalise(); }
    CUnitVector(const CUnitVector&) = default;
    CUnitVector& operator=(const CUnitVector&) = default;
    CUnitVector& operator=(const CVector& v);

    bool IsValid() const { return valid; }
    CUnitVector Cross(const CVector& v) const { return CUnitVector(CVector::Cross(v)); }

private:
    void Normalise();

    bool valid = false;
};

} // namespace GDTAnalysis
