#pragma once
// A job instrument in the network: its stored measurements are its observations (observation i is
// measurement i + 1). While the network works, the job instrument stands at adjustment x initial
// placement with scale initialScale x adjustmentScale.
#include "uncertainty/network/TarvoInstrument.h"

class Instrument;

class TarvoInstrumentVX : public TarvoInstrument
{
    DECLARE_DYNAMIC(TarvoInstrumentVX)
public:
    TarvoInstrumentVX(Tarvo* network, Instrument* instrument) : TarvoInstrument(network), instrument(instrument) {}

    CString GetLabel() const override;
    bool GetObservationTargetRef(int i, TargetRef& ref) const override;
    int GetObservationCount() const override;
    CString GetObservationName(int i) const override;
    bool IsObservationUsed(int i) const override;
    void SetObservationUsed(int i, bool used) override;
    bool ComputeObservedPoint(int i, Vector& point) const override;
    bool ComputeResidual(const Vector& position, TarvoObservationReference& observation) const override;
    void SetAdjustment(const Transform& adjustment, double scale) override;
    void GetAdjustment(Transform& adjustment, double& scale) const override;
    void CaptureInitial() override;
    void RestoreInitial() override;
    bool LogScaling() override;
    void ApplyToJob() override;
    void EditProperties() override;
    // The job instrument's uncertainty dialog, then the network's weights again.
    void EditComponentUncertainty();
    bool HasComponentUncertainties() const override;
    bool GetObservationUncertainty(int i, Vector& uncertainty) const override;
    bool IsXYZDevice() const override;
    bool IsEDMTheodolite() const override;
    bool GetComponentNames(CStringArray& names, CStringArray& units) const override;
    int BuildResidualList() override;
    void BeginSimulation() override;
    void PerturbObservations() override;
    void EndSimulation() override;

    Instrument* instrument;
    // 1: residuals in the instrument's own components; 0: in the working frame's axes.
    int useInstrumentComponents = 1;
    double componentFactors[3] = {1.0, 1.0, 1.0};
    Transform initialPlacement;
    double initialScale = 1.0;
    Transform adjustment;
    double adjustmentScale = 1.0;
    Transform savedAdjustment;
    double savedAdjustmentScale = 1.0;

private:
    template <class Call> void ForEachUsedMeasurement(Call call);
};
