#pragma once

#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// Fits that rest on the outermost points along a reference direction v, as datum simulators do.
class CHighPoint : public CStatistics
{
public:
    CHighPoint() = default;

    bool FitPoint(const Points& points, const CVector& v, CPoint& point);
    bool FitLine(const Points& points, const CVector& v, CLine& line, bool keepDirection);
    bool FitPlane(const Points& points, const CVector& v, CPlane& plane, CVector& direction, bool keepNormal);
    bool FitPlane(const Points& points, const CVector& v, CPlane& plane, bool keepNormal);

private:
    void FillDistances(const Points& points, const CLine& line);
};

// The largest height of a point above the plane turned to face v; index gets that point.
double MaxHeightAbovePlane(const CVector& v, const CPlane& plane, const Points& points, int& index);
// Whether P lies in triangle ABC seen along n; area gets the area of ABC.
bool PointInTriangle(const CPoint& p, const CVector& n, const CPoint& a, const CPoint& b, const CPoint& c,
                     double& area);
double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3);

} // namespace GDTAnalysis
