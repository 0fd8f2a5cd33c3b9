#pragma once

#include "gdtengine/model/Point.h"

namespace GDTAnalysis
{

// A rigid transform p' = R·p + t; the columns of R are the images of the axes.
class CTransform
{
public:
    CTransform();
    explicit CTransform(const double m[12]);
    // The frame at `origin` whose x axis runs along `x` and y axis along `y` (callers pass perpendiculars).
    CTransform(const CPoint& origin, const CVector& x, const CVector& y);
    // Translation and rotations about X, Y and Z in radians.
    CTransform(double tx, double ty, double tz, double rx, double ry, double rz);
    virtual ~CTransform() = default;
    CTransform(const CTransform&) = default;
    CTransform& operator=(const CTransform&) = default;

    // R00 … R22, tx, ty, tz; 0 beyond.
    double GetElement(unsigned i) const { return i < 12 ? m[i] : 0.0; }
    void GetMatrix(double out[12]) const;
    void GetParameters(double& tx, double& ty, double& tz, double& rx, double& ry, double& rz) const;
    CTransform GetInverse() const;
    // This transform first, then `other`.
    CTransform Multiply(const CTransform& other) const;
    // The transform that, applied after this one, gives `other`.
    CTransform GetTransformTo(const CTransform& other) const;

    double R(int row, int column) const { return m[row * 3 + column]; }
    CVector Translation() const { return {m[9], m[10], m[11]}; }

private:
    double m[12];
};

} // namespace GDTAnalysis
