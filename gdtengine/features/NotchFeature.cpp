#include "gdtengine/features/NotchFeature.h"

#include "gdtengine/features/ComponentPoints.h"
#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/features/ProbeCompensation.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
constexpr int NotchFittedParameters = 5;
} // namespace

std::vector<IGDTObject*> IGDTNotch::GetComponentFeatures()
{
    std::vector<IGDTObject*> components = IGDTFeature::GetComponentFeatures();
    if (m_reference)
        components.push_back(m_reference);
    if (m_secondReference)
        components.push_back(m_secondReference);
    return components;
}

CNotchSupports::CNotchSupports(CGDTNotch& notch)
    : NotchSupports::Width(notch), NotchSupports::Length(notch), NotchSupports::Datum(notch),
      NotchSupports::Position(notch), NotchSupports::CompositePosition(notch), NotchSupports::Angularity(notch),
      NotchSupports::Perpendicularity(notch), NotchSupports::Parallelism(notch), NotchSupports::Symmetry(notch),
      NotchSupports::LineProfile(notch), NotchSupports::SurfaceProfile(notch), NotchSupports::CompositeLineProfile(
                                                                                   notch),
      NotchSupports::CompositeSurfaceProfile(notch), NotchSupports::CorTol(notch), NotchSupports::Between(notch),
      NotchSupports::Depth(notch), NotchSupports::SurfaceFinish(notch)
{
}

CGDTNotch::CGDTNotch() : CNotchSupports(*this) {}

bool CGDTNotch::QueryInterface(int id, void** out)
{
    using namespace NotchSupports;
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::NotchType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::DatumPlane:
        *out = static_cast<ISupportDatumPlane*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::FeatureOfSize:
        *out = static_cast<IGDTFeatureOfSize*>(this);
        return true;
    case GDTIds::LineReducible:
        *out = static_cast<ISupportLineReducible*>(this);
        return true;
    case GDTIds::PlaneReducible:
        *out = static_cast<ISupportPlaneReducible*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::WidthType):
        *out = static_cast<Width&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LengthType):
        *out = static_cast<Length&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DatumType):
        *out = static_cast<Datum&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = static_cast<Position&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        *out = static_cast<CompositePosition&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LineProfileType):
        *out = static_cast<LineProfile&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        *out = static_cast<SurfaceProfile&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeLineProfileType):
        *out = static_cast<CompositeLineProfile&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType):
        *out = static_cast<CompositeSurfaceProfile&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CorTolType):
        *out = static_cast<CorTol&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::AngularityType):
        *out = static_cast<Angularity&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::PerpendicularityType):
        *out = static_cast<Perpendicularity&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::ParallelismType):
        *out = static_cast<Parallelism&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SymmetryType):
        *out = static_cast<Symmetry&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DepthType):
        *out = static_cast<Depth&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        *out = static_cast<SurfaceFinish&>(*this).AsAnswer();
        return true;
    default:
        return static_cast<Between&>(*this).Answer(id, out);
    }
}

bool CGDTNotch::Reset()
{
    SetActualNotch(CNotch());
    SetAppliedFitMethod(0);
    SetFitStatus(0);
    SetComparisonPoints({});
    ClearSpread();
    SetSolved(false);
    return true;
}

void CGDTNotch::ReleaseObject(IGDTObject* dying)
{
    if (dying && GetReferenceFeature() == dying)
        SetReferenceFeature(nullptr);
    if (dying && GetSecondReferenceFeature() == dying)
        SetSecondReferenceFeature(nullptr);
}

void CGDTNotch::CollectReferences(std::vector<IGDTObject*>& out)
{
    if (GetReferenceFeature())
        out.push_back(GetReferenceFeature());
    if (GetSecondReferenceFeature())
        out.push_back(GetSecondReferenceFeature());
}

std::vector<CPoint> IGDTNotch::MeasuredPoints()
{
    void* out = nullptr;
    if (!QueryInterface(GDTIds::MeasurePoints, &out) || !out)
        return {};
    return MeasuredSide(static_cast<IMeasurePoints*>(out)->GetComparisonPoints());
}

std::vector<double> CGDTNotch::Residuals(const std::vector<CPoint>& points, const CNotch& notch)
{
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(IsInternal() ? -notch.DistanceTo(p) : notch.DistanceTo(p));
    return residuals;
}

bool CGDTNotch::Solve()
{
    GetErrorList()->clear();
    SetSolved(false);
    if (GetComparisonPoints().empty())
        BuildComparisonPoints();
    if (GetComparisonPoints().empty())
        return Refuse(ErrorCodes::InvalidNumberOfPoints, *this);
    const std::vector<CPoint> points = MeasuredPoints();
    CNotch fitted;
    int status = 0;
    if (!FitLeastSquares(points, GetFitMethod(), fitted, status) || !fitted.IsValid())
        return Refuse(ErrorCodes::InvalidPointDistribution, *this);
    SetActualNotch(fitted);
    SetFitStatus(status);
    SetAppliedFitMethod(GetFitMethod());
    SetSolved(true);
    ComputeStatistics(Residuals(points, fitted), NotchFittedParameters);
    return true;
}

bool CGDTNotch::BuildComparisonPoints()
{
    std::vector<CCompPt> contacts;
    for (const CProbePoint& probe : GetProbePoints()) {
        const CUnitVector n(probe.GetActualNormal());
        contacts.emplace_back(probe.GetActualPoint(), n, probe.GetActualPoint(), n);
    }
    UpdateComparisonPoints(contacts);
    const auto fit = [this](const std::vector<CPoint>& points, CNotch& notch, int& status) {
        FitLeastSquares(points, 0, notch, status);
    };
    const auto wall = [](const CNotch& notch, const CPoint& centre, CUnitVector& normal) {
        CPoint foot;
        return notch.ClosestPoint(centre, foot, normal);
    };
    const auto same = [](const CNotch& a, const CNotch& b) {
        return AllConverged({a.GetCenterX() - b.GetCenterX(), a.GetCenterY() - b.GetCenterY(),
                             a.GetCenterZ() - b.GetCenterZ(), a.GetNormalX() - b.GetNormalX(),
                             a.GetNormalY() - b.GetNormalY(), a.GetNormalZ() - b.GetNormalZ(),
                             a.GetWidth() - b.GetWidth(), a.GetLength() - b.GetLength()});
    };
    const auto compensated = CompensateAgainstWalls<CNotch>(GetProbePoints(), IsInternal(), fit, wall, same,
                                                            [](const CPoint& p) { return p; });
    if (compensated.fitted) {
        contacts.clear();
        for (size_t i = 0; i < compensated.points.size(); ++i)
            contacts.emplace_back(compensated.points[i], compensated.normals[i], compensated.points[i],
                                  compensated.normals[i]);
        SetActualNotch(compensated.shape);
        SetFitStatus(compensated.status);
        ComputeStatistics(Residuals(compensated.points, compensated.shape), NotchFittedParameters);
        UpdateComparisonPoints(contacts);
        SetAppliedFitMethod(0);
    }
    SetComparisonPoints(contacts);
    return true;
}

bool CGDTNotch::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CNotch notch = actual ? GetActualNotch() : GetNominalNotch();
    CPoint e1, e2;
    if (!notch.IsValid() || !GetAxisEndPoints(notch, false, e1, e2))
        return Refuse(actual ? ErrorCodes::FeatureNotEvaluated : ErrorCodes::NoNominalDefinition, *this);
    const std::vector<CPoint> corners = CentrePlaneCorners(notch, e1, e2);
    out.insert(out.end(), corners.begin(), corners.end());
    return true;
}

bool CGDTNotch::GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4)
{
    const CNotch notch = GetActualNotch();
    if (!notch.IsValid())
        return false;
    ExtentCorners(MeasuredPoints(), notch.GetCenter(), notch.GetNormal(), notch.GetLengthAxis(), c1, c2, c3, c4);
    return true;
}

CPlane CGDTNotch::GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b)
{
    return NotchPlaneAcross(GetNominalNotch(), GetActualNotch(), a, b);
}

CPlane CGDTNotch::GetSecondaryDatumPlane(const CPlane&, const CVector& w)
{
    return NotchPlaneContaining(GetNominalNotch(), GetActualNotch(), w);
}
} // namespace GDTAnalysis
