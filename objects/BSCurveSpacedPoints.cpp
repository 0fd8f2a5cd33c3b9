// BSCurve: points spaced along the curve by arc length, into a point group.
#include "objects/BSCurve.h"

#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwError.h"
#include "objects/Container.h"
#include "surfacing/KernelValues.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// The length of a curve's arc computed to this tolerance.
constexpr double kLengthTolerance = 0.0001;

// The points of the world curve at the arc lengths, named on from the group's count; false, nothing
// added, when one cannot be evaluated.
bool AddAtArcLengths(const IwBSplineCurve& curve, double length, const std::vector<double>& at,
                     CollectionBlobs& collection, const CString& groupName)
{
    std::vector<Vector> points;
    points.reserve(at.size());
    for (double s : at) {
        IwVector3d point;
        if (curve.EvaluateAtArcLength(std::min(s, length), kLengthTolerance, point) != IW_SUCCESS)
            return false;
        points.push_back(FromIw(point));
    }
    auto& group = *static_cast<Container*>(collection.GetAt(collection.FindOrCreateGroup(groupName, true)));
    const int first = int(group.GetTargets().GetSize());
    for (size_t i = 0; i < points.size(); ++i) {
        CString name;
        name.Format("P%d", first + int(i));
        group.AddTarget(points[i], name, 0.0);
    }
    return true;
}

} // namespace

bool BSCurve::MakePointsBySpacing(const CString& group, double distance, CollectionBlobs& collection) const
{
    std::unique_ptr<IwBSplineCurve> curve;
    GetPlacedKernelCurve(curve);
    if (!curve || curve->IsEmpty() || !(distance > 0.0))
        return false;
    const double length = curve->GetLength(kLengthTolerance);
    // A length that is a whole multiple of the distance keeps its end point despite rounding.
    const double reach = length * (1.0 + 1e-12);
    if (!(length / distance < double(kMaxSpacedPoints)))
        return false;
    std::vector<double> at;
    for (int k = 0; double(k) * distance <= reach; ++k)
        at.push_back(double(k) * distance);
    return AddAtArcLengths(*curve, length, at, collection, group);
}

bool BSCurve::MakePointsByCount(const CString& group, int count, CollectionBlobs& collection) const
{
    std::unique_ptr<IwBSplineCurve> curve;
    GetPlacedKernelCurve(curve);
    if (!curve || curve->IsEmpty() || count > kMaxSpacedPoints)
        return false;
    const double length = curve->GetLength(kLengthTolerance);
    std::vector<double> at;
    if (count < 2)
        at.push_back(length / 2.0);
    for (int i = 0; i < count && count >= 2; ++i)
        at.push_back(length * double(i) / double(count - 1));
    return AddAtArcLengths(*curve, length, at, collection, group);
}
