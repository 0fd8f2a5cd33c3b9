#pragma once
// A member of the uncertainty network: a rigid placement (six freedoms and an optional scale) that
// observes some of the network's points. Kinds: a job instrument (TarvoInstrumentVX) and a point
// group acting as a nominal instrument (TarvoInstrumentNom).
#include "objects/TargetRef.h"
#include "objects/VectorNamedColGrpTgt.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"

#include <memory>

class SystemSolver;

// Component k (0 x, 1 y, any other z) of a vector.
inline double Component(const Vector& v, int k)
{
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}
class Tarvo;
class TarvoObservationReference;

// Which placement parameters a moving instrument contributes, in solver order.
class Mobility : public CObject
{
    DECLARE_DYNAMIC(Mobility)
public:
    int CountFree() const { return x + y + z + rx + ry + rz + scale; }
    void SetAll(bool free) { x = y = z = rx = ry = rz = scale = free ? 1 : 0; }
    void ClearAll() { SetAll(false); }

    BYTE x = 1, y = 1, z = 1, rx = 1, ry = 1, rz = 1, scale = 0;
};

class TarvoInstrument : public CObject
{
    DECLARE_DYNAMIC(TarvoInstrument)
public:
    explicit TarvoInstrument(Tarvo* network) : mobility(std::make_unique<Mobility>()), network(network) {}

    // The modal properties dialog of the kind; OK writes the values back.
    virtual void EditProperties() = 0;
    virtual CString GetLabel() const = 0;
    virtual bool GetObservationTargetRef(int i, TargetRef& ref) const = 0;
    virtual bool IsPositionInstrument() const { return true; }
    virtual int GetObservationCount() const = 0;
    virtual CString GetObservationName(int i) const = 0;
    virtual bool IsObservationUsed(int i) const = 0;
    virtual void SetObservationUsed(int i, bool used) = 0;
    // Where observation i puts its point in job coordinates; false when it cannot (or weight 0).
    virtual bool ComputeObservedPoint(int i, Vector& point) const = 0;
    // Fills the observation's residual and weighted residual at the position; false (both emptied)
    // when a weight is 0 or the observed point cannot be computed.
    virtual bool ComputeResidual(const Vector& position, TarvoObservationReference& observation) const = 0;
    virtual void SetAdjustment(const Transform& adjustment, double scale) = 0;
    virtual void GetAdjustment(Transform& adjustment, double& scale) const = 0;
    virtual int GetParameterCount() const;
    virtual void StoreParameters(SystemSolver& solver, int& index) const;
    virtual void LoadParameters(const SystemSolver& solver, int& index);
    virtual void CaptureInitial() {}
    virtual void RestoreInitial() { ResetAdjustment(); }
    virtual bool LogScaling() { return false; }
    virtual void ApplyToJob() = 0;
    virtual bool HasComponentUncertainties() const { return false; }
    virtual bool GetObservationUncertainty(int, Vector&) const { return false; }
    virtual bool IsXYZDevice() const { return false; }
    virtual bool IsEDMTheodolite() const { return false; }
    virtual bool GetComponentNames(CStringArray&, CStringArray&) const { return false; }
    // One named residual vector per weighted observation of a redundant point.
    virtual int BuildResidualList();
    virtual void BeginSimulation() {}
    virtual void PerturbObservations() {}
    virtual void EndSimulation() {}

    void ResetAdjustment() { SetAdjustment(Transform(), 1.0); }

    BKWObArray<VectorNamedColGrpTgt> residuals;
    int moving = 1;
    // Owned; six freedoms at construction, scale fixed.
    std::unique_ptr<Mobility> mobility;
    double weightFactor = 1.0;
    int id = 0;
    Tarvo* network;

protected:
    // The first weighted-residual rule: r rotated into the working frame's axes.
    bool WorkingFrameResidual(const Vector& observed, const Vector& position,
                              TarvoObservationReference& observation) const;
    bool ObservationCounts(const TarvoObservationReference& observation) const;
};
