#pragma once
// A control point of a rational curve or surface: Cartesian x, y, z and its weight w.
#include "olmarek/Vector.h"

class ControlPoint : public Vector
{
    DECLARE_SERIAL(ControlPoint)
public:
    ControlPoint() = default;
    // From homogeneous coordinates: x = X / W, y = Y / W, z = Z / W, w = W.
    ControlPoint(double X, double Y, double Z, double W) { SetHomogeneous(X, Y, Z, W); }
    ControlPoint(const ControlPoint&) = default;
    ControlPoint& operator=(const ControlPoint&) = default;

    void SetHomogeneous(double X, double Y, double Z, double W);
    // (x w, y w, z w) and w.
    void GetHomogeneous(double& X, double& Y, double& Z, double& W) const;
    // Component by component, the weight included.
    ControlPoint& operator+=(const ControlPoint& other);
    // All four components.
    void Scale(double factor);
    // The debug print of the point, which prints nothing.
    void DebugPrint() const {}
    // Version byte, the weight, then the point.
    void Serialize(CArchive& ar) override;

    double w = 0.0;
};
