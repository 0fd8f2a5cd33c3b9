#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/LineDistanceScan.h"
#include "gdtengine/numerics/ObjectiveFunction.h"
#include "gdtengine/numerics/PackedPoints.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/numerics/Torus.h"

#include <optional>

namespace GDTAnalysis
{

// Two unit vectors across d and across each other, u from d's perpendicular.
struct CrossPair {
    explicit CrossPair(const CVector& d);
    // The direction (u + α·d) × (v + β·d): d itself at zero tilts.
    CVector Tilted(double alpha, double beta) const;
    CVector d, u, v;
};

// The direction (u1 + α·n) × (u2 + β·n): n itself at zero tilts.
CVector TiltedAcross(const CVector& u1, const CVector& u2, const CVector& n, double alpha, double beta);

// Twice the largest distance of the points from an axis moved and tilted from the start.
class CStraightnessAxisObjectiveFunction : public CObjectiveFunction
{
public:
    CStraightnessAxisObjectiveFunction(const Points& points, const CPoint& start, const CVector& direction,
                                       int keepPoint, int keepDirection);
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CLine GetLine(const std::vector<double>& p) const { return Line(p.data()); }

private:
    CStraightnessAxisObjectiveFunction(const CrossPair& frame, const Points& points, const CPoint& start,
                                       int keepPoint, int keepDirection);
    CLine Line(const double* p) const;
    CVector m_u1, m_u2;
    LineDistanceScan m_scan;
    CPoint m_start;
    CVector m_n;
    bool m_keepPoint, m_keepDirection;
};

// The spread of the points across a line tilted towards the zone direction: the straightness
// of line elements, or of a median line between two planes.
class CStraightnessObjectiveFunction : public CObjectiveFunction
{
public:
    CStraightnessObjectiveFunction(const Points& points, const CVector& lineDirection, const CVector& zoneDirection)
        : m_line(CUnitVector(lineDirection)), m_zone(CUnitVector(zoneDirection)), m_heights(points)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    // The zone's centre line, in the plane across the zone through the first point.
    CLine GetLine(const std::vector<double>& p) const;

private:
    CUnitVector Across(const CVector& tilted) const;
    CVector m_line;
    CVector m_zone;
    HeightScan m_heights;
};

// The spread of the points along a tilted normal.
class CFlatnessObjectiveFunction : public CObjectiveFunction
{
public:
    CFlatnessObjectiveFunction(const Points& points, const CVector& normal)
        : CFlatnessObjectiveFunction(CrossPair(normal), points)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CPlane GetPlane(const std::vector<double>& p) const;

private:
    CFlatnessObjectiveFunction(const CrossPair& frame, const Points& points)
        : m_u1(frame.u), m_u2(frame.v), m_n(frame.d), m_heights(points)
    {
    }
    CVector m_u1, m_u2, m_n;
    HeightScan m_heights;
};

// The spread of the points' distances from a moved centre.
class CSphereMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CSphereMinimumSeparationObjectiveFunction(const Points& points, const CPoint& centre)
        : m_points(points), m_start(centre)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CSphere GetSphere(const std::vector<double>& p) const;

private:
    PackedPoints m_points;
    CPoint m_start;
};

// The spread of the points' distances from a moved and tilted axis.
class CCylindricityObjectiveFunction : public CObjectiveFunction
{
public:
    CCylindricityObjectiveFunction(const Points& points, const CPoint& axisPoint, const CVector& axis, int keepAxis)
        : CCylindricityObjectiveFunction(CrossPair(axis), points, axisPoint, keepAxis)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CCylinder GetCylinder(const std::vector<double>& p) const;

private:
    CCylindricityObjectiveFunction(const CrossPair& frame, const Points& points, const CPoint& axisPoint, int keepAxis)
        : m_u1(frame.u), m_u2(frame.v), m_scan(points), m_start(axisPoint), m_n(frame.d), m_keepAxis(keepAxis)
    {
    }
    CLine Axis(const double* p) const;
    CVector m_u1, m_u2;
    LineDistanceScan m_scan;
    CPoint m_start;
    CVector m_n;
    int m_keepAxis;
};

// The spread of the points' signed distances from a moved, opened and tilted cone.
class CConeMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CConeMinimumSeparationObjectiveFunction(const Points& points, const CPoint& vertex, const CVector& axis,
                                            double angle, bool keepAngle, bool keepAxis, bool keepVertex);
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CCone GetCone(const std::vector<double>& p) const { return Cone(p.data()); }

private:
    CConeMinimumSeparationObjectiveFunction(const CrossPair& frame, const Points& points, const CPoint& vertex,
                                            const CVector& axis, double angle, bool keepAngle, bool keepAxis,
                                            bool keepVertex);
    CCone Cone(const double* p) const;
    CVector m_u, m_w;
    PackedPoints m_points;
    CPoint m_vertex;
    CVector m_axis;
    double m_angle;
    bool m_keepAngle, m_keepAxis, m_keepVertex;
};

// The spread of in-plane distances from a centre moved within the circle's plane.
class CCircularityObjectiveFunction : public CObjectiveFunction
{
public:
    CCircularityObjectiveFunction(const Points& points, const CCircle& start)
        : CCircularityObjectiveFunction(CrossPair(start.GetNormal()), points, start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CCircle GetCircle(const std::vector<double>& p) const;
    // The parameters of the narrowest annulus reached from the one at `p`, exact from the points'
    // contacts; nothing when the points span no circle.
    std::optional<std::vector<double>> Exact(const std::vector<double>& p) const;

private:
    CCircularityObjectiveFunction(const CrossPair& frame, const Points& points, const CCircle& start)
        : m_start(start), m_u1(frame.u), m_u2(frame.v), m_scan(points)
    {
    }
    // The start circle's unit normal, along which every candidate's axis runs.
    CVector Normal() const { return CUnitVector(m_start.GetNormal()); }
    CCircle m_start;
    CVector m_u1, m_u2;
    LineDistanceScan m_scan;
};

// Closed slot in its local frame: centre offsets, in-plane turn, length and width increments.
class CClosedSlotMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CClosedSlotMinimumSeparationObjectiveFunction(const Points& points, const CClosedSlot& start)
        : m_points(points), m_start(start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CClosedSlot GetClosedSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    CClosedSlot Slot(const double* p) const;
    PackedPoints m_points;
    CClosedSlot m_start;
};

// As in the plane, with two tilts of the slot's normal: towards its length axis and across it.
class CClosedSlot3DMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CClosedSlot3DMinimumSeparationObjectiveFunction(const Points& points, const CClosedSlot& start)
        : m_points(points), m_start(start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CClosedSlot GetClosedSlot(const std::vector<double>& p) const { return Slot(p.data()); }

private:
    CClosedSlot Slot(const double* p) const;
    PackedPoints m_points;
    CClosedSlot m_start;
};

class CEllipseMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CEllipseMinimumSeparationObjectiveFunction(const Points& points, const CEllipse& start)
        : m_points(points), m_start(start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CEllipse GetEllipse(const std::vector<double>& p) const { return Ellipse(p.data()); }

private:
    CEllipse Ellipse(const double* p) const;
    PackedPoints m_points;
    CEllipse m_start;
};

class CTorusMinimumSeparationObjectiveFunction : public CObjectiveFunction
{
public:
    CTorusMinimumSeparationObjectiveFunction(const Points& points, const CTorus& start)
        : m_points(points), m_start(start)
    {
    }
    double Evaluate(const double* p) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CTorus GetTorus(const std::vector<double>& p) const { return Torus(p.data()); }

private:
    CTorus Torus(const double* p) const;
    PackedPoints m_points;
    CTorus m_start;
};

} // namespace GDTAnalysis
