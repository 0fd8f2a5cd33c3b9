/*
 * Lets a target group take part in the network as if it were an instrument. The solver changes
 * only the placement held here; the observed points are the group's targets carried through it,
 * and the targets themselves stay as they are until ApplyToJob writes the result.
 */
#include "uncertainty/network/TarvoInstrumentNom.h"

#include "objects/Container.h"
#include "objects/Target.h"
#include "uncertainty/network/TarvoPoint.h"

IMPLEMENT_DYNAMIC(TarvoInstrumentNom, TarvoInstrument)

CString TarvoInstrumentNom::GetLabel() const
{
    CString label;
    label.Format("%d: Point Group: %s", id, pointGroup->GetName());
    return label;
}

bool TarvoInstrumentNom::GetObservationTargetRef(int i, TargetRef& ref) const
{
    // The observation index is the target index itself, with no offset.
    ref = TargetRef(pointGroup->GetRef(), TargetIndex(i));
    return true;
}

int TarvoInstrumentNom::GetObservationCount() const
{
    return int(pointGroup->GetTargets().GetSize());
}

CString TarvoInstrumentNom::GetObservationName(int i) const
{
    return pointGroup->GetTargets().GetTarget(TargetIndex(i))->GetName();
}

bool TarvoInstrumentNom::ComputeObservedPoint(int i, Vector& point) const
{
    if (weightFactor == 0.0)
        return false;
    point = placement * *pointGroup->GetTargets().GetTarget(TargetIndex(i))->GetPosition();
    return true;
}

bool TarvoInstrumentNom::ComputeResidual(const Vector& position, TarvoObservationReference& observation) const
{
    // Both results are emptied before the checks, so a rejected observation carries no old values.
    observation.residual = GenVec();
    observation.weightedResidual = GenVec();
    Vector observed;
    if (!ObservationCounts(observation) || !ComputeObservedPoint(observation.observationIndex, observed))
        return false;
    return WorkingFrameResidual(observed, position, observation);
}

void TarvoInstrumentNom::SetAdjustment(const Transform& adjustment, double scale)
{
    placement = ScalingTransform(adjustment, scale);
}

void TarvoInstrumentNom::GetAdjustment(Transform& adjustment, double& scale) const
{
    // Works on a copy, because RemoveScale strips the scale from the object it is called on and
    // the placement must keep its own.
    ScalingTransform rigid = placement;
    scale = rigid.RemoveScale();
    adjustment = rigid;
}

void TarvoInstrumentNom::ApplyToJob()
{
    ContainerTargetArray& targets = pointGroup->GetTargets();
    for (unsigned long t = 0; t < targets.GetSize(); ++t) {
        Vector& position = *targets.GetTarget(TargetIndex(int(t)))->GetPosition();
        // Positions are overwritten in place and the placement is not reset, so a second call
        // would move the targets again. Call it once per accepted solution.
        position = placement * position;
    }
    // The tree and the display are refreshed once, after all targets have moved.
    pointGroup->RefreshTreeChildren();
    pointGroup->RefreshTargetDisplay(nullptr);
}
