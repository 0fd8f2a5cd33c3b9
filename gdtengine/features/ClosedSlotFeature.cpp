#include "gdtengine/features/ClosedSlotFeature.h"

#include "gdtengine/features/ProbeCompensation.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
constexpr int SlotFittedParameters = 5;
constexpr int SlotLeastSquaresStatus = 8;
constexpr int SlotReducedByResidualFit = 1;
} // namespace

bool IGDTClosedSlot::FitSlot(const std::vector<CPoint>& points, int method, CClosedSlot& slot, int& status)
{
    CClosedSlot result;
    status = 0;
    CClosedSlot fitted;
    CLeastSquares fit;
    if (!points.empty() && fit.FitClosedSlot(points, GetNominalSlot(), fitted)) {
        if (fitted.IsValid() && method == SlotReducedByResidualFit) {
            double largest = 0.0;
            for (double r : Residuals(points, fitted))
                largest = std::max(largest, r);
            const double q = 2.0 * largest;
            fitted = CClosedSlot(fitted.GetShape(), fitted.GetCenter(), fitted.GetNormal(), fitted.GetLengthAxis(),
                                 fitted.GetLength() - q, fitted.GetWidth() - q);
        }
        result = fitted;
        status = SlotLeastSquaresStatus;
    }
    slot = result;
    return true;
}

std::vector<double> IGDTClosedSlot::Residuals(const std::vector<CPoint>& points, const CClosedSlot& slot)
{
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(IsInternal() ? -slot.DistanceTo(p) : slot.DistanceTo(p));
    return residuals;
}

bool CGDTClosedSlot::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::SlotType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::SimpleClosedSlot:
        *out = static_cast<IGDTSimpleClosedSlot*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::DatumLine:
        *out = static_cast<ISupportDatumLine*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::FeatureOfSize:
        *out = static_cast<IGDTFeatureOfSize*>(this);
        return true;
    case GDTIds::ProjectionPlane:
        *out = static_cast<IGDTProjectionPlane*>(this);
        return true;
    case GDTIds::LineReducible:
        *out = static_cast<ISupportLineReducible*>(this);
        return true;
    case GDTIds::PlaneReducible:
        *out = static_cast<ISupportPlaneReducible*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::WidthType):
        *out = m_width.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LengthType):
        *out = m_length.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DatumType):
        *out = m_datum.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = m_position.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        *out = m_compositePosition.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LineProfileType):
        *out = m_lineProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        *out = m_surfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeLineProfileType):
        *out = m_compositeLineProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType):
        *out = m_compositeSurfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::ConcentricityType):
        *out = m_concentricity.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SymmetryType):
        *out = m_symmetry.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CorTolType):
        *out = m_corTol.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        *out = m_surfaceFinish.AsAnswer();
        return true;
    default:
        return m_between.Answer(id, out);
    }
}

bool CGDTClosedSlot::Reset()
{
    SetActualSlot(CClosedSlot());
    SetAppliedFitMethod(0);
    SetFitStatus(0);
    SetComparisonPoints({});
    ClearSpread();
    SetSolved(false);
    return true;
}

std::vector<CPoint> CGDTClosedSlot::ProjectedMeasuredPoints()
{
    std::vector<CPoint> points;
    for (const CCompPt& c : GetComparisonPoints())
        points.push_back(Project(c.GetPoint1()));
    return points;
}

bool CGDTClosedSlot::Solve()
{
    GetErrorList()->clear();
    SetSolved(false);
    if (GetComparisonPoints().empty())
        BuildComparisonPoints();
    if (GetComparisonPoints().empty())
        return Refuse(ErrorCodes::InvalidNumberOfPoints, *this);
    const std::vector<CPoint> points = ProjectedMeasuredPoints();
    CClosedSlot fitted;
    int status = 0;
    FitSlot(points, GetFitMethod(), fitted, status);
    if (!fitted.IsValid())
        return Refuse(ErrorCodes::InvalidPointDistribution, *this);
    SetActualSlot(fitted);
    SetFitStatus(status);
    SetAppliedFitMethod(GetFitMethod());
    SetSolved(true);
    ComputeStatistics(Residuals(points, fitted), SlotFittedParameters);
    return true;
}

bool CGDTClosedSlot::BuildComparisonPoints()
{
    std::vector<CCompPt> contacts;
    for (const CProbePoint& probe : GetProbePoints()) {
        const CUnitVector n(probe.GetActualNormal());
        contacts.emplace_back(probe.GetActualPoint(), n, probe.GetActualPoint(), n);
    }
    UpdateComparisonPoints(contacts);
    const auto fit = [this](const std::vector<CPoint>& points, CClosedSlot& slot, int& status) {
        FitSlot(points, 0, slot, status);
    };
    const auto wall = [](const CClosedSlot& slot, const CPoint& centre, CUnitVector& normal) {
        CPoint outline;
        return slot.ClosestPoint(centre, outline, normal);
    };
    const auto same = [](const CClosedSlot& a, const CClosedSlot& b) {
        const CVector na = a.GetNormal(), nb = b.GetNormal();
        return AllConverged({a.GetCenterX() - b.GetCenterX(), a.GetCenterY() - b.GetCenterY(),
                             a.GetCenterZ() - b.GetCenterZ(), na.GetX() - nb.GetX(), na.GetY() - nb.GetY(),
                             na.GetZ() - nb.GetZ(), a.GetWidth() - b.GetWidth(), a.GetLength() - b.GetLength()});
    };
    const auto compensated = CompensateAgainstWalls<CClosedSlot>(GetProbePoints(), IsInternal(), fit, wall, same,
                                                                 [this](const CPoint& p) { return Project(p); });
    if (compensated.fitted) {
        contacts.clear();
        for (size_t i = 0; i < compensated.points.size(); ++i)
            contacts.emplace_back(compensated.points[i], compensated.normals[i], compensated.points[i],
                                  compensated.normals[i]);
        SetActualSlot(compensated.shape);
        SetFitStatus(compensated.status);
        ComputeStatistics(Residuals(compensated.points, compensated.shape), SlotFittedParameters);
        UpdateComparisonPoints(contacts);
        SetAppliedFitMethod(0);
    }
    SetComparisonPoints(contacts);
    return true;
}

bool CGDTClosedSlot::UpdateComparisonPoints(std::vector<CCompPt>& points)
{
    const CClosedSlot nominal = GetNominalSlot(), actual = GetActualSlot();
    if (!nominal.IsValid())
        return false;
    // The measured points are carried from the actual slot's frame into the nominal one's.
    CTransform actualFrame, nominalFrame;
    if (actual.IsValid()) {
        const CVector normal = nominal.GetNormal(), x = nominal.GetNormal().GetUnitPerpendicular(),
                      y = normal.Cross(x);
        const PointList foot =
            ProjectPointOnLine(nominal.GetCenter(), CLine(actual.GetCenter(), actual.GetNormal()));
        if (foot.empty())
            return true;
        const CVector actualNormal = actual.GetNormal(), actualX = y.Cross(actualNormal);
        nominalFrame = CTransform(nominal.GetCenter(), x, y);
        actualFrame = CTransform(foot.front(), actualX, actualNormal.Cross(actualX));
    }
    for (CCompPt& c : points) {
        const CPoint moved = c.GetPoint1().InverseTransform(actualFrame).Transform(nominalFrame);
        CPoint outline;
        CUnitVector normal;
        if (!nominal.ClosestPoint(moved, outline, normal))
            continue;
        c.SetPoint2(moved);
        c.SetNormal2(IsInternal() ? CVector(normal) * -1.0 : CVector(normal));
    }
    return true;
}

std::vector<CCompPt> IGDTClosedSlot::MeasuredComparisonPoints()
{
    void* out = nullptr;
    if (!QueryInterface(GDTIds::MeasurePoints, &out) || !out)
        return {};
    return static_cast<IMeasurePoints*>(out)->GetComparisonPoints();
}

bool IGDTClosedSlot::GetAxisEndPoints(const CClosedSlot& slot, int, CPoint& first, CPoint& second)
{
    if (!GetActualSlot().IsValid())
        return false;
    if (!MeasuredComparisonPoints().empty())
        return GetCentreAsEndPoints(slot, first, second);
    first = second = slot.GetCenter();
    return true;
}

bool IGDTClosedSlot::GetCentreAsEndPoints(const CClosedSlot& slot, CPoint& first, CPoint& second)
{
    if (MeasuredComparisonPoints().empty() || !slot.IsValid())
        return false;
    first = second = slot.GetCenter();
    return true;
}

bool CGDTClosedSlot::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CClosedSlot slot = actual ? GetActualSlot() : GetNominalSlot();
    if (!slot.IsValid())
        return Refuse(actual ? ErrorCodes::FeatureNotEvaluated : ErrorCodes::NoNominalDefinition, *this);
    out.push_back(slot.GetCenter());
    return true;
}

CLine CGDTClosedSlot::GetNominalAxis()
{
    return CLine(GetNominalSlot().GetCenter(), GetNominalSlot().GetNormal());
}

CLine CGDTClosedSlot::GetActualAxis()
{
    return CLine(GetActualSlot().GetCenter(), GetActualSlot().GetNormal());
}

bool CGDTClosedSlot::GetAxisEndPoints(CPoint& first, CPoint& second)
{
    const CClosedSlot actual = GetActualSlot();
    if (GetAxisEndPoints(actual, 0, first, second))
        return true;
    if (!actual.IsValid())
        return false;
    first = second = actual.GetCenter();
    return true;
}

CLine CGDTClosedSlot::SimulateAxis(const CVector& u)
{
    CLine line(GetNominalSlot().GetCenter(), u);
    const CPlane across(CPoint(), u);
    std::vector<CPoint> feet;
    for (const CCompPt& c : GetComparisonPoints())
        for (const CPoint& foot : ProjectPointOnPlane(c.GetPoint1(), across))
            feet.push_back(foot);
    CClosedSlot fitted;
    int status = 0;
    FitSlot(feet, GetFitMethod(), fitted, status);
    const CClosedSlot actual = GetActualSlot();
    if (fitted.IsValid() && actual.IsValid()) {
        const PointList foot = ProjectPointOnLine(actual.GetCenter(), CLine(fitted.GetCenter(), u));
        if (!foot.empty())
            line = CLine(foot.front(), u);
    } else if (actual.IsValid()) {
        line = CLine(actual.GetCenter(), u);
    }
    return line;
}

bool CGDTClosedSlot::NominalSymmetryAlignment(CPoint& point, CVector& direction)
{
    const CClosedSlot slot = GetNominalSlot();
    if (!slot.IsValid())
        return false;
    point = slot.GetCenter();
    direction = CUnitVector(CVector(slot.GetLengthAxis()).Cross(slot.GetNormal()));
    return true;
}

bool CGDTClosedSlot::CentreLine(const CClosedSlot& slot, CLine& line)
{
    if (!slot.IsValid())
        return false;
    line = CLine(slot.GetCenter(), slot.GetLengthAxis());
    return true;
}

bool CGDTClosedSlot::SlotPlane(const CClosedSlot& slot, CPlane& plane)
{
    if (!slot.IsValid())
        return false;
    plane = CPlane(slot.GetCenter(), slot.GetNormal());
    return true;
}
} // namespace GDTAnalysis
