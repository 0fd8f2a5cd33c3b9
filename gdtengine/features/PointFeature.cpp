#include "gdtengine/features/PointFeature.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/Convergence.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/InterfaceIds.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int MaxCompensationRounds = 100;

bool Near(const CPoint& a, const CPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) < ConvergedWithin && std::fabs(a.GetY() - b.GetY()) < ConvergedWithin &&
           std::fabs(a.GetZ() - b.GetZ()) < ConvergedWithin;
}
} // namespace

bool IGDTSimplePoint::SetActualVector(const CUnitVector& vector)
{
    m_actualVector = vector;
    SetSolved(vector.IsValid());
    return vector.IsValid();
}

bool CGDTPoint::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::SimplePoint:
    case GDTIds::PointType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::DatumPoint:
        *out = static_cast<ISupportDatumPoint*>(this);
        return true;
    case GDTIds::PointReducible:
        *out = static_cast<ISupportPointReducible*>(this);
        return true;
    case CPointDatumSupport::Id:
        return AnswerWith<CPointDatumSupport>(*this, out);
    case CPointPositionSupport::Id:
        return AnswerWith<CPointPositionSupport>(*this, out);
    case CPointCompositePositionSupport::Id:
        return AnswerWith<CPointCompositePositionSupport>(*this, out);
    case CPointConcentricitySupport::Id:
        return AnswerWith<CPointConcentricitySupport>(*this, out);
    case CPointSymmetrySupport::Id:
        return AnswerWith<CPointSymmetrySupport>(*this, out);
    case CLineProfileSupport<CGDTPoint>::Id:
        return AnswerWith<CLineProfileSupport<CGDTPoint>>(*this, out);
    case CPointSurfaceProfileSupport::Id:
        return AnswerWith<CPointSurfaceProfileSupport>(*this, out);
    case CCompositeLineProfileSupport<CGDTPoint>::Id:
        return AnswerWith<CCompositeLineProfileSupport<CGDTPoint>>(*this, out);
    case CPointCompositeProfileSupport::Id:
        return AnswerWith<CPointCompositeProfileSupport>(*this, out);
    case CCorTolSupport<CGDTPoint>::Id:
        return AnswerWith<CCorTolSupport<CGDTPoint>>(*this, out);
    case CDistanceBetweenSupport<CGDTPoint>::Id:
        return AnswerWith<CDistanceBetweenSupport<CGDTPoint>>(*this, out);
    case GDTIds::DistanceBetweenOrigin:
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTPoint>>(*this, out);
    default:
        return false;
    }
}

int CGDTPoint::GetTypeId()
{
    return GDTIds::PointType;
}

bool CGDTPoint::Reset()
{
    SetActualPoint(CPoint());
    SetActualVector(CUnitVector());
    SetPointModeUsed(0);
    SetFitKind(0);
    SetComparisonPoints({});
    ClearSpread();
    return true;
}

bool CGDTPoint::ComputeActualPoint(const std::vector<CPoint>& points, int mode, CPoint& result, int& fitKind)
{
    CStatistics centroid;
    fitKind = centroid.FitPoint(points, result) ? PointFit : 0;
    if (fitKind != PointFit)
        result = CPoint();
    const CVector n = GetNominalVector();
    if (mode == HighestPointMode && GetNominalVector().IsValid() && !points.empty()) {
        double highest = n.Dot(CVector(result, points.front()));
        for (const CPoint& p : points)
            highest = std::max(highest, n.Dot(CVector(result, p)));
        result = result + n * highest;
    }
    return true;
}

bool CGDTPoint::SetNominalSides(std::vector<CCompPt>& points)
{
    if (!GetNominalVector().IsValid())
        return false;
    for (CCompPt& p : points) {
        p.SetPoint2(IGDTSimplePoint::GetNominalPoint());
        p.SetNormal2(GetNominalVector());
    }
    return true;
}

void CGDTPoint::RecordDistances(const std::vector<CPoint>& points, const CPoint& centre)
{
    std::vector<double> distances;
    for (const CPoint& p : points)
        distances.push_back(p.DistanceTo(centre));
    ComputeStatistics(distances, 1);
    SetRange(distances.empty() ? 0.0 : *std::max_element(distances.begin(), distances.end()));
}

bool CGDTPoint::BuildComparisonPoints()
{
    const std::vector<CProbePoint> probes = GetProbePoints();
    std::vector<CCompPt> comparison;
    std::vector<CPoint> compensated;
    for (const CProbePoint& probe : probes) {
        const CUnitVector u(probe.GetActualNormal());
        compensated.push_back(probe.GetActualPoint() + CVector(u) * -probe.GetProbeRadius());
        comparison.emplace_back(probe.GetActualPoint(), u, probe.GetActualPoint(), u);
    }
    SetNominalSides(comparison);
    int fitKind = 0;
    CPoint centre;
    ComputeActualPoint(compensated, 0, centre, fitKind);
    if (fitKind == PointFit) {
        const CUnitVector n = GetNominalVector();
        for (int round = 0; round < MaxCompensationRounds; ++round) {
            compensated.clear();
            for (const CProbePoint& probe : probes)
                compensated.push_back(probe.GetActualPoint() + CVector(n) * -probe.GetProbeRadius());
            CPoint next;
            ComputeActualPoint(compensated, 0, next, fitKind);
            const bool converged = Near(next, centre);
            centre = next;
            if (converged)
                break;
        }
        comparison.clear();
        for (const CPoint& q : compensated)
            comparison.emplace_back(q, n, q, n);
        SetNominalSides(comparison);
        SetActualPoint(centre);
        SetActualVector(n);
        SetFitKind(PointFit);
        RecordDistances(compensated, centre);
        SetPointModeUsed(0);
    }
    SetComparisonPoints(comparison);
    return true;
}

bool CGDTPoint::Solve()
{
    GetErrorList()->clear();
    SetSolved(false);
    if (GetComparisonPoints().empty())
        BuildComparisonPoints();
    const std::vector<CPoint> measured = MeasuredPoints(GetComparisonPoints());
    if (measured.empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPoints, GetName());
        return false;
    }
    int fitKind = 0;
    CPoint centre;
    ComputeActualPoint(measured, GetPointMode(), centre, fitKind);
    SetActualPoint(centre);
    SetActualVector(GetNominalVector());
    SetFitKind(fitKind);
    SetPointModeUsed(GetPointMode());
    SetSolved(true);
    RecordDistances(measured, centre);
    return true;
}

bool CGDTPoint::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    if (actual ? !GetActualVector().IsValid() : !GetNominalVector().IsValid()) {
        GetErrorList()->emplace_back(actual ? ErrorCodes::FeatureNotEvaluated : ErrorCodes::NoNominalDefinition,
                                     GetName());
        return false;
    }
    out.push_back(actual ? IGDTSimplePoint::GetActualPoint() : IGDTSimplePoint::GetNominalPoint());
    return true;
}

bool CGDTPoint::GetNominalPoint(CPoint& point, CUnitVector& direction)
{
    if (!GetNominalVector().IsValid())
        return false;
    point = IGDTSimplePoint::GetNominalPoint();
    direction = GetNominalVector();
    return true;
}

bool CGDTPoint::GetActualPoint(CPoint& point, CUnitVector& direction)
{
    if (!GetActualVector().IsValid())
        return false;
    point = IGDTSimplePoint::GetActualPoint();
    direction = GetActualVector();
    return true;
}
} // namespace GDTAnalysis
