#pragma once

#include "gdtengine/model/Transform.h"

namespace GDTAnalysis
{

class CEllipse
{
public:
    CEllipse() = default;
    // From diameters: a circle of the major diameter when the minor one is not smaller.
    CEllipse(const CPoint& centre, double majorDiameter, double minorDiameter, const CUnitVector& normal,
             const CUnitVector& majorAxis);
    // From the two foci and the major diameter (lengthKind 0) or the minor diameter (any other).
    CEllipse(const CPoint& focus1, const CPoint& focus2, const CUnitVector& normal, int lengthKind, double length);
    CEllipse(const CPoint& centre, const CUnitVector& normal, const CUnitVector& majorAxis, double eccentricity,
             double semiMajor)
        : m_centre(centre), m_normal(normal), m_majorAxis(majorAxis), m_eccentricity(eccentricity),
          m_semiMajor(semiMajor)
    {
    }
    virtual ~CEllipse() = default;
    CEllipse(const CEllipse&) = default;
    CEllipse& operator=(const CEllipse&) = default;

    bool IsValid() const;
    CPoint GetCenter() const { return m_centre; }
    double GetCenterX() const { return m_centre.GetX(); }
    double GetCenterY() const { return m_centre.GetY(); }
    double GetCenterZ() const { return m_centre.GetZ(); }
    CUnitVector GetNormal() const { return m_normal; }
    CUnitVector GetMajorAxis() const { return m_majorAxis; }
    double GetEccentricity() const { return m_eccentricity; }
    double GetSemiMajorAxis() const { return m_semiMajor; }
    double GetMajorDiameter() const { return 2.0 * m_semiMajor; }
    double GetMinorDiameter() const;
    double GetNormalX() const { return m_normal.GetX(); }
    double GetNormalY() const { return m_normal.GetY(); }
    double GetNormalZ() const { return m_normal.GetZ(); }
    bool GetFoci(CPoint& focus1, CPoint& focus2) const;

    // The outline point nearest p's projection into the ellipse's plane and the outward normal
    // there. Solved in closed form up to one monotone root search, so it always succeeds for a
    // valid ellipse; of two equally near points the one on the positive minor side is taken.
    bool ClosestPoint(const CPoint& p, CPoint& ellipsePoint, CUnitVector& normal) const;
    // Signed in-plane distance from the nearest outline point, along the outline normal; negative inside.
    double DistanceTo(const CPoint& p) const;
    CEllipse Transform(const CTransform& t) const;
    CEllipse InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    CPoint m_centre;
    CUnitVector m_normal;
    CUnitVector m_majorAxis;
    double m_eccentricity = 0.0;
    double m_semiMajor = 0.0;
};

} // namespace GDTAnalysis
