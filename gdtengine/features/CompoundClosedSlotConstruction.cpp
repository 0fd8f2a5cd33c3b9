#include "gdtengine/features/CompoundClosedSlotFeature.h"

#include "gdtengine/features/MiddlePlane.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"

namespace GDTAnalysis
{

namespace
{
constexpr int SlotNoSubFeature = 8;
constexpr int SlotNominal = 0;
} // namespace

bool CGDTCompoundClosedSlot3D::ComputeFromComponents(int pass)
{
    GetErrorList()->clear();
    if (pass == 1)
        return Solve();
    IGDTFeature* firstEnd = GetFirstEndFeature();
    IGDTFeature* secondEnd = GetSecondEndFeature();
    if (!GetFirstSideFeature() || !GetSecondSideFeature() || !firstEnd || !secondEnd)
        return Refuse(SlotNoSubFeature, *this);
    CPlane p1, p2;
    if (ReduceToPlane(SlotNominal, GetFirstSideFeature(), SlotNominal, p1))
        ReduceToPlane(SlotNominal, GetSecondSideFeature(), SlotNominal, p2);
    COpenSlot widthSlot;
    if (p1.IsValid() && p2.IsValid()) {
        const CPlane middle = MiddlePlane(p1, p2);
        widthSlot = COpenSlot(middle, 2.0 * middle.DistanceTo(p1.GetPoint()));
    }
    if (!widthSlot.IsValid())
        return false;
    const CVector n = widthSlot.GetPlane().GetNormal();

    // The ends: two faces for square ends, two bores for rounded ones.
    int shape = 1;
    double length = 0.0;
    CPlane ends, e1, e2;
    CCylinder c1, c2;
    if (ReduceToPlane(SlotNominal, firstEnd, SlotNominal, e1) && ReduceToPlane(SlotNominal, secondEnd, SlotNominal, e2)) {
        ends = MiddlePlane(e1, e2);
        length = 2.0 * ends.DistanceTo(e1.GetPoint());
    } else if (ReduceToCylinder(SlotNominal, firstEnd, SlotNominal, c1) && ReduceToCylinder(SlotNominal, secondEnd, SlotNominal, c2)) {
        shape = 0;
        const CVector h = MiddleDirection(c1.GetAxis(), c2.GetAxis());
        ends = CPlane((c1.GetAxisPoint() + c2.GetAxisPoint()) / 2.0, h.Cross(n));
        length = widthSlot.GetWidth() + 2.0 * ends.DistanceTo(c1.GetAxisPoint());
    } else {
        GetErrorList()->clear();
        return Refuse(SlotNoSubFeature, *this);
    }

    CUnitVector normal = n.GetUnitPerpendicular();
    CPoint centre = widthSlot.GetPlane().GetPoint();
    const std::vector<CLine> crossing = IntersectPlanes(ends, widthSlot.GetPlane());
    if (!crossing.empty()) {
        normal = CUnitVector(crossing.front().GetDirection());
        centre = crossing.front().GetPoint();
    }
    const CUnitVector lengthAxis(n.Cross(normal));
    SetNominalSlot(CClosedSlot(shape, centre, normal, lengthAxis, length, widthSlot.GetWidth()));
    return true;
}
} // namespace GDTAnalysis
