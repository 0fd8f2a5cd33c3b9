/*
 * Projects measured points radially onto a round nominal and stores the result as side 2 of each
 * comparison point, leaving side 1 as it is. With an actual axis, each point first passes through
 * a pair of frames that take out that axis' offset and tilt.
 */
#include "gdtengine/features/RadialNominalSides.h"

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
        // Deriving xa from yn keeps both frames turned alike about their axes: with equal axis
        // directions xa equals xn, so the mapping adds no spin.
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
        const CUnitVector d(foot.front(), q);
        cp.SetPoint2(foot.front() + d * radius);
        cp.SetNormal2(internal ? CVector(d * -1.0) : CVector(d));
    }
}
} // namespace GDTAnalysis
