#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/ObjectiveFunction.h"
#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The objectives of the smallest enclosing (Inscribed false) and the largest empty (Inscribed true)
// shapes: one minimises the largest distance, the other maximises the smallest.
enum class Extreme { Circumscribed, Inscribed };

template <Extreme kind>
class CSphereExtremeObjective : public CObjectiveFunction
{
public:
    // Searches from `centre`; the centre may stray no farther than `radius` from `anchor`.
    CSphereExtremeObjective(const Points& points, const CPoint& centre, const CPoint& anchor, double radius)
        : m_points(points), m_start(centre), m_anchor(anchor), m_radius(radius)
    {
    }
    double Evaluate(const double* p) override;
    int Initialise(std::vector<int>& kinds) override;
    CSphere GetSphere(const std::vector<double>& p) const;

private:
    Points m_points;
    CPoint m_start, m_anchor;
    double m_radius;
};

template <Extreme kind>
class CCylinderExtremeObjective : public CObjectiveFunction
{
public:
    CCylinderExtremeObjective(const Points& points, const CPoint& top, const CPoint& bottom, double radius,
                              bool keepAxis);
    double Evaluate(const double* p) override;
    int Initialise(std::vector<int>& kinds) override;
    CCylinder GetCylinder(const std::vector<double>& p) const;

private:
    CLine Axis(const double* p) const;
    Points m_points;
    CPoint m_top, m_bottom;
    CVector m_u, m_v;
    double m_radius;
    bool m_keepAxis;
};

// Open slot between side A (above the centre plane) and side B, in a frame whose z is the slot normal;
// the planar form turns the normal about the local z by one parameter.
template <Extreme kind>
class COpenSlotExtremeObjective : public CObjectiveFunction
{
public:
    COpenSlotExtremeObjective(const Points& sideA, const Points& sideB, const COpenSlot& start, bool planar)
        : m_sideA(sideA), m_sideB(sideB), m_start(start), m_planar(planar)
    {
    }
    double Evaluate(const double* p) override;
    int Initialise(std::vector<int>& kinds) override;
    COpenSlot GetOpenSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    COpenSlot Slot(const double* p) const;
    Points m_sideA, m_sideB;
    COpenSlot m_start;
    bool m_planar;
};

// Closed slot in its local frame: centre offsets and an in-plane turn; the spatial form declares two
// further rotations that keep the normal.
template <Extreme kind>
class CClosedSlotExtremeObjective : public CObjectiveFunction
{
public:
    CClosedSlotExtremeObjective(const Points& points, const CClosedSlot& start, bool spatial);
    double Evaluate(const double* p) override;
    int Initialise(std::vector<int>& kinds) override;
    CClosedSlot GetClosedSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    CClosedSlot Slot(const double* p) const;
    Points m_points;
    std::vector<int> m_sides; // 0 +end, 1 -end, 2 +wall, 3 -wall
    CClosedSlot m_start;
    bool m_spatial;
};

// Ellipse in its local frame: centre offsets, in-plane turn and an eccentricity increment.
template <Extreme kind>
class CEllipseExtremeObjective : public CObjectiveFunction
{
public:
    CEllipseExtremeObjective(const Points& points, const CEllipse& start) : m_points(points), m_start(start) {}
    double Evaluate(const double* p) override;
    int Initialise(std::vector<int>& kinds) override;
    CEllipse GetEllipse(const std::vector<double>& p) const { return Ellipse(p.data()); }

private:
    CEllipse Ellipse(const double* p) const;
    Points m_points;
    CEllipse m_start;
};

using CSphereMinCircumscribeObjectiveFunc = CSphereExtremeObjective<Extreme::Circumscribed>;
using CSphereMaxInscribeObjectiveFunc = CSphereExtremeObjective<Extreme::Inscribed>;
using CCylinderMinCircumscribeObjectiveFunc = CCylinderExtremeObjective<Extreme::Circumscribed>;
using CCylinderMaxInscribeObjectiveFunc = CCylinderExtremeObjective<Extreme::Inscribed>;
using COpenSlotMinCircumscribeObjectiveFunction = COpenSlotExtremeObjective<Extreme::Circumscribed>;
using COpenSlotMaxInscribeObjectiveFunction = COpenSlotExtremeObjective<Extreme::Inscribed>;
using CClosedSlotMinCircumscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Circumscribed>;
using CClosedSlotMaxInscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Inscribed>;
using CEllipseMinCircumscribeObjectiveFunction = CEllipseExtremeObjective<Extreme::Circumscribed>;
using CEllipseMaxInscribeObjectiveFunction = CEllipseExtremeObjective<Extreme::Inscribed>;

} // namespace GDTAnalysis
