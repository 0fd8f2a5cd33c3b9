/*
 * Supplies the group's side of the instrument interface with a single scaled placement as its only
 * adjustable state. Its targets have no active flag, so an observation is left out through the
 * weights instead.
 */
#pragma once
// A point group acting as a nominal instrument: observation i is target i at the group's adjusted
// placement.
#include "olmarek/ScalingTransform.h"
#include "uncertainty/network/TarvoInstrument.h"

class Container;

class TarvoInstrumentNom : public TarvoInstrument
{
    DECLARE_DYNAMIC(TarvoInstrumentNom)
public:
    TarvoInstrumentNom(Tarvo* network, Container* pointGroup) : TarvoInstrument(network), pointGroup(pointGroup) {}

    CString GetLabel() const override;
    bool GetObservationTargetRef(int i, TargetRef& ref) const override;
    int GetObservationCount() const override;
    CString GetObservationName(int i) const override;
    // Setup therefore takes every target of the group into the network.
    bool IsObservationUsed(int) const override { return true; }
    void SetObservationUsed(int, bool) override {}
    bool ComputeObservedPoint(int i, Vector& point) const override;
    bool ComputeResidual(const Vector& position, TarvoObservationReference& observation) const override;
    void SetAdjustment(const Transform& adjustment, double scale) override;
    void GetAdjustment(Transform& adjustment, double& scale) const override;
    void ApplyToJob() override;
    void EditProperties() override;

    // Not owned: the group belongs to the job and must outlive this object.
    Container* pointGroup;
    ScalingTransform placement;
};
