#pragma once

#include "gdtengine/model/Plane.h"

namespace GDTAnalysis
{

class CCylinder
{
public:
    CCylinder() = default;
    CCylinder(const CPoint& axisPoint, const CVector& axis, double radius)
        : m_point(axisPoint), m_axis(axis), m_radius(radius)
    {
    }
    CCylinder(const double point[3], const double axis[3], double radius)
        : m_point(point), m_axis(axis), m_radius(radius)
    {
    }
    virtual ~CCylinder() = default;
    CCylinder(const CCylinder& other) : m_point(other.m_point), m_axis(CVector(other.m_axis)), m_radius(other.m_radius)
    {
    }
    CCylinder& operator=(const CCylinder& other);

    bool IsValid() const { return m_axis.IsValid() && m_radius > 0.0; }
    CPoint GetAxisPoint() const { return m_point; }
    CVector GetAxis() const { return m_axis; }
    double GetRadius() const { return m_radius; }
    double GetDiameter() const { return 2.0 * m_radius; }
    double GetAxisPointX() const { return m_point.GetX(); }
    double GetAxisPointY() const { return m_point.GetY(); }
    double GetAxisPointZ() const { return m_point.GetZ(); }
    double GetAxisX() const { return m_axis.GetX(); }
    double GetAxisY() const { return m_axis.GetY(); }
    double GetAxisZ() const { return m_axis.GetZ(); }
    CLine GetAxisLine() const { return CLine(m_point, m_axis); }

    // Distance from the axis minus the radius: positive outside.
    double DistanceTo(const CPoint& p) const;
    CCylinder Transform(const CTransform& t) const;
    CCylinder InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }
    bool ProjectPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const;

private:
    CPoint m_point;
    CUnitVector m_axis;
    double m_radius = 0.0;
};

class CCircle
{
public:
    CCircle() = default;
    CCircle(const CPoint& center, const CVector& normal, double radius)
        : m_center(center), m_normal(normal), m_radius(radius)
    {
    }
    virtual ~CCircle() = default;
    CCircle(const CCircle&) = default;
    CCircle& operator=(const CCircle& other);

    CPoint GetCenter() const { return m_center; }
    CVector GetNormal() const { return m_normal; }
    double GetRadius() const { return m_radius; }
    bool IsValid() const { return m_normal.IsValid() && m_radius > 0.0; }

private:
    CPoint m_center;
    CUnitVector m_normal;
    double m_radius = 0.0;
};

class CSphere
{
public:
    CSphere() = default;
    CSphere(const CPoint& center, double radius) : m_center(center), m_radius(radius) {}
    virtual ~CSphere() = default;
    CSphere(const CSphere&) = default;
    CSphere& operator=(const CSphere&) = default;

    CPoint GetCenter() const { return m_center; }
    double GetRadius() const { return m_radius; }
    bool IsValid() const { return m_radius > 0.0; }

private:
    CPoint m_center;
    double m_radius = 0.0;
};

// A cone by its vertex, the axis pointing into the cone, and its included (full apex) angle.
class CCone
{
public:
    CCone() = default;
    CCone(const CPoint& vertex, const CVector& axis, double angle) : m_vertex(vertex), m_axis(axis), m_angle(angle) {}
    virtual ~CCone() = default;
    CCone(const CCone&) = default;
    CCone& operator=(const CCone& other);

    CPoint GetVertex() const { return m_vertex; }
    CVector GetAxis() const { return m_axis; }
    double GetAngle() const { return m_angle; }
    bool IsValid() const;

private:
    CPoint m_vertex;
    CUnitVector m_axis;
    double m_angle = 0.0;
};

} // namespace GDTAnalysis
