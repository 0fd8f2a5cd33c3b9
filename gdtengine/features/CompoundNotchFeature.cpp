/*
 * Keeps a compound notch's links to its component features, fits the actual notch to their
 * measured points and answers the interface queries of the tolerance code. Points flow from the
 * two sides and the bottom through GetComponentPoints and GatheredPoints into the fit, and the
 * same gathered points also serve the axis ends and the corners. The depth and opening features
 * add no points. The side, bottom and depth features are linked to the notch and must be unlinked
 * when it goes, while the reference and opening are plain pointers.
 */
#include "gdtengine/features/CompoundNotchFeature.h"

#include "gdtengine/features/ComponentPoints.h"
#include "gdtengine/features/DepthEvaluation.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int CompoundNotchFittedParameters = 5;
using PatternMembers::Answer;

// The point and, for a plane, the normal of a feature reduced to a plane (603) or a point (601);
// false when it is neither. A failed plane query leaves both untouched.
bool DepthEndPoint(IGDTObject* feature, bool actual, CPoint& point, CUnitVector& normal)
{
    // The plane interface is tried first, so a feature that answers both counts as a plane and can
    // supply a direction.
    if (auto* planar = Answer<ISupportPlaneReducible>(feature, GDTIds::PlaneReducible)) {
        CPlane plane;
        if (actual ? planar->GetActualPlane(plane) : planar->GetNominalPlane(plane)) {
            point = plane.GetPoint();
            normal = CUnitVector(plane.GetNormal());
        }
        return true;
    }
    if (auto* pointLike = Answer<ISupportPointReducible>(feature, GDTIds::PointReducible)) {
        // The direction of a point goes into a throwaway, so a normal already set by the other end
        // of the depth survives.
        CUnitVector unused;
        if (actual)
            pointLike->GetActualPoint(point, unused);
        else
            pointLike->GetNominalPoint(point, unused);
        return true;
    }
    return false;
}
} // namespace

std::vector<IGDTObject*> IGDTCompoundNotch::GetComponentFeatures()
{
    std::vector<IGDTObject*> components = IGDTFeature::GetComponentFeatures();
    if (m_reference)
        components.push_back(m_reference);
    if (m_opening)
        components.push_back(m_opening);
    return components;
}

IGDTCompoundNotch::IGDTCompoundNotch(const IGDTCompoundNotch& other)
    : IGDTSimpleNotch(other), m_internal(other.m_internal), m_auxiliary(other.m_auxiliary),
      m_reference(other.m_reference), m_opening(other.m_opening), m_nominalEnd(other.m_nominalEnd),
      m_actualEnd(other.m_actualEnd), m_fitMethod(other.m_fitMethod), m_appliedFitMethod(other.m_appliedFitMethod),
      m_fitStatus(other.m_fitStatus)
{
    // The linked pointers are left out of the initializer list: they start null and go through the
    // setters, so that the copy gets its own link to each component instead of merely sharing the
    // address.
    SetFirstSideFeature(other.m_firstSide);
    SetSecondSideFeature(other.m_secondSide);
    if (Answer<IMeasurePoints>(other.m_bottom, GDTIds::MeasurePoints))
        SetBottomFeature(other.m_bottom);
}

IGDTCompoundNotch::~IGDTCompoundNotch()
{
    // The reference and opening are absent because their setters create no link to remove.
    for (IGDTObject* component : {m_firstSide, m_secondSide, static_cast<IGDTObject*>(m_bottom), m_depth})
        if (component)
            component->RemoveLink(this);
}

void IGDTCompoundNotch::SetBottomFeature(IGDTObject* feature)
{
    // The Feature id is answered with an IGDTObject pointer, as in QueryInterface below, so the
    // answer is read back as that type before AsFeature turns it into the IGDTFeature that
    // m_bottom holds.
    RelinkComponent(*this, m_bottom, AsFeature(Answer<IGDTObject>(feature, GDTIds::Feature)));
}

void IGDTCompoundNotch::ForgetComponent(IGDTObject* dying)
{
    if (!dying)
        return;
    // Every role is checked with no early exit, since one object may fill several, for example
    // both reference and depth. There are two loops because the pointers have two types.
    for (IGDTObject** component : {&m_firstSide, &m_secondSide, &m_depth})
        if (*component == dying)
            *component = nullptr;
    for (IGDTFeature** component : {&m_bottom, &m_reference, &m_opening})
        if (*component == dying)
            *component = nullptr;
}

void IGDTCompoundNotch::CollectComponents(std::vector<IGDTObject*>& out)
{
    for (IGDTObject* component : {static_cast<IGDTObject*>(m_reference), static_cast<IGDTObject*>(m_opening),
                                  m_firstSide, m_secondSide, static_cast<IGDTObject*>(m_bottom), m_depth})
        if (component)
            out.push_back(component);
}

bool IGDTCompoundNotch::ComputeDepth(int which, double& value)
{
    if (!m_depth || !m_reference)
        return Refuse(ErrorCodes::NoReferenceFeature, *this);
    CPoint a, b;
    CUnitVector n;
    const bool actual = which != 0;
    // Both ends share n: a plane at the depth feature overwrites the reference's normal, and a
    // point leaves it alone. One planar end is therefore enough.
    const bool found = DepthEndPoint(m_reference, actual, a, n) && DepthEndPoint(m_depth, actual, b, n);
    if (found && n.IsValid()) {
        // This is the distance along the normal, not between the points: n (0,0,1), a (0,0,0) and
        // b (3,4,-12) give 12, where the straight distance is 13. The absolute value makes the
        // sense of the normal irrelevant.
        value = std::fabs(CVector(n).Dot(CVector(b, a)));
        return true;
    }
    GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
    return found;
}

void IGDTCompoundNotch::GetComponentPoints(std::vector<CCompPt>& out)
{
    AppendComponentPoints({m_firstSide, m_secondSide, m_bottom}, out);
}

bool IGDTCompoundNotch::GetMeasuredAxisExtent(const CNotch& notch, CPoint& p1, CPoint& p2)
{
    return MeasuredAxisExtent(GatheredPoints(), notch, p1, p2);
}

std::vector<CPoint> IGDTCompoundNotch::GatheredPoints()
{
    std::vector<CCompPt> gathered;
    GetComponentPoints(gathered);
    return MeasuredSide(gathered);
}

bool IGDTCompoundNotch::FitLeastSquares(const std::vector<CPoint>& points, int, CNotch& notch, int& status)
{
    return NotchLeastSquares(points, GetNominalNotch(), notch, status);
}

bool IGDTCompoundNotch::FitToComponents()
{
    const std::vector<CPoint> points = GatheredPoints();
    CNotch notch;
    int status = 0;
    // A failed fit shows as an invalid notch rather than as a false return, hence the second test.
    // Leaving here keeps the earlier actual notch, fit status and solved flag as they were.
    if (!FitLeastSquares(points, GetFitMethod(), notch, status) || !notch.IsValid())
        return false;
    SetActualNotch(notch);
    SetFitStatus(status);
    SetAppliedFitMethod(GetFitMethod());
    SetSolved(true);
    // The prismatic part belongs to the derived class, so it is reached by an interface query on
    // this object; QueryInterface has to keep answering that id for the statistics to be computed.
    if (auto* statistics = Answer<IGDTPrismatic>(this, GDTIds::Prismatic)) {
        std::vector<double> residuals;
        // An internal notch has its distances negated: 0.02 is entered as -0.02.
        for (const CPoint& p : points)
            residuals.push_back(IsInternal() ? -notch.DistanceTo(p) : notch.DistanceTo(p));
        statistics->ComputeStatistics(residuals, CompoundNotchFittedParameters);
    }
    return true;
}

bool IGDTCompoundNotch::RefitFromComponents()
{
    // Rebuilding comes first because the fit reads the components' comparison points.
    RebuildComponentPoints({m_firstSide, m_secondSide, m_bottom});
    FitToComponents();
    return true;
}

CCompoundNotchSupports::CCompoundNotchSupports(CGDTCompoundNotch& notch)
    : CompoundNotchSupports::Width(notch), CompoundNotchSupports::Length(notch), CompoundNotchSupports::Datum(notch),
      CompoundNotchSupports::Position(notch), CompoundNotchSupports::CompositePosition(notch),
      CompoundNotchSupports::Angularity(notch), CompoundNotchSupports::Perpendicularity(notch),
      CompoundNotchSupports::Parallelism(notch), CompoundNotchSupports::Symmetry(notch),
      CompoundNotchSupports::LineProfile(notch), CompoundNotchSupports::SurfaceProfile(notch),
      CompoundNotchSupports::CompositeLineProfile(notch), CompoundNotchSupports::CompositeSurfaceProfile(notch),
      CompoundNotchSupports::CorTol(notch), CompoundNotchSupports::Between(notch), CompoundNotchSupports::Depth(notch),
      CompoundNotchSupports::SurfaceFinish(notch)
{
}

CGDTCompoundNotch::CGDTCompoundNotch() : CCompoundNotchSupports(*this) {}

// The supports are built on *this instead of copied: a copied support would keep its m_owner on
// the source notch and judge the wrong feature. As the last base, they are constructed after the
// other parts of the notch.
CGDTCompoundNotch::CGDTCompoundNotch(const CGDTCompoundNotch& other)
    : IGDTCompoundNotch(other), IGDTPrismatic(other), ISupportDatumPlane(other), IGDTConstructPoints(other),
      CSlotFeatureOfSize(other), ISupportLineReducible(other), ISupportPlaneReducible(other),
      CCompoundNotchSupports(*this)
{
}

// Each case converts to the exact interface before the pointer enters the void*, because the bases
// of this object lie at different addresses; a caller must read it back as that same type. A new
// interface needs its own case here, or its id goes to the Between supports.
bool CGDTCompoundNotch::QueryInterface(int id, void** out)
{
    using namespace CompoundNotchSupports;
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::CompoundNotchType:
        *out = static_cast<IGDTObject*>(this);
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
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = static_cast<Position&>(*this).AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        *out = static_cast<CompositePosition&>(*this).AsAnswer();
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
    case GDTIds::SupportFor(GDTIds::CorTolType):
        *out = static_cast<CorTol&>(*this).AsAnswer();
        return true;
    case GDTIds::FeatureOfSize:
        *out = static_cast<IGDTFeatureOfSize*>(this);
        return true;
    case GDTIds::LineReducible:
        *out = static_cast<ISupportLineReducible*>(this);
        return true;
    // DepthEndPoint asks for this interface first, so a compound notch used as a reference or
    // depth feature contributes its centre plane.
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

bool CGDTCompoundNotch::Reset()
{
    SetActualNotch(CNotch());
    // The applied method returns to 0 while the requested one is kept, so the next fit runs with
    // the same setting.
    SetAppliedFitMethod(0);
    SetFitStatus(0);
    ClearSpread();
    SetSolved(false);
    return true;
}

bool CGDTCompoundNotch::Solve()
{
    return SolveFromComponents<IGDTCompoundNotch>(*this);
}

// Returns whole comparison points, where GatheredPoints keeps just their measured side.
std::vector<CCompPt> CGDTCompoundNotch::ProfilePoints()
{
    std::vector<CCompPt> points;
    GetComponentPoints(points);
    return points;
}

bool CGDTCompoundNotch::GetProfilePointCount(int, int& count)
{
    count = GetNominalNotch().IsValid() ? int(GatheredPoints().size()) : 0;
    return true;
}

bool CGDTCompoundNotch::GetAxisEndPoints(const CNotch& notch, bool usePlanes, CPoint& p1, CPoint& p2)
{
    // The validity of the actual notch is passed separately because `notch` may be the nominal
    // one.
    const NotchEnds ends{GetReferenceFeature(), GetNominalEndPlane(), GetActualEndPlane(), GetActualNotch().IsValid()};
    return NotchAxisEndPoints(ends, GatheredPoints(), notch, usePlanes, p1, p2);
}

bool CGDTCompoundNotch::GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4)
{
    const CNotch notch = GetActualNotch();
    if (!notch.IsValid())
        return false;
    ExtentCorners(GatheredPoints(), notch.GetCenter(), notch.GetNormal(), notch.GetLengthAxis(), c1, c2, c3, c4);
    return true;
}

bool CGDTCompoundNotch::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CNotch notch = actual ? GetActualNotch() : GetNominalNotch();
    CPoint e1, e2;
    // The error depends on the shape asked for: the actual request reports an unevaluated feature,
    // the nominal one a missing definition. Nothing is added to `out` in either case.
    if (!notch.IsValid() || !GetAxisEndPoints(notch, false, e1, e2))
        return Refuse(actual ? ErrorCodes::FeatureNotEvaluated : ErrorCodes::NoNominalDefinition, *this);
    const std::vector<CPoint> corners = CentrePlaneCorners(notch, e1, e2);
    out.insert(out.end(), corners.begin(), corners.end());
    return true;
}

bool CCompoundNotchDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    double lower = 0.0, upper = 0.0;
    bool ok = tolerance && tolerance->ComputeLimits(&lower, &upper);
    // Checking goes on after a failure, so a notch that lacks both the depth and the reference
    // feature reports both errors in one call.
    if (!m_owner.GetDepthFeature())
        ok = Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    if (!m_owner.GetReferenceFeature())
        ok = Refuse(ErrorCodes::NoReferenceFeature, m_owner);
    return ok;
}

bool CCompoundNotchDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateSolvedDepth(m_owner, annotation);
}
} // namespace GDTAnalysis
