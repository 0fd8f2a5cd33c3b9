#include "gdtengine/tolerances/PatternAngleBetween.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/PatternNominal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace GDTAnalysis
{

namespace
{
constexpr double FullTurn = 2.0 * std::numbers::pi;

// The angle from the direction `from` to `to`, turning from `from` towards `from` x `normal`.
double TurnAngle(const CUnitVector& from, const CUnitVector& to, const CVector& normal)
{
    const double angle = std::acos(std::clamp(to.Dot(from), -1.0, 1.0));
    return to.Dot(from.Cross(normal)) < 0.0 ? FullTurn - angle : angle;
}
} // namespace

std::optional<CPoint> DistanceMeasuringPoint(IGDTObject* feature, int side)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::DistanceBetweenType), &out) || !out)
        return std::nullopt;
    auto* support = static_cast<ISupportGDTDistanceBetween*>(static_cast<ISupportGDTBase*>(out));
    CPoint point;
    std::vector<CPoint> points;
    int kind = 0;
    CUnitVector direction;
    double size = 0.0;
    if (!support->GetGeometry(side, &point, points, &kind, &direction, &size))
        return std::nullopt;
    return point;
}

std::optional<CPoint> DistanceMeasuringPoint(IGDTObject* feature, int side, const CPlane& plane)
{
    const std::optional<CPoint> point = DistanceMeasuringPoint(feature, side);
    if (!point)
        return std::nullopt;
    const PointList foot = ProjectPointOnPlane(*point, plane);
    return foot.empty() ? std::nullopt : std::optional<CPoint>(foot.front());
}

bool IGDTPatternAngleBetween::NominalCircle(CCircle& circle)
{
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    void* out = nullptr;
    if (!feature->QueryInterface(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType), &out) || !out ||
        !static_cast<ISupportGDTPatternAngleBetween*>(static_cast<ISupportGDTBase*>(out))->GetMemberCircle(circle))
        return Refuse(InvalidFeatureError, *feature);
    return true;
}

bool IGDTPatternAngleBetween::OrderMembers(const std::vector<IGDTFeature*>& features, std::vector<IGDTFeature*>& from,
                                           std::vector<IGDTFeature*>& to)
{
    CCircle circle;
    if (!NominalCircle(circle))
        return false;
    const CUnitVector a(circle.GetNormal());
    const CUnitVector x = a.GetUnitPerpendicular(), y = a.Cross(x);
    const CPoint centre = circle.GetCenter();
    std::vector<CPoint> points;
    for (IGDTFeature* feature : features) {
        const std::optional<CPoint> point = DistanceMeasuringPoint(feature, 0);
        if (!point)
            return false;
        points.push_back(*point);
    }
    if (points.empty())
        return false;
    std::size_t r = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (CVector(centre, points[i]).Dot(y) > CVector(centre, points[r]).Dot(y))
            r = i;
    const CUnitVector ref(centre, points[r]);
    const CPlane plane(centre, a);
    std::vector<double> angle;
    for (const CPoint& point : points) {
        const PointList onPlane = ProjectPointOnPlane(point, plane);
        if (onPlane.empty())
            return false;
        angle.push_back(TurnAngle(ref, CUnitVector(centre, onPlane.front()), a));
    }
    angle[r] = HugeValue;
    std::size_t current = r;
    from.clear();
    to.clear();
    while (from.size() + 1 < features.size()) {
        const std::size_t next = static_cast<std::size_t>(std::min_element(angle.begin(), angle.end()) - angle.begin());
        from.push_back(features[current]);
        to.push_back(features[next]);
        angle[next] = HugeValue;
        current = next;
    }
    from.push_back(features[current]);
    to.push_back(from.front());
    return true;
}

bool IGDTPatternAngleBetween::GetNominalAngle(double& angle)
{
    if (const auto stated = StatedNominal(&angle))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    std::vector<IGDTFeature*> features, from, to;
    IGDTPattern* pattern = AsPattern(feature);
    if (pattern && pattern->GetMemberTypeId() != GDTIds::PatternType)
        pattern->GetLeafFeatures(features);
    else
        features.push_back(feature);
    CCircle circle;
    if (!OrderMembers(features, from, to) || !NominalCircle(circle))
        return false;
    const CPlane plane(circle.GetCenter(), circle.GetNormal());
    std::optional<double> first;
    for (std::size_t k = 0; k < from.size(); ++k) {
        const std::optional<CPoint> p = DistanceMeasuringPoint(from[k], 0, plane);
        const std::optional<CPoint> q = DistanceMeasuringPoint(to[k], 0, plane);
        if (!p || !q)
            return Refuse(InvalidFeatureError, *feature);
        const double spacing = TurnAngle(CUnitVector(circle.GetCenter(), *p), CUnitVector(circle.GetCenter(), *q),
                                         CUnitVector(circle.GetNormal()));
        if (first && std::fabs(spacing - *first) > SameMemberNominal)
            return Refuse(InvalidFeatureError, *feature);
        if (!first)
            first = spacing;
    }
    angle = *first;
    return true;
}

bool IGDTPatternAngleBetween::GetReferenceRadius(double& radius)
{
    CCircle circle;
    if (!NominalCircle(circle))
        return false;
    radius = circle.GetRadius();
    return true;
}

double IGDTPatternAngleBetween::AngularGeneralTolerance()
{
    CGDTBlockTolerances* block = GetBlockTolerances();
    if (!block)
        return 0.0;
    double radius = 0.0;
    GetReferenceRadius(radius);
    return block->LookUpAngularTolerance(GetPrecision(), radius);
}

bool IGDTPatternAngleBetween::GetLimitsAbout(double& lower, double& upper, bool useGivenNominal, double givenNominal)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (type == 3 || type == 7 || type == 9)
        lower = upper = 0.0;
    m_givenNominal = useGivenNominal ? std::optional<double>(givenNominal) : std::nullopt;
    bool found = false;
    if (type == 8 || type == 9) {
        // Without the drawing's general tolerances the angle has no tolerance.
        double nominal = GetNominal();
        found = type == 8 || ComputeNominal(&nominal);
        if (found) {
            const double c = AngularGeneralTolerance();
            lower = nominal - c;
            upper = nominal + c;
        }
    } else {
        found = ComputeLimitsByType(&lower, &upper);
    }
    m_givenNominal.reset();
    return found;
}

bool IGDTPatternAngleBetween::ComputeNominal(double* nominal)
{
    if (!m_givenNominal)
        return GetNominalAngle(*nominal);
    *nominal = *m_givenNominal;
    return true;
}
} // namespace GDTAnalysis
