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
