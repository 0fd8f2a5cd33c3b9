#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/Shapes.h"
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
    // The centre may stray no farther than `limit` from `centre` without cost.
    CSphereExtremeObjective(const Points& points, const CPoint& centre, double limit)
        : m_points(points), m_centre(centre), m_limit(limit)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CSphere GetSphere(const std::vector<double>& p) const;

private:
    Points m_points;
    CPoint m_centre;
    double m_limit;
};

template <Extreme kind>
class CCylinderExtremeObjective : public CObjectiveFunction
{
public:
    CCylinderExtremeObjective(const Points& points, const CPoint& top, const CPoint& bottom, double radius,
                              bool keepAxis);
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CCylinder GetCylinder(const std::vector<double>& p) const;

private:
    CLine Axis(const double* p) const;
    CUnitVector m_u, m_v;
    Points m_points;
    CPoint m_top, m_bottom;
    double m_radius;
    bool m_keepAxis;
};

// Open slot between side A (above the centre plane) and side B, in a frame whose z is the slot normal;
// the planar form tilts the normal along the local x by one parameter.
template <Extreme kind, bool planar>
class COpenSlotExtremeObjective : public CObjectiveFunction
{
public:
    COpenSlotExtremeObjective(const Points& sideA, const Points& sideB, const COpenSlot& start)
        : m_sideA(sideA), m_sideB(sideB), m_start(start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    COpenSlot GetOpenSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    COpenSlot Slot(const double* p) const;
    Points m_sideA, m_sideB;
    COpenSlot m_start;
};

// Closed slot in its local frame: centre offsets and a length-axis offset; the spatial form declares
// two further parameters that the slot does not read.
template <Extreme kind, bool spatial>
class CClosedSlotExtremeObjective : public CObjectiveFunction
{
public:
    CClosedSlotExtremeObjective(const Points& points, const CClosedSlot& start);
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CClosedSlot GetClosedSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    CClosedSlot Slot(const double* p) const;
    CClosedSlot m_start;
    Points m_positiveEnd, m_negativeEnd, m_positiveSide, m_negativeSide;
};

// Ellipse in its local frame: centre offsets, a major-axis offset and an eccentricity increment.
template <Extreme kind>
class CEllipseExtremeObjective : public CObjectiveFunction
{
public:
    CEllipseExtremeObjective(const Points& points, const CEllipse& start) : m_points(points), m_start(start) {}
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CEllipse GetEllipse(const std::vector<double>& p) const { return Ellipse(p.data()); }

private:
    CEllipse Ellipse(const double* p) const;
    Points m_points;
    CEllipse m_start;
};

// Circle about an axis line along the normal: two offsets of the centre across the normal; the
// centre may stray no farther than `limit` from its start without cost.
template <Extreme kind>
class CCircleExtremeObjective : public CObjectiveFunction
{
public:
    CCircleExtremeObjective(const Points& points, const CPoint& centre, const CVector& normal, double limit);
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CCircle GetCircle(const std::vector<double>& p) const;

private:
    CPoint Centre(const double* p) const;
    // The largest (circumscribed) or smallest (inscribed) distance of a point from the axis line.
    double Radius(const CPoint& centre) const;
    CUnitVector m_u1, m_u2;
    Points m_points;
    CPoint m_centre;
    CUnitVector m_normal;
    double m_limit;
};

using CSphereMinCircumscribeObjectiveFunc = CSphereExtremeObjective<Extreme::Circumscribed>;
using CSphereMaxInscribeObjectiveFunc = CSphereExtremeObjective<Extreme::Inscribed>;
using CCircleMinCircumscribeObjectiveFunc = CCircleExtremeObjective<Extreme::Circumscribed>;
using CCircleMaxInscribeObjectiveFunc = CCircleExtremeObjective<Extreme::Inscribed>;
using CCylinderMinCircumscribeObjectiveFunc = CCylinderExtremeObjective<Extreme::Circumscribed>;
using CCylinderMaxInscribeObjectiveFunc = CCylinderExtremeObjective<Extreme::Inscribed>;
using COpenSlotMinCircumscribeObjectiveFunction = COpenSlotExtremeObjective<Extreme::Circumscribed, false>;
using COpenSlotMaxInscribeObjectiveFunction = COpenSlotExtremeObjective<Extreme::Inscribed, false>;
using COpenSlotMinCircumscribe2dObjectiveFunction = COpenSlotExtremeObjective<Extreme::Circumscribed, true>;
using COpenSlotMaxInscribe2dObjectiveFunction = COpenSlotExtremeObjective<Extreme::Inscribed, true>;
using CClosedSlotMinCircumscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Circumscribed, false>;
using CClosedSlotMaxInscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Inscribed, false>;
using CClosedSlot3DMinCircumscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Circumscribed, true>;
using CClosedSlot3DMaxInscribeObjectiveFunction = CClosedSlotExtremeObjective<Extreme::Inscribed, true>;
using CEllipseMinCircumscribeObjectiveFunction = CEllipseExtremeObjective<Extreme::Circumscribed>;
using CEllipseMaxInscribeObjectiveFunction = CEllipseExtremeObjective<Extreme::Inscribed>;

} // namespace GDTAnalysis
