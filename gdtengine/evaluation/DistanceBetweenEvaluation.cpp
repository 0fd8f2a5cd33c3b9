#include "gdtengine/evaluation/FittingGDT.h"

#include "gdtengine/evaluation/BetweenEvaluation.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/BetweenTolerances.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr double DistanceFarAway = 9.999999e100;

// One side of a distance: where the feature is and how it offsets.
struct DistanceSide {
    int kind = BetweenKind::PointLike;
    CPoint point;
    CUnitVector direction;
    double size = 0.0;
};

template <class Interface> Interface* DistanceAnswer(IGDTFeature* feature, int id)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(id, &out) || !out)
        return nullptr;
    return static_cast<Interface*>(out);
}

// V turned to the features' own directions: the origin plane's normal turned along V, the
// feature plane's normal as it is, else the component across an axis.
CUnitVector AlignToFeatures(CUnitVector v, const DistanceSide& origin, const DistanceSide& feature)
{
    const auto along = [&v](const CUnitVector& d) { return d.Dot(v) < 0.0 ? CUnitVector(d * -1.0) : d; };
    const auto across = [&v](const CUnitVector& d) {
        const CUnitVector perpendicular(v - d * d.Dot(v));
        return perpendicular.IsValid() ? perpendicular : v;
    };
    if (origin.kind == BetweenKind::Planar && origin.direction.IsValid())
        return along(origin.direction);
    if (feature.kind == BetweenKind::Planar && feature.direction.IsValid())
        return feature.direction;
    if (origin.kind == BetweenKind::Axial)
        return across(origin.direction);
    if (feature.kind == BetweenKind::Axial)
        return across(feature.direction);
    return v;
}

// One measured distance between the origin's and the feature's offset points.
struct DistanceSample {
    double distance = 0.0;
    CUnitVector direction;
    CPoint nominalPoint;
    CPoint measuredPoint;
};

// Running extremes over the feature's points, each with its points.
struct DistanceRange {
    DistanceSample least{DistanceFarAway, {}, {}, {}};
    DistanceSample most{-DistanceFarAway, {}, {}, {}};

    void Add(const DistanceSample& sample)
    {
        if (sample.distance > most.distance)
            most = sample;
        if (sample.distance < least.distance)
            least = sample;
    }
};
} // namespace

bool CFittingGDT::ComputeDistanceBetween(IGDTDistanceBetween* tolerance, int pass, bool& twoSided, double& dMin,
                                         double& dMax, CUnitVector& direction, CPoint* pMinA, CPoint* pMinB,
                                         CPoint* pMaxA, CPoint* pMaxB)
{
    const CUnitVector measuring(tolerance->GetMeasuringDirection());
    DistanceSide origin{BetweenKind::PointLike, {}, measuring, 0.0};
    DistanceSide feature = origin;

    IGDTFeature* originFeature = tolerance->GetOriginFeature();
    auto* originSupport =
        DistanceAnswer<ISupportGDTDistanceBetweenOrigin>(originFeature, GDTIds::DistanceBetweenOrigin);
    if (!originSupport)
        return false;
    CPoint u;
    {
        DistanceSide nominal = origin;
        if (!originSupport->GetOrigin(0, &nominal.kind, &u, &nominal.direction, &nominal.size))
            return false;
    }
    if (!AskSolvingOnce(*originFeature, pass, [&] {
            return originSupport->GetOrigin(pass, &origin.kind, &origin.point, &origin.direction, &origin.size);
        }))
        return false;

    IGDTFeature* tolerated = tolerance->GetFeature();
    void* answer = nullptr;
    if (!tolerated || !tolerated->QueryInterface(ISupportGDTDistanceBetween::Id, &answer) || !answer)
        return false;
    auto* support = static_cast<ISupportGDTDistanceBetween*>(static_cast<ISupportGDTBase*>(answer));
    CPoint o;
    std::vector<CPoint> nominalPoints;
    {
        DistanceSide nominal = feature;
        if (!support->GetGeometry(0, &o, nominalPoints, &nominal.kind, &nominal.direction, &nominal.size))
            return false;
    }
    std::vector<CPoint> points;
    if (!AskSolvingOnce(*tolerated, pass, [&] {
            points.clear();
            return support->GetGeometry(pass, &feature.point, points, &feature.kind, &feature.direction, &feature.size);
        }))
        return false;

    const CTransform frame = pass == 1 ? tolerance->GetActualFrame() : tolerance->GetNominalFrame();
    const CPoint w = origin.point;
    const int originSide = tolerance->GetOriginSide();
    const int featureSide = tolerance->GetFeatureSide();
    const bool extreme = tolerance->GetExtremeDistances() == 1;
    const int distanceKind = tolerance->GetDistanceKind();

    // The origin's offset is decided against the nominal partner, the feature's against the pass's.
    const auto offsets = [&](const CPoint& partner, const CPoint& reference, const CUnitVector& v, CPoint& nearOrigin,
                             CPoint& atReference, CPoint& atPartner) {
        CPoint unused;
        OffsetSizePoints(w, partner, u, reference, origin.kind, feature.kind, origin.direction, feature.direction, v,
                         origin.size, feature.size, originSide, featureSide, unused, atPartner);
        OffsetSizePoints(w, reference, u, reference, origin.kind, feature.kind, origin.direction, feature.direction, v,
                         origin.size, feature.size, originSide, featureSide, nearOrigin, atReference);
    };
    const auto referenceOf = [&](std::size_t i, const CPoint& p) {
        return i < nominalPoints.size() ? nominalPoints[i] : p;
    };

    CUnitVector v;
    CPlane plane;
    if (distanceKind == IGDTDistanceBetween::AlongDirection) {
        v = CUnitVector(measuring.Transform(frame));
        if (tolerance->IsFeatureAlignedDirection())
            v = AlignToFeatures(v.IsValid() ? v : CUnitVector(w, feature.point), origin, feature);
    } else if (distanceKind == IGDTDistanceBetween::InPlane) {
        plane = CPlane(w, measuring.Transform(frame));
        if (tolerance->IsFeatureAlignedDirection()) {
            const CUnitVector toFeature(w, feature.point);
            const CVector normal = plane.GetNormal();
            v = AlignToFeatures(CUnitVector(toFeature - normal * normal.Dot(toFeature)), origin, feature);
        }
    }

    // One sample from a partner point and its nominal reference, by the distance kind.
    const auto sample = [&](const CPoint& p, const CPoint& r, bool& made) {
        DistanceSample s;
        made = true;
        CPoint w2, r2, p1;
        if (distanceKind == IGDTDistanceBetween::AlongDirection) {
            offsets(p, r, v, w2, r2, p1);
            s = {CVector(w2, p1).Dot(v), v, r2, p1};
        } else if (distanceKind == IGDTDistanceBetween::InPlane) {
            const PointList pp = ProjectPointOnPlane(p, plane);
            const PointList rp = ProjectPointOnPlane(r, plane);
            if (pp.empty() || rp.empty()) {
                made = false;
                return DistanceSample{0.0, v, r, p};
            }
            const CUnitVector along = v.IsValid() ? v : CUnitVector(w, pp.front());
            offsets(pp.front(), rp.front(), along, w2, r2, p1);
            if (v.IsValid())
                s = {std::fabs(CVector(w2, p1).Dot(v)), v, r2, p1};
            else
                s = {w2.DistanceTo(p1), CUnitVector(w2, p1), r2, p1};
        } else {
            offsets(p, r, CUnitVector(w, p), w2, r2, p1);
            s = {w2.DistanceTo(p1), CUnitVector(w2, p1), r2, p1};
        }
        return s;
    };

    const auto setPoints = [](const DistanceSample& s, CPoint* a, CPoint* b) {
        if (a)
            *a = s.nominalPoint;
        if (b)
            *b = s.measuredPoint;
    };

    if (!extreme) {
        bool made = true;
        DistanceSample s = sample(feature.point, o, made);
        if (!made)
            return false;
        if (distanceKind == IGDTDistanceBetween::AlongDirection)
            s.distance = std::fabs(s.distance);
        dMin = s.distance;
        dMax = 0.0;
        direction = s.direction;
        twoSided = false;
        setPoints(s, pMinA, pMinB);
        return true;
    }

    if (points.empty())
        return false;
    DistanceRange range;
    DistanceRange absolute;
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool made = true;
        DistanceSample s = sample(points[i], referenceOf(i, points[i]), made);
        if (!made)
            s.distance = 0.0;
        direction = s.direction;
        range.Add(s);
        if (distanceKind == IGDTDistanceBetween::AlongDirection) {
            DistanceSample magnitude = s;
            magnitude.distance = std::fabs(s.distance);
            absolute.Add(magnitude);
        }
    }
    if (distanceKind == IGDTDistanceBetween::AlongDirection &&
        ((range.least.distance <= 0.0 && range.most.distance <= 0.0) ||
         (range.least.distance >= 0.0 && range.most.distance >= 0.0)))
        range = absolute;
    dMin = range.least.distance;
    dMax = range.most.distance;
    twoSided = true;
    setPoints(range.least, pMinA, pMinB);
    setPoints(range.most, pMaxA, pMaxB);
    return true;
}

bool CFittingGDT::EvaluateDistanceBetween(IGDTDistanceBetween* tolerance)
{
    if (!tolerance)
        return true;
    double lower = 0.0, upper = 0.0;
    if (!ComputeLimitsOrRefuse(*tolerance, lower, upper))
        return false;
    bool twoSided = false, nominalTwoSided = false;
    double aMin = 0.0, aMax = 0.0, nMin = 0.0, nMax = 0.0;
    CUnitVector direction;
    CPoint a, b, c, d;
    if (!ComputeDistanceBetween(tolerance, 1, twoSided, aMin, aMax, direction, &a, &b, &c, &d) ||
        !ComputeDistanceBetween(tolerance, 0, nominalTwoSided, nMin, nMax, direction, nullptr, nullptr, nullptr,
                                nullptr)) {
        tolerance->SetStatus(3);
        return false;
    }
    const double nominal = nominalTwoSided ? (nMin + nMax) / 2.0 : nMin;
    tolerance->SetStatus(WithinLimits(aMin, lower, upper) && (!twoSided || WithinLimits(aMax, lower, upper)) ? 1 : 2);

    const double mid = (lower + upper) / 2.0;
    const double half = (upper - lower) / 2.0;
    IGDTFeature* feature = tolerance->GetFeature();
    std::vector<CDistanceBetweenResult> results{{feature, nominal, aMin, std::fabs(mid - aMin) - half, a, b}};
    if (twoSided)
        results.emplace_back(feature, nominal, aMax, std::fabs(mid - aMax) - half, c, d);
    tolerance->SetResults(results);

    const bool maxFarther = twoSided && std::fabs(mid - aMin) < std::fabs(mid - aMax);
    tolerance->SetMeasuredValue(maxFarther ? aMax : aMin);
    return true;
}
} // namespace GDTAnalysis
