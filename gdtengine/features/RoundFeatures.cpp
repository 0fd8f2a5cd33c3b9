/*
 * Relates points to the axis of a round feature by dropping a foot on it and working along the
 * radial direction from there. One function turns measured points into nominal sides, the other
 * turns probe centres into compensated points.
 */
#include "gdtengine/features/RoundFeatures.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/MeasuredPoints.h"

namespace GDTAnalysis
{

void SetRadialNominalSides(std::vector<CCompPt>& points, const CLine& nominalAxis, double radius,
                           const CLine* actualAxis, bool internal)
{
    bool mapped = false;
    CTransform frameN, frameA;
    if (actualAxis)
    {
        const PointList foot = ProjectPointOnLine(nominalAxis.GetPoint(), *actualAxis);
        if (foot.empty())
            return;
        const CUnitVector an(nominalAxis.GetDirection());
        const CUnitVector xn(an.GetPerpendicular());
        const CUnitVector yn(an.Cross(xn));
        const CUnitVector xa(yn.Cross(actualAxis->GetDirection()));
        const CUnitVector ya(CUnitVector(actualAxis->GetDirection()).Cross(xa));
        frameN = CTransform(nominalAxis.GetPoint(), xn, yn);
        frameA = CTransform(foot.front(), xa, ya);
        mapped = true;
    }
    for (CCompPt& cp : points)
    {
        const CPoint q = mapped ? cp.GetPoint1().InverseTransform(frameA).Transform(frameN) : cp.GetPoint1();
        const PointList foot = ProjectPointOnLine(q, nominalAxis);
        if (foot.empty())
            continue;
        // With radius 10 and the z axis as nominal, q at (3, 4, 2) has its foot at (0, 0, 2) and d
        // (0.6, 0.8, 0), so side 2 lands on (6, 8, 2).
        const CUnitVector d(foot.front(), q);
        cp.SetPoint2(foot.front() + d * radius);
        cp.SetNormal2(internal ? CVector(d * -1.0) : CVector(d));
    }
}

void CompensateAboutAxis(const std::vector<CProbePoint>& probes, const CLine& axis, bool internal,
                         const std::function<CPoint(const CPoint&)>& project, std::vector<CPoint>& compensated,
                         std::vector<CUnitVector>& directions)
{
    compensated.clear();
    directions.clear();
    for (const CProbePoint& probe : probes)
    {
        const PointList foot = ProjectPointOnLine(probe.GetActualPoint(), axis);
        // A skipped probe adds to neither list, so index i in the outputs need not mean probe i.
        if (foot.empty())
            continue;
        CUnitVector d(foot.front(), probe.GetActualPoint());
        if (internal)
            d = CUnitVector(d * -1.0);
        // The step goes against d: a probe radius of 0.5 takes an external centre at distance 10.5
        // in to 10, and an internal one at 9.5 out to 10.
        compensated.push_back(project(probe.GetActualPoint() + d * -probe.GetProbeRadius()));
        directions.push_back(d);
    }
}
} // namespace GDTAnalysis
