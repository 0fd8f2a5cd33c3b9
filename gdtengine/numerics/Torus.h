/*
 * Holds a torus as centre, unit axis and two radii, and answers distance, closest-point and
 * transform queries on it. Nothing is checked on construction, so a caller tests IsValid before
 * relying on the shape; ClosestPoint does so itself and returns false. There are no setters: a
 * torus changes by assignment, and transforms return a new one.
 */
#pragma once

#include "gdtengine/model/Shapes.h"

namespace GDTAnalysis
{

// A torus: the tube of minor radius r around the circle of major radius R about the axis.
class CTorus
{
public:
    CTorus() = default;
    CTorus(const CPoint& centre, const CVector& axis, double majorRadius, double minorRadius)
        : m_centre(centre), m_axis(axis), m_major(majorRadius), m_minor(minorRadius)
    {
    }
    CTorus(const double* centre, const double* axis, double majorRadius, double minorRadius)
        : CTorus(CPoint(centre), CVector(axis), majorRadius, minorRadius)
    {
    }
    virtual ~CTorus() = default;
    CTorus(const CTorus& other) : CTorus(other.m_centre, CVector(other.m_axis), other.m_major, other.m_minor) {}
    CTorus& operator=(const CTorus& other);

    CPoint GetCenter() const { return m_centre; }
    CVector GetAxis() const { return m_axis; }
    double GetCenterX() const { return m_centre.GetX(); }
    double GetCenterY() const { return m_centre.GetY(); }
    double GetCenterZ() const { return m_centre.GetZ(); }
    double GetAxisX() const { return m_axis.GetX(); }
    double GetAxisY() const { return m_axis.GetY(); }
    double GetAxisZ() const { return m_axis.GetZ(); }
    double GetMajorRadius() const { return m_major; }
    double GetMinorRadius() const { return m_minor; }
    double GetMajorDiameter() const { return 2.0 * m_major; }
    double GetMinorDiameter() const { return 2.0 * m_minor; }
    // The radii are not compared with each other, so a tube wider than its ring also passes.
    bool IsValid() const { return m_axis.IsValid() && m_major > 0.0 && m_minor > 0.0; }

    // Signed distance from the surface: negative inside the tube.
    double DistanceTo(const CPoint& p) const;
    // On false, point and direction are left as they were.
    bool ClosestPoint(const CPoint& p, CPoint& point, CUnitVector& direction) const;
    CTorus Transform(const CTransform& t) const;
    CTorus InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    CPoint m_centre;
    // Normalised when set, so an axis of any length may be passed in.
    CUnitVector m_axis;
    // Zero radii make a default-constructed torus invalid.
    double m_major = 0.0;
    double m_minor = 0.0;
};

} // namespace GDTAnalysis
