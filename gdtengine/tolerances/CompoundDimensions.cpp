/*
 * Computes nominal values that tolerances take from one component of a compound feature: its size,
 * or a cone's included angle, slant length or diameter at the first end plane. For the angle and
 * the diameter, a stated nominal is asked for first and ends the call if there is one. Next the
 * feature is tried as a pattern, reading the matching component of its members, and an answer from
 * that walk is final even when it is false. Only a feature that is no such pattern reaches the
 * last path, where the reference component is checked, with errors, before it is read.
 */
#include "gdtengine/tolerances/CompoundDimensions.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/tolerances/CompoundComponents.h"
#include "gdtengine/tolerances/PatternNominal.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
// A half angle whose cosine is below this gives no slant length.
constexpr double SlantCosineFloor = 1e-12;

CLine ConeAxisLine(const CCone& cone)
{
    return CLine(cone.GetVertex(), cone.GetAxis());
}

// The diameter of `cone` where its axis meets `end` at `crossing`, narrowed for an end plane
// tilted against the axis; 0 stands for a diameter the cone cannot give.
double DiameterInPlane(const CCone& cone, const CPlane& end, const CPoint& crossing)
{
    double diameter = 0.0;
    cone.GetDiameterAt(crossing, diameter);
    // Cosine of the tilt between the cone axis and the plane's normal; the absolute value makes
    // either sense of the normal give the same diameter.
    const double x = std::fabs(CUnitVector(cone.GetAxis()).Dot(end.GetNormal()));
    // Rounding can lift the cosine just above 1, where acos would give NaN.
    const double s = std::sin(std::acos(std::min(x, 1.0)));
    // Twice the radius at which the tilted plane meets the cone wall on the side towards the
    // vertex. A square plane has x = 1 and s = 0 and keeps the diameter. A diameter of 10 on a 90
    // degree cone with a 30 degree tilt gives 10 * 0.866 / (0.866 + 1 * 0.5), about 6.34.
    return diameter * x / (x + std::tan(cone.GetAngle() / 2.0) * s);
}

// The slant length of `cone` between its end planes, or 1 when they do not both cross its axis.
double SlantLength(const CCone& cone, const CPlane& end1, const CPlane& end2)
{
    const PointList cut1 = IntersectLinePlane(ConeAxisLine(cone), end1);
    const PointList cut2 = IntersectLinePlane(ConeAxisLine(cone), end2);
    const double c = std::cos(cone.GetAngle() / 2.0);
    // The cosine nears 0 as the included angle nears 180 degrees; the floor keeps it out of the
    // division below.
    if (cut1.empty() || cut2.empty() || c <= SlantCosineFloor)
        return 1.0;
    // The crossings give the length along the axis, and the cosine of the half angle stretches it
    // onto the wall: 3 apart on a 90 degree cone gives 3 / 0.7071, about 4.243.
    return cut1.front().DistanceTo(cut2.front()) / c;
}
} // namespace

namespace
{
// The reference component as a cone, or null after the errors of HasReferenceComponent.
IGDTCone* ReferenceCone(IGDTDimensionTolerance& tolerance, IGDTFeature* reference)
{
    // Must come first: it establishes that the tolerance has a feature, which the Refuse call
    // below dereferences.
    if (!HasReferenceComponent(tolerance, reference, GDTIds::ConeType))
        return nullptr;
    auto* cone = FeatureAs<IGDTCone>(reference, GDTIds::ConeType);
    if (!cone)
        Refuse(ErrorCodes::NotAFeatureOfSize, *tolerance.GetFeature());
    return cone;
}
} // namespace

bool HasReferenceComponent(IGDTDimensionTolerance& tolerance, IGDTFeature* reference, int id)
{
    IGDTFeature* feature = tolerance.GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, tolerance);
    if (!reference || !FeatureAs<IGDTCompoundFeature>(feature, GDTIds::CompoundType))
        return Refuse(ErrorCodes::NoReferenceFeature, tolerance);
    void* out = nullptr;
    // Refuse yields false, so the right side both reports the error and supplies the answer.
    return (reference->QueryInterface(id, &out) && out) || Refuse(ErrorCodes::NotAFeatureOfSize, *feature);
}

// Keeps two failures apart: an empty optional means there is no feature of size, a contained false
// means that the size query itself failed. The counterbore's pattern walk counts only the former
// as 0.
std::optional<bool> NominalSizeOf(IGDTObject* feature, int kind, double& size)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::FeatureOfSize, &out) || !out)
        return std::nullopt;
    return static_cast<IGDTFeatureOfSize*>(out)->GetNominalSize(&size, kind, 0.0);
}

bool IGDTCounterBore::ComputeFeatureNominal(double* nominal)
{
    IGDTFeature* feature = ToleranceFeature();
    if (!feature)
        return false;
    // Every member is visited: the last size query decides the result. A member whose component
    // there has no size counts as 0.
    bool sized = true;
    std::optional<double> first;
    const auto visited = VisitMemberComponents(*feature, GetReferenceFeature(),
                                               [&](IGDTCompoundFeature&, IGDTObject* component) {
                                                   double value = 0.0;
                                                   if (const auto answer = NominalSizeOf(component, 0, value))
                                                       sized = *answer;
                                                   // Later members are held against the first, not
                                                   // against their neighbour: 8, 8.000008 and 7.999995
                                                   // agree within 0.00001 although the last two lie
                                                   // 0.000013 apart.
                                                   if (!first)
                                                       first = value;
                                                   return std::fabs(value - *first) <= SameMemberNominal;
                                               });
    if (visited) {
        if (!*visited || !sized)
            return false;
        // Stays empty when no component was visited, as without a reference component or a member
        // list; the call then succeeds and leaves the nominal unwritten.
        if (first)
            *nominal = *first;
        return true;
    }
    if (!HasReferenceComponent(*this, GetReferenceFeature(), GDTIds::FeatureOfSize))
        return false;
    double size = 0.0;
    // Both kinds of failure become false here, and the local size keeps a failed query from
    // touching the caller's nominal.
    if (!NominalSizeOf(GetReferenceFeature(), 0, size).value_or(false))
        return false;
    *nominal = size;
    return true;
}

bool IGDTCounterSinkAngle::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = ToleranceFeature();
    if (!feature)
        return false;
    // A member without a cone there counts as 0.
    const auto common = CompoundMemberNominal(
        *feature, GetReferenceFeature(), *nominal, [this](IGDTCompoundFeature&, IGDTObject* component, double& value) {
            value = 0.0;
            auto* cone = FeatureAs<IGDTCone>(component, GDTIds::ConeType);
            if (!cone)
                return true;
            // Unlike a missing cone, a cone without valid nominal geometry ends the walk with an
            // error, so the whole pattern fails.
            if (!cone->GetNominalCone().IsValid())
                return Refuse(ErrorCodes::NoNominalForTolerance, *this);
            // The full included angle in radians; the slant length and diameter helpers halve it
            // themselves.
            value = cone->GetNominalCone().GetAngle();
            return true;
        });
    // A contained false returns here too. Members that disagree, say 1.57 and 0 for one without a
    // cone, must not fall through to the single-feature path, which reports errors of its own.
    if (common)
        return *common;
    IGDTCone* reference = ReferenceCone(*this, GetReferenceFeature());
    if (!reference)
        return false;
    const CCone cone = reference->GetNominalCone();
    if (!cone.IsValid())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    *nominal = cone.GetAngle();
    return true;
}

bool IGDTCounterSinkAngle::GetNominalLegLength(double& length)
{
    IGDTFeature* feature = ToleranceFeature();
    if (!feature)
        return false;
    // Every member's cone sets the length in turn; the last one's stays.
    const auto visited = VisitMemberComponents(*feature, GetReferenceFeature(),
                                               [&](IGDTCompoundFeature&, IGDTObject* component) {
                                                   auto* cone = FeatureAs<IGDTCone>(component, GDTIds::ConeType);
                                                   if (!cone)
                                                       return true;
                                                   const CCone k = cone->GetNominalCone();
                                                   const CPlane e1 = cone->GetNominalEndPlane1();
                                                   const CPlane e2 = cone->GetNominalEndPlane2();
                                                   if (!k.IsValid() || !e1.IsValid() || !e2.IsValid())
                                                       return Refuse(ErrorCodes::NoNominalForTolerance, *this);
                                                   // Lengths are not compared between members, unlike
                                                   // the angles in ComputeNominal. Valid planes that
                                                   // miss the axis give 1, not an error.
                                                   length = SlantLength(k, e1, e2);
                                                   return true;
                                               });
    if (visited)
        return *visited;
    IGDTCone* cone = ReferenceCone(*this, GetReferenceFeature());
    if (!cone)
        return false;
    const CCone k = cone->GetNominalCone();
    const CPlane e1 = cone->GetNominalEndPlane1(), e2 = cone->GetNominalEndPlane2();
    if (!k.IsValid() || !e1.IsValid() || !e2.IsValid())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    length = SlantLength(k, e1, e2);
    return true;
}

bool IGDTCounterSinkDiameter::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = ToleranceFeature();
    if (!feature)
        return false;
    // A member whose cone gives no crossing with its first end plane counts as 0.
    const auto common = CompoundMemberNominal(*feature, GetReferenceFeature(), *nominal,
                                              [](IGDTCompoundFeature&, IGDTObject* component, double& value) {
                                                  value = 0.0;
                                                  auto* cone = FeatureAs<IGDTCone>(component, GDTIds::ConeType);
                                                  if (!cone)
                                                      return true;
                                                  const CCone k = cone->GetNominalCone();
                                                  const CPlane e1 = cone->GetNominalEndPlane1();
                                                  // In a pattern, missing geometry is a 0 that joins
                                                  // the comparison: members giving 12 and 0 fail as
                                                  // different, while members that all give 0 succeed
                                                  // with a nominal of 0.
                                                  if (!k.IsValid() || !e1.IsValid())
                                                      return true;
                                                  const PointList cut = IntersectLinePlane(ConeAxisLine(k), e1);
                                                  if (!cut.empty())
                                                      value = DiameterInPlane(k, e1, cut.front());
                                                  return true;
                                              });
    if (common)
        return *common;
    IGDTCone* cone = ReferenceCone(*this, GetReferenceFeature());
    if (!cone)
        return false;
    const CCone k = cone->GetNominalCone();
    const CPlane e1 = cone->GetNominalEndPlane1();
    // For a single compound feature the same gaps are refused with an error instead of counting as
    // 0.
    if (!k.IsValid() || !e1.IsValid())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    const PointList cut = IntersectLinePlane(ConeAxisLine(k), e1);
    // A valid plane can still run parallel to the axis and leave no crossing, and front() needs
    // one.
    if (cut.empty())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    *nominal = DiameterInPlane(k, e1, cut.front());
    return true;
}
} // namespace GDTAnalysis
