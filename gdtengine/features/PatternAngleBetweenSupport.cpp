#include "gdtengine/features/PatternAngleBetweenSupport.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PatternAngleBetween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace GDTAnalysis
{

namespace
{
constexpr double FullTurn = 2.0 * std::numbers::pi;

IGDTPatternAngleBetween* AngleOf(IGDTAnnotation* annotation)
{
    return ToleranceOfKind<IGDTPatternAngleBetween>(annotation, GDTIds::PatternAngleBetweenType);
}

bool NotCircular(CGDTPattern& pattern)
{
    GetErrorList()->emplace_back(IGDTPatternAngleBetween::InvalidFeatureError, pattern.GetName());
    return false;
}

// The unit direction from the circle's centre to `point` dropped onto the circle's plane.
CUnitVector FromCentre(const CCircle& circle, const CPoint& point)
{
    const CUnitVector n(circle.GetNormal());
    const CVector offset(circle.GetCenter(), point);
    return CUnitVector(offset - CVector(n) * offset.Dot(n));
}

double AngleBetween(const CUnitVector& a, const CUnitVector& b)
{
    return std::acos(std::clamp(a.Dot(b), -1.0, 1.0));
}

// The members in the order the angles run: about the circle from the first member, turning
// from its direction d towards d x n.
std::vector<IGDTObject*> AroundTheCircle(std::vector<IGDTObject*> members, const CCircle& circle)
{
    const CUnitVector n(circle.GetNormal());
    const CUnitVector first = FromCentre(circle, PatternMembers::NominalAxis(members.front()).GetPoint());
    const CVector across = first.Cross(n);
    std::vector<double> turn;
    for (IGDTObject* member : members) {
        const CUnitVector u = FromCentre(circle, PatternMembers::NominalAxis(member).GetPoint());
        const double angle = std::atan2(u.Dot(across), u.Dot(first));
        turn.push_back(angle < 0.0 ? angle + FullTurn : angle);
    }
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return turn[a] < turn[b]; });
    std::vector<IGDTObject*> sorted;
    for (std::size_t i : order)
        sorted.push_back(members[i]);
    return sorted;
}
} // namespace

bool CPatternNeighbourAngleSupport::Check(IGDTAnnotation* annotation)
{
    IGDTPatternAngleBetween* tolerance = AngleOf(annotation);
    CCircle nominal;
    if (!tolerance)
        return false;
    if (!m_owner.GetMemberCircle(nominal))
        return NotCircular(m_owner);
    double lower = 0.0, upper = 0.0;
    return tolerance->GetLimitsAbout(lower, upper, true, 0.0);
}

bool CPatternNeighbourAngleSupport::Prepare(IGDTAnnotation* tolerance, int, int)
{
    return Check(tolerance);
}

bool CPatternNeighbourAngleSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTPatternAngleBetween* tolerance = AngleOf(annotation);
    if (!tolerance)
        return false;
    const auto fail = [&] {
        tolerance->SetStatus(3);
        return false;
    };
    CCircle nominal, actual;
    std::vector<IGDTObject*> members;
    m_owner.GetMembersSupporting(GDTIds::DatumLine, members);
    if (!m_owner.GetMemberCircle(nominal) || members.size() < 2) {
        NotCircular(m_owner);
        return fail();
    }
    if (!m_owner.FitActualMemberCircle(actual))
        return fail();
    if (actual.GetNormal().Dot(nominal.GetNormal()) < 0.0)
        actual = CCircle(actual.GetCenter(), actual.GetNormal() * -1.0, actual.GetRadius());
    const std::vector<IGDTObject*> ring = AroundTheCircle(members, nominal);
    std::vector<CAngleBetweenResult> records;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        IGDTObject* first = ring[i];
        IGDTObject* second = ring[(i + 1) % ring.size()];
        const CUnitVector n1 = FromCentre(nominal, PatternMembers::NominalAxis(first).GetPoint());
        const CUnitVector n2 = FromCentre(nominal, PatternMembers::NominalAxis(second).GetPoint());
        const CUnitVector a1 = FromCentre(actual, PatternMembers::ActualAxis(first).GetPoint());
        const CUnitVector a2 = FromCentre(actual, PatternMembers::ActualAxis(second).GetPoint());
        double nominalAngle = AngleBetween(n1, n2), actualAngle = AngleBetween(a1, a2);
        if (n2.Dot(n1.Cross(CUnitVector(nominal.GetNormal()))) < 0.0) {
            nominalAngle = FullTurn - nominalAngle;
            actualAngle = FullTurn - actualAngle;
        }
        double lower = 0.0, upper = 0.0;
        if (!tolerance->GetLimitsAbout(lower, upper, true, nominalAngle))
            return fail();
        const double excess = std::fabs((lower + upper) / 2.0 - actualAngle) - (upper - lower) / 2.0;
        records.emplace_back(AsFeature(second), nominalAngle, actualAngle, excess);
    }
    CombineWorstExcess(*tolerance, records, [](const CAngleBetweenResult& record) { return record.GetActual(); });
    return true;
}
} // namespace GDTAnalysis
