#pragma once
// A B-spline curve of the geometry kernel, in its owner's coordinates. Implemented on Open CASCADE;
// its headers stay in the kernel's .cpp files.
#include "kernel/IwTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
struct CurveData;
}

class IwBSplineCurve
{
public:
    IwBSplineCurve();
    ~IwBSplineCurve();
    // A deep copy with its own geometry.
    IwBSplineCurve(const IwBSplineCurve& other);
    IwBSplineCurve& operator=(const IwBSplineCurve&) = delete;

    // The straight segment from a to b, as a degree-1 curve over [0, 1].
    static std::unique_ptr<IwBSplineCurve> CreateLineSegment(const IwVector3d& a, const IwVector3d& b);
    // The exact (rational) arc about the centre from the X axis towards the Y axis over the sweep in
    // degrees (0 < sweep <= 360); empty for a radius or sweep out of range or axes that are not a frame.
    static std::unique_ptr<IwBSplineCurve> CreateArc(const IwVector3d& centre, const IwVector3d& xAxis,
                                                     const IwVector3d& yAxis, double radius, double sweep);
    // The cubic curve through the points in order, parametrised by chord length; empty for fewer than
    // four points or when two neighbours lie within the tolerance of each other.
    static std::unique_ptr<IwBSplineCurve> CreateInterpolating(const std::vector<IwVector3d>& points, double tolerance);
    // As above, leaving the first point and reaching the last with the given first derivatives, in
    // the chord-length parameters of the plain interpolation.
    static std::unique_ptr<IwBSplineCurve> CreateInterpolating(const std::vector<IwVector3d>& points, double tolerance,
                                                               const IwVector3d& startDerivative,
                                                               const IwVector3d& endDerivative);
    // The cubic curve of controlPoints control points (4 up to the number of points) nearest the
    // points in order by least squares, through the first and the last, over [0, 1] by chord length;
    // with the two end derivatives given, it leaves and reaches the ends with them. Empty for a count
    // out of range, neighbours within the tolerance of each other or a fit without a solution.
    static std::unique_ptr<IwBSplineCurve> CreateApproximating(const std::vector<IwVector3d>& points, int controlPoints,
                                                               double tolerance,
                                                               const IwVector3d* startDerivative = nullptr,
                                                               const IwVector3d* endDerivative = nullptr);
    // One curve running through the pieces in order, each beginning within the tolerance of where the
    // one before ends; empty when there are none or a piece cannot be joined.
    static std::unique_ptr<IwBSplineCurve> Join(const std::vector<const IwBSplineCurve*>& pieces, double tolerance);

    // The curve from its full description: degree, control points, every distinct or repeated knot
    // with its multiplicity (equal neighbouring knots are merged), weights (empty: non-rational) and
    // the parameter range, which may trim the knots' range. Only dimension 3 is made; the form and
    // knot type tags are not needed by this kernel. An error, result empty, when the description
    // does not make a curve.
    static IwStatus CreateCanonical(int dimension, int degree, const std::vector<IwVector3d>& points,
                                    const std::vector<int>& multiplicities, const std::vector<double>& knots,
                                    const std::vector<double>& weights, double rangeStart, double rangeEnd,
                                    std::unique_ptr<IwBSplineCurve>& result);
    // The curve's description: distinct knots with their multiplicities, and the weights (empty for
    // a non-rational curve). False for an empty curve.
    bool GetCanonical(int& degree, std::vector<IwVector3d>& points, std::vector<int>& multiplicities,
                      std::vector<double>& knots, std::vector<double>& weights) const;
    // Distinct knots.
    int GetNaturalKnotCount() const;
    bool IsRational() const;
    // The box of the part of the curve over [first, last].
    IwExtent3d CalculateBoundingBox(double first, double last) const;
    // Mirrors the curve across the XY plane of the placement.
    void Mirror(const IwAxis2Placement& plane);

    bool IsEmpty() const;
    int GetDegree() const;
    int GetControlPointCount() const;
    // The parameter range; [0, 0] for an empty curve.
    void GetNaturalInterval(double& first, double& last) const;
    IwVector3d EvaluatePoint(double t) const;
    // The first derivative at t; zero for an empty curve.
    IwVector3d EvaluateDerivative(double t) const;
    // The arc length over [first, last] to the tolerance; 0 for an empty curve or a failed measure.
    double GetLength(double first, double last, double tolerance) const;
    // The length over the whole parameter range.
    double GetLength(double tolerance) const;
    // The point at an arc length from the curve's start, as on the curve taken by arc length (a
    // length past the end gives the end); an error when the curve is empty or the length negative.
    IwStatus EvaluateAtArcLength(double length, double tolerance, IwVector3d& point) const;
    // Whether the curve ends where it begins over [first, last], within the tolerance.
    bool IsClosed(double first, double last, double tolerance) const;
    // Whether the curve is the straight segment between its end points within the tolerance: every
    // control point (and so the curve) lies that near the line through them, and at samples evenly
    // spaced parameters it lies between them. start and end are the curve's end points.
    bool IsLine(int samples, double tolerance, IwVector3d& start, IwVector3d& end) const;
    // Control point index (from 0) and its weight (1 on a non-rational curve).
    void GetControlPoint(int index, IwVector3d& point, double& weight) const;
    void SetControlPoint(int index, const IwVector3d& point, double weight);
    // Runs the curve the other way: it begins where it ended.
    void Reverse();
    // Replaces the curve by one through the same points within the tolerance whose parameter is the
    // arc length from its start, over [0, length]; an error (curve unchanged) when empty or the
    // kernel cannot approximate it (kernel/IwBSplineArcLength.cpp).
    IwStatus ReparametrizeWithArcLength(double tolerance);

    IwExtent3d CalculateBoundingBox() const;
    // Moves the curve from the placement's local axes into its frame, scaled first by scale.
    void Transform(const IwAxis2Placement& placement, double scale = 1.0);
    // Points along the curve within the chordal deviation and the angle between segments.
    std::vector<IwVector3d> Tessellate(double chordal, double angleDegrees) const;
    // The point of the curve closest to p and its parameter.
    IwStatus ClosestPoint(const IwVector3d& p, double& t, IwVector3d& foot) const;
    // The closest approach of the two curves (their ends included): the point of each nearest the
    // other. An error when either curve is empty or the solve finds nothing.
    IwStatus ClosestPoints(const IwBSplineCurve& other, IwVector3d& onThis, IwVector3d& onOther) const;

    // Our stored record of the curve (degree, knots, control points, weights), version-tagged.
    static constexpr int32_t kRecordVersion = 1;
    std::string WriteRecord() const;
    IwStatus ReadRecord(const std::string& record);

    kernel::CurveData& Data() { return *m_data; }
    const kernel::CurveData& Data() const { return *m_data; }

private:
    std::unique_ptr<kernel::CurveData> m_data;
};
