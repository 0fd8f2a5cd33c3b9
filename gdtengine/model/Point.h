#pragma once

#include "gdtengine/model/Vector.h"

namespace GDTAnalysis
{

class CPoint
{
public:
    CPoint() = default;
    CPoint(double x, double y, double z) : x(x), y(y), z(z) {}
    explicit CPoint(const double p[3]) : x(p[0]), y(p[1]), z(p[2]) {}
    virtual ~CPoint() = default;
    CPoint(const CPoint&) = default;
    CPoint& operator=(const CPoint&) = default;

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetZ() const { return z; }
    double DistanceTo(const CPoint& p) const;
    CPoint operator+(const CVector& v) const { return {x + v.GetX(), y + v.GetY(), z + v.GetZ()}; }
    // Component-wise sum, used to accumulate centroids.
    CPoint operator+(const CPoint& p) const { return {x + p.x, y + p.y, z + p.z}; }
    CPoint operator/(double d) const;

    CPoint Transform(const CTransform& t) const;
    CPoint InverseTransform(const CTransform& t) const;

private:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace GDTAnalysis
