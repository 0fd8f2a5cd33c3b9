#pragma once

#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{

// What a closed slot and a notch share: the end shape (0 rounded, else square), the centre, the unit
// normal of their plane, the unit length axis in it, the overall length and the width.
class CSlotShape
{
public:
    CSlotShape() = default;
    CSlotShape(int shape, const CPoint& centre, const CUnitVector& normal, const CUnitVector& lengthAxis,
               double length, double width)
        : m_shape(shape), m_centre(centre), m_normal(normal), m_lengthAxis(lengthAxis), m_length(length),
          m_width(width)
    {
    }
    virtual ~CSlotShape() = default;
    CSlotShape(const CSlotShape&) = default;
    CSlotShape& operator=(const CSlotShape&) = default;

    int GetShape() const { return m_shape; }
    CPoint GetCenter() const { return m_centre; }
    double GetCenterX() const { return m_centre.GetX(); }
    double GetCenterY() const { return m_centre.GetY(); }
    double GetCenterZ() const { return m_centre.GetZ(); }
    CUnitVector GetNormal() const { return m_normal; }
    double GetNormalX() const { return m_normal.GetX(); }
    double GetNormalY() const { return m_normal.GetY(); }
    double GetNormalZ() const { return m_normal.GetZ(); }
    CUnitVector GetLengthAxis() const { return m_lengthAxis; }
    double GetLength() const { return m_length; }
    double GetWidth() const { return m_width; }
    // Both unit vectors valid, length and width positive.
    bool IsValid() const;

protected:
    int m_shape = 0;
    CPoint m_centre;
    CUnitVector m_normal;
    CUnitVector m_lengthAxis;
    double m_length = 0.0;
    double m_width = 0.0;
};

// Two walls joined by two rounded (shape 0) or square ends, in the plane of its normal.
class CClosedSlot : public CSlotShape
{
public:
    using CSlotShape::CSlotShape;

    // Signed in-plane distance from the outline, negative inside.
    double DistanceTo(const CPoint& p) const;
    // The nearest point of the unbounded walls, end planes or end arcs (at the point's height) and
    // the direction from the mid-plane, end plane or arc axis towards the point, invalid for a point
    // on it; false while the slot's vectors give no foot.
    bool ClosestPoint(const CPoint& p, CPoint& outline, CUnitVector& normal) const;
    // Whether some point lies nearest each of the two walls and the two ends (a tie counts to an
    // end, a point on a middle plane to the minus side).
    bool HasPointsOnAllSides(const std::vector<CPoint>& points) const;
    CClosedSlot Transform(const CTransform& t) const;
    CClosedSlot InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }
};

// Two parallel walls about a centre plane.
class COpenSlot
{
public:
    COpenSlot() = default;
    COpenSlot(const CPlane& plane, double width) : m_plane(plane), m_width(width) {}
    virtual ~COpenSlot() = default;
    COpenSlot(const COpenSlot&) = default;
    COpenSlot& operator=(const COpenSlot&) = default;

    CPlane GetPlane() const { return m_plane; }
    double GetWidth() const { return m_width; }
    double GetPointX() const { return m_plane.GetPointX(); }
    double GetPointY() const { return m_plane.GetPointY(); }
    double GetPointZ() const { return m_plane.GetPointZ(); }
    double GetNormalX() const { return m_plane.GetNormalX(); }
    double GetNormalY() const { return m_plane.GetNormalY(); }
    double GetNormalZ() const { return m_plane.GetNormalZ(); }
    bool IsValid() const { return m_plane.IsValid() && m_width > 0.0; }
    COpenSlot Transform(const CTransform& t) const { return COpenSlot(m_plane.Transform(t), m_width); }
    COpenSlot InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    CPlane m_plane;
    double m_width = 0.0;
};

// A U-shaped groove in the plane of its normal: walls width/2 either side of the centre plane (its
// normal: normal x length axis) and a round (shape 0) or square (shape 1) closed end length/2 from the centre
// along `lengthAxis`; the open side lies opposite.
class CNotch : public CSlotShape
{
public:
    using CSlotShape::CSlotShape;

    double DistanceTo(const CPoint& p) const;
    // The nearest point of the unbounded walls or closed end, or of the end arc, at the point's height
    // along the normal, and the direction from the middle line, end line or arc axis towards the point
    // (invalid for a point on it); false only when no foot can be found (without a width direction
    // the square end has none, and the walls none without a length axis).
    bool ClosestPoint(const CPoint& p, CPoint& surface, CUnitVector& normal) const;
    // Whether points lie nearest the closed end and each wall; the open end needs none.
    bool HasPointsOnAllSides(const std::vector<CPoint>& points) const;
    CNotch Transform(const CTransform& t) const;
    CNotch InverseTransform(const CTransform& t) const { return Transform(t.GetInverse()); }

private:
    bool ClosestPointWithoutPlane(const CPoint& p, CPoint& surface, CUnitVector& normal) const;
};

} // namespace GDTAnalysis
