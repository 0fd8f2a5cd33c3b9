#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/Constructions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace GDTAnalysis
{

using namespace DatumAccess;

namespace
{

// How an entry is measured: by its distance from the datum, by the spread of its distances, each
// perpendicular to the datum or along one candidate axis.
struct Measure {
    bool orientation = false;
    int axis = -1; // 0 X, 1 Y, 2 Z; -1 perpendicular
};

Measure PlaneMeasure(int level, int combination)
{
    if (level == Secondary && IsOneOf(combination, {111, 112, 113, 114}))
        return {true, 2};
    if (level == Secondary && IsOneOf(combination, {213, 215, 217, 219}))
        return {true, 1};
    if (level == Tertiary && IsOneOf(combination, {15, 26, 35, 110, 114, 220, 313}))
        return {true, 1};
    return {};
}

Measure AxisMeasure(int level, int combination, bool axisParallel)
{
    if (level == Secondary) {
        if (IsOneOf(combination, {16, 17, 18, 19, 110}))
            return {true, -1};
        if (combination == 27)
            return {false, 0};
        if (IsOneOf(combination, {28, 29, 38, 210, 211, 310, 312, 314}))
            return {false, 1};
    } else if (level == Tertiary) {
        if (IsOneOf(combination, {14, 19, 25, 34, 113, 218, 311}))
            return {!axisParallel, 1};
        if (IsOneOf(combination, {210, 217}))
            return {true, 2};
        if (IsOneOf(combination, {312, 317}))
            return {false, 0};
    }
    return {};
}

// The position measure (largest distance beyond r) or the orientation measure (largest
// difference of distance 0 from another beyond 2r) of the distances found.
double Judge(const Measure& how, const std::vector<double>& distances, double radius)
{
    double result = -HugeValue;
    if (how.orientation) {
        for (size_t k = 1; k < distances.size(); ++k)
            result = std::max(result, std::fabs(distances[0] - distances[k]) - 2.0 * radius);
    } else {
        for (double d : distances)
            result = std::max(result, d - radius);
    }
    return result;
}
} // namespace

double CDatumEvaluator::GetEntryExcess(const CTransform& candidate, int level, double radius, IGDTObject* feature,
                                       const std::vector<CPoint>& points)
{
    const int kind = EntryKind(feature);
    // An entry without all its reference points yields nothing.
    if (kind == NoDatum || points.size() < EntryPointCount(kind))
        return -HugeValue;
    auto moved = [&](const CPoint& p) { return p.InverseTransform(m_frames[0]).InverseTransform(candidate); };
    auto turned = [&](const CVector& v) { return v.InverseTransform(m_frames[0]).InverseTransform(candidate); };
    auto axis = [&](int i) {
        const CVector unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        return CVector(CUnitVector(unit[i].InverseTransform(candidate)));
    };

    if (kind == PlaneDatum) {
        CPlane nominal;
        nominal = PatternMembers::Answer<ISupportDatumPlane>(feature, GDTIds::DatumPlane)->GetNominalPlane();
        const CPlane plane(moved(nominal.GetPoint()), turned(nominal.GetNormal()));
        if (!plane.IsValid())
            return -HugeValue;
        const Measure how = PlaneMeasure(level, m_combination);
        std::vector<double> distances;
        for (size_t k = 0; k < 4; ++k) {
            if (!how.orientation) {
                distances.push_back(plane.DistanceTo(points[k]));
                continue;
            }
            const PointList hit = IntersectLinePlane(CLine(points[k], axis(how.axis)), plane);
            if (hit.empty())
                return -HugeValue;
            distances.push_back(points[k].DistanceTo(hit[0]));
        }
        return Judge(how, distances, radius);
    }

    if (kind == AxisDatum) {
        CLine nominal;
        nominal = PatternMembers::Answer<ISupportDatumLine>(feature, GDTIds::DatumLine)->GetNominalAxis();
        const CLine line(moved(nominal.GetPoint()), turned(nominal.GetDirection()));
        if (!line.IsValid())
            return -HugeValue;
        const Measure how = AxisMeasure(level, m_combination, m_axisParallel);
        std::vector<double> distances;
        for (size_t k = 0; k < 2; ++k) {
            if (how.axis < 0) {
                distances.push_back(line.DistanceTo(points[k]));
                continue;
            }
            const PointList closest = ClosestPointsOfLines(CLine(points[k], axis(how.axis)), line);
            if (closest.size() >= 2)
                distances.push_back(points[k].DistanceTo(closest[1]));
            else if (how.orientation)
                return -HugeValue;
        }
        return Judge(how, distances, radius);
    }

    CPoint nominal = PatternMembers::Answer<ISupportDatumPoint>(feature, GDTIds::DatumPoint)->GetNominalDatumPoint();
    const CPoint m = moved(nominal);
    const CVector v(m, points[0]);
    const int c = m_combination;
    auto across = [&](int i) { return std::fabs(axis(i).Dot(v)) - radius; };
    if (level == Secondary && (IsOneOf(c, {12, 13, 14, 15}) || IsOneOf(c, {32, 33, 34, 35})))
        return CLine(m, axis(2)).DistanceTo(points[0]) - radius;
    if (level == Secondary && c == 22)
        return std::max(across(1), across(2));
    if (level == Secondary && IsOneOf(c, {23, 24, 25, 26}))
        return across(2);
    if (level == Tertiary && IsOneOf(c, {13, 18, 24, 33, 39, 112, 216}))
        return across(1);
    if (level == Tertiary && IsOneOf(c, {29, 215}))
        return across(2);
    if (level == Tertiary && IsOneOf(c, {310, 316}))
        return across(0);
    return points[0].DistanceTo(m) - radius;
}

double CDatumEvaluator::GetDatumExcess(const CTransform& candidate, int level)
{
    const CDatumShiftEntries& entries = m_shift[level];
    double largest = -HugeValue;
    for (size_t i = 0; i < entries.Count(); ++i)
        largest = std::max(largest,
                           GetEntryExcess(candidate, level, entries.radii[i], entries.features[i], entries.points[i]));
    return largest;
}

double CDatumEvaluator::GetMaxEntryExcess(const CTransform& candidate)
{
    double largest = -HugeValue;
    for (int level : {Primary, Secondary, Tertiary})
        largest = std::max(largest, GetDatumExcess(candidate, level));
    return largest;
}

void CDatumEvaluator::GetEntryExcesses(const CTransform& candidate, std::vector<IGDTObject*>& features,
                                       std::vector<double>& excesses)
{
    for (int level : {Primary, Secondary, Tertiary}) {
        const CDatumShiftEntries& entries = m_shift[level];
        for (size_t i = 0; i < entries.Count(); ++i) {
            features.push_back(entries.features[i]);
            excesses.push_back(
                GetEntryExcess(candidate, level, entries.radii[i], entries.features[i], entries.points[i]));
        }
    }
}

} // namespace GDTAnalysis
