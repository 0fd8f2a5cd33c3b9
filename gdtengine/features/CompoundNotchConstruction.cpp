/*
 * Builds a notch's nominal shape from the nominal geometry of its component features, or hands
 * over to the fit when the pass is 1. The two sides give a centre plane, a width and the internal
 * flag; the bottom then gives the closed end and the length axis, and the opening gives the open
 * end. Each stage uses results of the earlier ones, so their order is fixed. The nominal notch and
 * the internal flag are stored only after all stages succeed.
 */
#include "gdtengine/features/CompoundNotchFeature.h"

#include "gdtengine/features/MiddlePlane.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/Slots.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NotchNoSubFeature = 8;
constexpr int NotchNominal = 0;
} // namespace

bool CGDTCompoundNotch::ComputeFromComponents(int pass)
{
    GetErrorList()->clear();
    if (pass == 1)
        return Solve();
    if (!GetFirstSideFeature() || !GetSecondSideFeature() || !GetBottomFeature() || !GetOpeningFeature())
        return Refuse(NotchNoSubFeature, *this);
    CPlane p1, p2;
    if (ReduceToPlane(NotchNominal, GetFirstSideFeature(), NotchNominal, p1))
        ReduceToPlane(NotchNominal, GetSecondSideFeature(), NotchNominal, p2);
    COpenSlot mid;
    if (p1.IsValid() && p2.IsValid()) {
        const CPlane middle = MiddlePlane(p1, p2);
        // The width is twice the distance from the centre plane to the first side: sides 10 apart
        // lie 5 from the middle and give 10.
        mid = COpenSlot(middle, 2.0 * middle.DistanceTo(p1.GetPoint()));
    }
    if (!mid.IsValid())
        return false;
    const CPlane m = mid.GetPlane();
    // The notch is internal when the first side's normal points back towards the centre plane, as
    // on the facing walls of a gap.
    const bool internal = p1.GetNormal().Dot(CVector(m.GetPoint(), p1.GetPoint())) < 0.0;

    // The closed end: a flat bottom face or a round one.
    const CVector nm = m.GetNormal();
    int shape = 1;
    CUnitVector axis, lengthAxis;
    CPoint closedEnd;
    CPlane bottomPlane;
    CCylinder bottomCylinder;
    IGDTFeature* bottom = GetBottomFeature();
    if (ReduceToPlane(NotchNominal, bottom, NotchNominal, bottomPlane)) {
        const CVector nb = bottomPlane.GetNormal();
        axis = CUnitVector(nm.Cross(nb));
        // The second cross product yields the bottom normal reversed and flattened into the centre
        // plane: nm (0,1,0) and nb (1,0,0) give axis (0,0,-1) and length axis (-1,0,0). That suits
        // an internal notch, whose length axis runs against the bottom normal; an external one is
        // turned round below.
        lengthAxis = CUnitVector(nm.Cross(axis));
        const double towards = CVector(lengthAxis).Dot(nb);
        if (internal ? towards > 0.0 : towards < 0.0)
            lengthAxis = CUnitVector(CVector(lengthAxis) * -1.0);
        closedEnd = bottomPlane.GetPoint();
        const PointList cut = IntersectLinePlane(CLine(m.GetPoint(), lengthAxis), bottomPlane);
        if (!cut.empty())
            closedEnd = cut.front();
    } else if (ReduceToCylinder(NotchNominal, bottom, NotchNominal, bottomCylinder)) {
        shape = 0;
        axis = CUnitVector(bottomCylinder.GetAxis());
        lengthAxis = CUnitVector(nm.Cross(axis));
        if (CVector(lengthAxis).Dot(CVector(m.GetPoint(), bottomCylinder.GetAxisPoint())) < 0.0)
            lengthAxis = CUnitVector(CVector(lengthAxis) * -1.0);
        // The round end reaches one radius past the cylinder axis: an axis point 20 along and a
        // radius of 4 put the closed end at 24.
        closedEnd = bottomCylinder.GetAxisPoint() + CVector(lengthAxis) * bottomCylinder.GetRadius();
    } else {
        GetErrorList()->clear();
        GetErrorList()->emplace_back(NotchNoSubFeature, GetName());
    }
    if (!axis.IsValid() || !lengthAxis.IsValid())
        return false;

    // The open end, where the profile leaves the opening face.
    CPoint openEnd;
    CCylinder openingCylinder;
    CPoint openingPoint;
    CUnitVector openingDirection;
    CPlane openingPlane;
    IGDTFeature* opening = GetOpeningFeature();
    const CLine middle(m.GetPoint(), lengthAxis);
    if (ReduceToCylinder(NotchNominal, opening, NotchNominal, openingCylinder)) {
        openEnd = openingCylinder.GetAxisPoint();
        double best = -1e100;
        for (const CPoint& p : IntersectLineCylinder(middle, openingCylinder)) {
            // Intersections count when they lie on the opening side of the closed end (h below 0),
            // and the largest such h is the nearest: of -30 and -10, the point at -10 wins.
            const double h = CVector(lengthAxis).Dot(CVector(closedEnd, p));
            if (h < 0.0 && h > best) {
                best = h;
                openEnd = p;
            }
        }
    } else if (ReduceToPoint(NotchNominal, opening, NotchNominal, openingPoint, openingDirection)) {
        const PointList foot = ProjectPointOnPlane(openingPoint, m);
        if (!foot.empty())
            openEnd = foot.front();
        const double towards = CVector(lengthAxis).Dot(CVector(openingDirection));
        if (internal ? towards > 0.0 : towards < 0.0)
            lengthAxis = CUnitVector(CVector(lengthAxis) * -1.0);
    } else if (ReduceToPlane(NotchNominal, opening, NotchNominal, openingPlane)) {
        openEnd = openingPlane.GetPoint();
        const PointList cut = IntersectLinePlane(middle, openingPlane);
        if (!cut.empty())
            openEnd = cut.front();
    } else {
        GetErrorList()->clear();
        return Refuse(NotchNoSubFeature, *this);
    }
    const double length = CVector(lengthAxis).Dot(CVector(openEnd, closedEnd));
    const CPoint centre = openEnd + CVector(lengthAxis) * (length * 0.5);
    SetNominalNotch(CNotch(shape, centre, axis, lengthAxis, length, mid.GetWidth()));
    SetInternal(internal);
    return true;
}
} // namespace GDTAnalysis
