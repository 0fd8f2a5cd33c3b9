#pragma once
// What a notch and a compound notch compute alike from their notch, reference feature, end
// planes and measured points.

#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Slots.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

class IGDTObject;

// The point of the reference feature's nominal or actual plane (603) or, without that
// interface, its point (601); nothing when neither gives one.
std::optional<CPoint> ReferencePoint(IGDTObject* reference, bool actual);

// Least squares from the nominal notch: status 10 on success, an invalid notch otherwise.
bool NotchLeastSquares(const std::vector<CPoint>& points, const CNotch& nominal, CNotch& notch, int& status);

// The farthest and nearest measured points along the axis through `centre`, on the axis.
bool MeasuredAxisExtent(const std::vector<CPoint>& measured, const CPoint& centre, const CVector& axis, CPoint& p1,
                        CPoint& p2);
// The same along the notch's axis; false for an invalid notch.
bool MeasuredAxisExtent(const std::vector<CPoint>& measured, const CNotch& notch, CPoint& p1, CPoint& p2);

// The plane, turned over (point kept) when its normal points against `reference`.
CPlane FacingReference(const CPlane& plane, const CVector& reference);

// The plane through the notch's centre (the actual one when valid) with normal a x b, facing the
// nominal axis.
CPlane NotchPlaneAcross(const CNotch& nominal, const CNotch& actual, const CVector& a, const CVector& b);
// The centre plane (the actual one when valid) turned to contain w, facing its own normal.
CPlane NotchPlaneContaining(const CNotch& nominal, const CNotch& actual, const CVector& w);

struct NotchEnds {
    IGDTObject* reference;
    CPlane nominalEnd, actualEnd;
    bool hasActualNotch;
};

// From the reference feature to the end plane along the notch's axis (with `usePlanes` or
// without measured points), else the measured extent; the centre twice without either.
bool NotchAxisEndPoints(const NotchEnds& ends, const std::vector<CPoint>& measured, const CNotch& notch,
                        bool usePlanes, CPoint& p1, CPoint& p2);
} // namespace GDTAnalysis
