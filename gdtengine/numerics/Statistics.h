#pragma once

#include "gdtengine/model/Shapes.h"

#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

class CClosedSlot;
class CEllipse;
class CNotch;
class COpenSlot;
class CTorus;

using Points = std::vector<CPoint>;

// How well a fitted geometry matches its points, and the fits that fill it.
// The second to fourth moments are taken about zero, as stored files and reports read them.
class CStatistics
{
public:
    CStatistics() = default;
    virtual ~CStatistics() = default;
    CStatistics(const CStatistics&) = default;
    CStatistics& operator=(const CStatistics&) = default;

    // Fills every figure from the residuals of a fit of p parameters; an empty list changes nothing.
    void ComputeStatistics(const std::vector<double>& residuals, int p);

    int GetCount() const { return m_count; }
    double GetMean() const { return m_mean; }
    double GetStandardDeviation() const { return m_standardDeviation; }
    double GetVariance() const { return m_variance; }
    double GetSkewness() const { return m_skewness; }
    double GetKurtosis() const { return m_kurtosis; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    double GetRange() const { return m_range; }

    // Least-squares fits of lines, planes and circles.
    bool FitPlaneAndDirection(const Points& points, CPlane& plane, CVector& direction, bool keepPoint,
                              bool keepNormal);
    bool FitPlane(const Points& points, CPlane& plane, bool keepPoint, bool keepNormal);
    bool FitLine(const Points& points, CLine& line, bool keepPoint, bool keepDirection);
    bool FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre);

    // Least-squares fits of points, spheres, cylinders and cones.
    bool FitPoint(const Points& points, CPoint& point);
    bool FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre);
    bool FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder, bool keepRadius,
                     bool keepAxis);
    // Without a start: tries the principal directions of the points as axes.
    bool FitCylinder(const Points& points, CCylinder& cylinder);
    bool FitCone(const Points& points, const CCone& start, CCone& cone, bool keepAngle, bool keepAxis,
                 bool keepVertex);
    bool FitCone(const Points& points, CCone& cone);

    // Least-squares fits through the Gauss-Newton solver.
    bool FitEllipse(const Points& points, CEllipse& ellipse);
    bool FitTorus(const Points& points, const CTorus& start, CTorus& torus);
    // The transform that maps the moving points back onto the targets.
    bool FitPointToPoint(const Points& moving, const Points& targets, CTransform& transform);

    // Least-squares fits of slots and notches.
    bool FitOpenSlot(const Points& points, const CVector& normal, COpenSlot& slot);
    bool FitOpenSlot(const Points& points, const CVector& normal, COpenSlot& slot, const CVector& unused);
    bool FitOpenSlot2D(const Points& points, const CVector& normal, COpenSlot& slot);
    bool FitClosedSlot(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitClosedSlot3D(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitNotch(const Points& points, const CNotch& start, CNotch& notch);

protected:
    // Count = number of points, every other figure 0.
    void Reset(std::size_t count);
    // Every figure but count and mean becomes 0.
    void ClearSpread();
    // Fits of distances report their largest distance as the range.
    void SetRange(double range) { m_range = range; }

private:
    int m_count = 0;
    double m_mean = 0.0;
    double m_standardDeviation = 0.0;
    double m_variance = 0.0;
    double m_skewness = 0.0;
    double m_kurtosis = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_range = 0.0;
};

class CLeastSquares : public CStatistics
{
public:
    CLeastSquares() = default;
};

// Centroid of the points; the origin for an empty list.
CPoint Centroid(const Points& points);

// A start cone on the trial cone's vertex and axis, through the points of least and greatest height.
void EstimateConeFromAxis(const Points& points, const CCone& trial, CCone& cone);

} // namespace GDTAnalysis
