#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/CompositeDistanceBetween.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace GDTAnalysis
{

namespace
{
// Marks a member that takes no more part in the chain.
constexpr double PairedAlready = -9.999999e100;
// Members closer than this along the direction stand at one position.
constexpr double SamePosition = 0.001;

// The point a feature offers distance-between tolerances, or nothing.
std::optional<CPoint> OriginPointOf(IGDTFeature* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::DistanceBetweenOrigin, &out) || !out)
        return std::nullopt;
    int kind = 0;
    CPoint point;
    CUnitVector direction;
    double size = 0.0;
    if (!static_cast<ISupportGDTDistanceBetweenOrigin*>(out)->GetOrigin(0, &kind, &point, &direction, &size))
        return std::nullopt;
    return point;
}

// Pairs the members on one side of the start, nearest position first: each position's nearest
// member (by distance `d`) becomes the predecessor of the next position unless it stands at the
// start itself. `nextBest` finds the next position among the positions `q`; `inWindow` tells
// whether a position stands at the found one.
template <class NextBest, class InWindow>
void ChainOneSide(IGDTFeature* start, const std::vector<IGDTFeature*>& members, std::vector<double>& q,
                  const std::vector<double>& d, std::vector<IGDTFeature*>& from, std::vector<IGDTFeature*>& to,
                  NextBest nextBest, InWindow inWindow)
{
    IGDTFeature* current = start;
    for (std::optional<std::size_t> found = nextBest(); found; found = nextBest()) {
        const double best = q[*found];
        std::size_t k = *found;
        for (std::size_t j = 0; j < members.size(); ++j)
            if (inWindow(q[j], best) && d[j] < d[k])
                k = j;
        from.push_back(current);
        to.push_back(members[k]);
        const bool moves = std::fabs(q[k]) > SamePosition;
        q[k] = PairedAlready;
        for (std::size_t j = 0; j < members.size(); ++j)
            if (inWindow(q[j], best)) {
                from.push_back(current);
                to.push_back(members[j]);
                q[j] = PairedAlready;
            }
        if (moves)
            current = members[k];
    }
}
} // namespace

bool IGDTCompositeDistanceBetween::GetFeaturePairs(const std::vector<IGDTFeature*>& members,
                                                   std::vector<IGDTFeature*>& from, std::vector<IGDTFeature*>& to)
{
    IGDTFeature* start = m_referenceMember ? m_referenceMember : GetOriginFeature();
    const CUnitVector direction(GetMeasuringDirection());
    const std::optional<CPoint> p0 = OriginPointOf(start);
    if (!start || !direction.IsValid() || !p0)
        return false;
    std::vector<double> q(members.size(), 0.0), d(members.size(), 0.0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] == m_referenceMember) {
            q[i] = PairedAlready;
        } else if (const std::optional<CPoint> p = OriginPointOf(members[i])) {
            q[i] = direction.Dot(CVector(*p0, *p));
            d[i] = p0->DistanceTo(*p);
        }
    }
    // Behind the start (and at it), then ahead of it; the first index wins a tie.
    ChainOneSide(
        start, members, q, d, from, to,
        [&]() -> std::optional<std::size_t> {
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < q.size(); ++i)
                if (q[i] <= 0.0 && q[i] > PairedAlready && (!best || q[i] > q[*best]))
                    best = i;
            return best;
        },
        [](double position, double best) { return best - SamePosition < position && position <= best; });
    ChainOneSide(
        start, members, q, d, from, to,
        [&]() -> std::optional<std::size_t> {
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < q.size(); ++i)
                if (q[i] > 0.0 && (!best || q[i] < q[*best]))
                    best = i;
            return best;
        },
        [](double position, double best) { return best <= position && position < best + SamePosition; });
    return true;
}

bool IGDTCompositeDistanceBetween::GetNearestFeaturePairs(std::vector<IGDTFeature*>& from,
                                                          std::vector<IGDTFeature*>& to)
{
    if (!GetFeature())
        return false;
    std::vector<IGDTFeature*> pairFrom, pairTo;
    if (!GetFeaturePairs(PairedMembers(), pairFrom, pairTo) || pairFrom.size() != pairTo.size())
        return false;
    const CUnitVector direction(GetMeasuringDirection());
    struct Accepted {
        std::size_t index;
        double along;
        double distance;
    };
    std::vector<Accepted> accepted;
    for (std::size_t n = 0; n < pairFrom.size(); ++n) {
        const CPoint f = OriginPointOf(pairFrom[n]).value_or(CPoint());
        const CPoint t = OriginPointOf(pairTo[n]).value_or(CPoint());
        const double along = direction.Dot(CVector(f, t)), distance = f.DistanceTo(t);
        Accepted* same = nullptr;
        for (Accepted& pair : accepted)
            if (from[pair.index] == pairFrom[n] && std::fabs(along - pair.along) < SamePosition) {
                same = &pair;
                break;
            }
        if (!same) {
            accepted.push_back({from.size(), along, distance});
            from.push_back(pairFrom[n]);
            to.push_back(pairTo[n]);
        } else if (distance < same->distance) {
            same->distance = distance;
            to[same->index] = pairTo[n];
        }
    }
    return from.size() == to.size();
}
} // namespace GDTAnalysis
