#include "gdtengine/features/CompoundClosedSlotFeature.h"

#include "gdtengine/features/ComponentPoints.h"
#include "gdtengine/features/DepthEvaluation.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int CompoundSlotFittedParameters = 6;
constexpr int CompoundSlotLeastSquaresStatus = 8;
using PatternMembers::Answer;
} // namespace

IGDTCompoundClosedSlot3D::IGDTCompoundClosedSlot3D(const IGDTCompoundClosedSlot3D& other)
    : IGDTSimpleClosedSlot(other), m_internal(other.m_internal), m_auxiliary(other.m_auxiliary),
      m_nominalFirst(other.m_nominalFirst), m_nominalSecond(other.m_nominalSecond), m_actualFirst(other.m_actualFirst),
      m_actualSecond(other.m_actualSecond), m_fitMethod(other.m_fitMethod),
      m_appliedFitMethod(other.m_appliedFitMethod), m_fitStatus(other.m_fitStatus)
{
    SetFirstSideFeature(other.m_firstSide);
    SetSecondSideFeature(other.m_secondSide);
    if (Answer<IMeasurePoints>(other.m_firstEnd, GDTIds::MeasurePoints))
        SetFirstEndFeature(other.m_firstEnd);
    if (Answer<IMeasurePoints>(other.m_secondEnd, GDTIds::MeasurePoints))
        SetSecondEndFeature(other.m_secondEnd);
}

IGDTCompoundClosedSlot3D::~IGDTCompoundClosedSlot3D()
{
    for (IGDTObject* component : {m_firstSide, m_secondSide, static_cast<IGDTObject*>(m_firstEnd),
                                  static_cast<IGDTObject*>(m_secondEnd), m_reference})
        if (component)
            component->RemoveLink(this);
}

void IGDTCompoundClosedSlot3D::RelinkFeature(IGDTFeature*& stored, IGDTObject* feature)
{
    RelinkComponent(*this, stored, AsFeature(Answer<IGDTObject>(feature, GDTIds::Feature)));
}

void IGDTCompoundClosedSlot3D::ForgetComponent(IGDTObject* dying)
{
    if (!dying)
        return;
    for (IGDTObject** component : {&m_firstSide, &m_secondSide, &m_reference})
        if (*component == dying)
            *component = nullptr;
    for (IGDTFeature** component : {&m_firstEnd, &m_secondEnd})
        if (*component == dying)
            *component = nullptr;
}

void IGDTCompoundClosedSlot3D::CollectComponents(std::vector<IGDTObject*>& out)
{
    for (IGDTObject* component : {m_firstSide, m_secondSide, static_cast<IGDTObject*>(m_firstEnd),
                                  static_cast<IGDTObject*>(m_secondEnd), m_reference})
        if (component)
            out.push_back(component);
}

bool IGDTCompoundClosedSlot3D::ComputeDepth(int which, double& value)
{
    if (!m_reference)
        return Refuse(ErrorCodes::NoReferenceFeature, *this);
    bool found = true;
    CPlane bound;
    if (which == 0 && m_nominalFirst.IsValid())
        bound = m_nominalFirst;
    else if (which == 1 && m_actualFirst.IsValid())
        bound = m_actualFirst;
    else if (which == 1 && m_nominalFirst.IsValid())
        bound = m_nominalFirst;
    else
        found = false;
    CUnitVector n(bound.GetNormal());
    CPoint r;
    if (auto* planar = Answer<ISupportPlaneReducible>(m_reference, GDTIds::PlaneReducible)) {
        CPlane plane;
        if (which == 0 ? planar->GetNominalPlane(plane) : planar->GetActualPlane(plane)) {
            r = plane.GetPoint();
            n = CUnitVector(plane.GetNormal());
        }
    } else if (auto* pointLike = Answer<ISupportPointReducible>(m_reference, GDTIds::PointReducible)) {
        CUnitVector unused;
        if (which == 0)
            pointLike->GetNominalPoint(r, unused);
        else
            pointLike->GetActualPoint(r, unused);
    } else {
        found = false;
    }
    if (found && n.IsValid()) {
        value = std::fabs(CVector(n).Dot(CVector(r, bound.GetPoint())));
        return true;
    }
    GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
    return found;
}

void IGDTCompoundClosedSlot3D::GetComponentPoints(std::vector<CCompPt>& out)
{
    AppendComponentPoints({m_firstSide, m_secondSide, m_firstEnd, m_secondEnd}, out);
}

std::vector<CPoint> IGDTCompoundClosedSlot3D::GatheredPoints()
{
    std::vector<CCompPt> gathered;
    GetComponentPoints(gathered);
    return MeasuredSide(gathered);
}

bool IGDTCompoundClosedSlot3D::FitLeastSquares(const std::vector<CPoint>& points, int, CClosedSlot& slot,
                                               int& status)
{
    status = 0;
    CClosedSlot fitted;
    CLeastSquares fit;
    if (!points.empty() && fit.FitClosedSlot3D(points, GetNominalSlot(), fitted))
        status = CompoundSlotLeastSquaresStatus;
    else
        fitted = CClosedSlot();
    slot = fitted;
    return true;
}

bool IGDTCompoundClosedSlot3D::RefitFromComponents()
{
    RebuildComponentPoints({m_firstSide, m_secondSide, m_firstEnd, m_secondEnd});
    FitToComponents();
    return true;
}

bool CGDTCompoundClosedSlot3D::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::CompoundClosedSlot3DType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::SimpleClosedSlot:
        *out = static_cast<IGDTSimpleClosedSlot*>(this);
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
    case GDTIds::DistanceBetweenOrigin:
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(this);
        return true;
    case GDTIds::AngleBetweenOrigin:
        *out = static_cast<ISupportGDTAngleBetweenOrigin*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::WidthType):
        return AnswerWith<CSlotSizeSupport<CGDTCompoundClosedSlot3D, GDTIds::WidthType>>(*this, out);
    case GDTIds::SupportFor(GDTIds::LengthType):
        return AnswerWith<CSlotLengthSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::DatumType):
        return AnswerWith<CDatumLabelSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::PositionType):
        return AnswerWith<CShapePositionSupport<CGDTCompoundClosedSlot3D, ShapePositionZones::AllButSpherical>>(*this,
                                                                                                               out);
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        return AnswerWith<CShapeCompositePositionSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::AngularityType):
        return AnswerWith<CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::AngularityType>>(*this, out);
    case GDTIds::SupportFor(GDTIds::PerpendicularityType):
        return AnswerWith<CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::PerpendicularityType>>(*this,
                                                                                                            out);
    case GDTIds::SupportFor(GDTIds::ParallelismType):
        return AnswerWith<CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::ParallelismType>>(*this, out);
    case GDTIds::SupportFor(GDTIds::SymmetryType):
        return AnswerWith<CShapeSymmetrySupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::LineProfileType):
        return AnswerWith<CShapeLineProfileSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        return AnswerWith<CShapeSurfaceProfileSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::CompositeLineProfileType):
        return AnswerWith<CShapeCompositeLineProfileSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType):
        return AnswerWith<CShapeCompositeSurfaceProfileSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::CorTolType):
        return AnswerWith<CCorTolSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::DistanceBetweenType):
        return AnswerWith<CDistanceBetweenSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::AngleBetweenType):
        return AnswerWith<CAngleBetweenSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    case GDTIds::SupportFor(GDTIds::DepthType):
        return AnswerWith<CCompoundSlotDepthSupport>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTCompoundClosedSlot3D>>(*this, out);
    default:
        return false;
    }
}

bool CGDTCompoundClosedSlot3D::Reset()
{
    SetActualSlot(CClosedSlot());
    SetAppliedFitMethod(0);
    SetFitStatus(0);
    ClearSpread();
    SetSolved(false);
    return true;
}

bool CGDTCompoundClosedSlot3D::FitToComponents()
{
    const std::vector<CPoint> points = GatheredPoints();
    CClosedSlot slot;
    int status = 0;
    FitLeastSquares(points, GetFitMethod(), slot, status);
    if (!slot.IsValid())
        return false;
    SetActualSlot(slot);
    SetFitStatus(status);
    SetAppliedFitMethod(GetFitMethod());
    SetSolved(true);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(IsInternal() ? -slot.DistanceTo(p) : slot.DistanceTo(p));
    ComputeStatistics(residuals, CompoundSlotFittedParameters);
    return true;
}

bool CGDTCompoundClosedSlot3D::Solve()
{
    return SolveFromComponents<IGDTCompoundClosedSlot3D>(*this);
}

std::vector<CCompPt> CGDTCompoundClosedSlot3D::ProfilePoints()
{
    std::vector<CCompPt> points;
    GetComponentPoints(points);
    return points;
}

bool NominalLocation(CGDTCompoundClosedSlot3D& slot, CPoint& location)
{
    if (!slot.GetNominalSlot().IsValid())
        return false;
    location = slot.GetNominalSlot().GetCenter();
    return true;
}

bool ActualLocation(CGDTCompoundClosedSlot3D& slot, CPoint& location)
{
    if (!slot.GetActualSlot().IsValid())
        return false;
    location = slot.GetActualSlot().GetCenter();
    return true;
}

bool CCompoundSlotDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    double lower = 0.0, upper = 0.0;
    const bool ok = tolerance && tolerance->ComputeLimits(&lower, &upper);
    // A missing reference feature is reported by the depth computation itself.
    if (!m_owner.GetReferenceFeature() || !m_owner.GetNominalFirstBoundPlane().IsValid())
        return Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    return ok;
}

bool CCompoundSlotDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateSolvedDepth(m_owner, annotation);
}
} // namespace GDTAnalysis
