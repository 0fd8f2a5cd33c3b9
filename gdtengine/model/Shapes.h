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
    CCircle(const double center[3], const double normal[3], double radius)
        : m_center(center), m_normal(normal), m_radius(radius)
    {
    }
    virtual ~CCircle() = default;
    CCircle(const CCircle& other)
        : m_center(other.m_center), m_normal(CVector(other.m_normal)), m_radius(other.m_radius)
    {
    }
    CCircle& operator=(const CCircle& other);

    CPoint GetCenter() const { return m_center; }
    CVector GetNormal() const { return m_normal; }
    double GetRadius() const { return m_radius; }
    double GetDiameter() const { return 2.0 * m_radius; }
    double GetCenterX() const { return m_center.GetX(); }
    double GetCenterY() const { return m_center.GetY(); }
    double GetCenterZ() const { return m_center.GetZ(); }
    double GetNormalX() const { return m_normal.GetX(); }
    double GetNormalY() const { return m_normal.GetY(); }
    double GetNormalZ() const { return m_normal.GetZ(); }
    bool IsValid() const { return m_normal.IsValid() && m_radius > 0.0; }
    // Spatial distance from the centre minus the radius (not projected into the circle's plane).
    double RadialDeviation(const CPoint& p) const { return m_center.DistanceTo(p) - m_radius; }
    CCircle Transform(const CTransform& t) const
    {
        return CCircle(m_center.Transform(t), m_normal.Transform(t), m_radius);
    }
    CCircle InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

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
    CSphere(const double center[3], double radius) : m_center(center), m_radius(radius) {}
    virtual ~CSphere() = default;
    CSphere(const CSphere&) = default;
    CSphere& operator=(const CSphere&) = default;

    CPoint GetCenter() const { return m_center; }
    double GetRadius() const { return m_radius; }
    double GetDiameter() const { return 2.0 * m_radius; }
    double GetCenterX() const { return m_center.GetX(); }
    double GetCenterY() const { return m_center.GetY(); }
    double GetCenterZ() const { return m_center.GetZ(); }
    bool IsValid() const { return m_radius > 0.0; }
    // Distance from the centre minus the radius: negative inside.
    double RadialDeviation(const CPoint& p) const { return m_center.DistanceTo(p) - m_radius; }
    // Diameter of the circle the plane cuts; false (and 0) when it misses the sphere.
    bool GetSectionDiameter(const CPlane& plane, double& diameter) const;
    // The surface point towards p and the outward normal (invalid for the centre itself).
    bool ClosestPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const;
    CSphere Transform(const CTransform& t) const { return CSphere(m_center.Transform(t), m_radius); }
    CSphere InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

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
    CCone(const double vertex[3], const double axis[3], double angle) : m_vertex(vertex), m_axis(axis), m_angle(angle)
    {
    }
    virtual ~CCone() = default;
    CCone(const CCone& other) : m_vertex(other.m_vertex), m_axis(CVector(other.m_axis)), m_angle(other.m_angle) {}
    CCone& operator=(const CCone& other);

    CPoint GetVertex() const { return m_vertex; }
    CVector GetAxis() const { return m_axis; }
    double GetAngle() const { return m_angle; }
    double GetVertexX() const { return m_vertex.GetX(); }
    double GetVertexY() const { return m_vertex.GetY(); }
    double GetVertexZ() const { return m_vertex.GetZ(); }
    double GetAxisX() const { return m_axis.GetX(); }
    double GetAxisY() const { return m_axis.GetY(); }
    double GetAxisZ() const { return m_axis.GetZ(); }
    bool IsValid() const;
    // The axis point where the cone has this diameter.
    bool GetPointAtDiameter(double diameter, CPoint& point) const;
    // The diameter at the height of p along the axis; negative behind the vertex.
    bool GetDiameterAt(const CPoint& p, double& diameter) const;
    // The surface point nearest p on its side of the axis and the outward normal; a point on the
    // axis gives itself and an invalid normal. Points behind the vertex count as their mirror image.
    bool ClosestPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const;
    CCone Transform(const CTransform& t) const { return CCone(m_vertex.Transform(t), m_axis.Transform(t), m_angle); }
    CCone InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    CPoint m_vertex;
    CUnitVector m_axis;
    double m_angle = 0.0;
};

} // namespace GDTAnalysis
