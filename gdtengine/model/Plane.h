#pragma once

#include "gdtengine/model/Transform.h"

namespace GDTAnalysis
{

class CPlane
{
public:
    CPlane() = default;
    CPlane(const CPoint& point, const CVector& normal) : m_point(point), m_normal(normal) {}
    CPlane(const double point[3], const double normal[3]) : m_point(point), m_normal(normal) {}
    virtual ~CPlane() = default;
    CPlane(const CPlane& other) : m_point(other.m_point), m_normal(CVector(other.m_normal)) {}
    CPlane& operator=(const CPlane& other);

    bool IsValid() const { return m_normal.IsValid(); }
    CPoint GetPoint() const { return m_point; }
    CVector GetNormal() const { return m_normal; }
    double GetPointX() const { return m_point.GetX(); }
    double GetPointY() const { return m_point.GetY(); }
    double GetPointZ() const { return m_point.GetZ(); }
    double GetNormalX() const { return m_normal.GetX(); }
    double GetNormalY() const { return m_normal.GetY(); }
    double GetNormalZ() const { return m_normal.GetZ(); }

    CPlane Transform(const CTransform& t) const;
    CPlane InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }
    // Unsigned distance of p from the plane; 0 for an invalid plane.
    double DistanceTo(const CPoint& p) const;

private:
    CPoint m_point;
    CUnitVector m_normal;
};

// A line through a point along a unit direction; invalid for a zero direction.
class CLine
{
public:
    CLine() = default;
    CLine(const CPoint& point, const CVector& direction) : m_point(point), m_direction(direction) {}
    CLine(const double point[3], const double direction[3]) : m_point(point), m_direction(direction) {}
    virtual ~CLine() = default;
    CLine(const CLine& other) : m_point(other.m_point), m_direction(CVector(other.m_direction)) {}
    CLine& operator=(const CLine& other);

    CPoint GetPoint() const { return m_point; }
    CVector GetDirection() const { return m_direction; }
    double GetPointX() const { return m_point.GetX(); }
    double GetPointY() const { return m_point.GetY(); }
    double GetPointZ() const { return m_point.GetZ(); }
    double GetDirectionX() const { return m_direction.GetX(); }
    double GetDirectionY() const { return m_direction.GetY(); }
    double GetDirectionZ() const { return m_direction.GetZ(); }
    bool IsValid() const { return m_direction.IsValid(); }
    // Unsigned perpendicular distance; 0 for an invalid line.
    double DistanceTo(const CPoint& p) const;
    CLine Transform(const CTransform& t) const { return CLine(m_point.Transform(t), m_direction.Transform(t)); }
    CLine InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    CPoint m_point;
    CUnitVector m_direction;
};

} // namespace GDTAnalysis
