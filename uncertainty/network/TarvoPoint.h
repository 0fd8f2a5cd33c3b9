#pragma once
// A network point: one physical point observed by several network instruments, matched by target
// name, with its own solver that places it where its observations agree best.
#include "objects/TargetRef.h"
#include "olmarek/BKWMatrix.h"
#include "olmarek/GenVec.h"
#include "uncertainty/TarvoUncertaintyField.h"
#include "uncertainty/UncertaintyStatistics.h"

#include <memory>
#include <vector>

class Tarvo;
class TarvoInstrument;
class TarvoPoint;
class TarvoPointSystem;
class VectorArray;

class TarvoObservationReference : public CObject
{
public:
    TarvoObservationReference(TarvoPoint* point, TarvoInstrument* instrument, int observationIndex,
                              const TargetRef& target)
        : instrument(instrument), observationIndex(observationIndex), point(point), targetRef(target)
    {
    }
    void ClearResiduals()
    {
        residual = GenVec();
        weightedResidual = GenVec();
        ranking = 0.0;
    }

    TarvoInstrument* instrument;
    int observationIndex;
    double weight = 1.0;
    TarvoPoint* point;
    GenVec residual;
    GenVec weightedResidual;
    double ranking = 0.0;
    Vector componentSigma;
    Vector componentWeight{1.0, 1.0, 1.0};
    TargetRef targetRef;
};

class TarvoPoint : public CObject
{
public:
    TarvoPoint(Tarvo* network, const CString& name);
    ~TarvoPoint() override;

    bool IsRedundant() const { return observations.GetSize() > 1; }
    bool ComputeInitialPosition();
    bool ComputeResiduals(GenVec& unweighted, GenVec& weighted);
    void ClearResiduals();
    bool ComputePairDifferences(GenVec& out) const;
    bool PrepareSystem();
    bool Solve(bool computeCovariance);
    void BuildInstrumentPattern();
    // The modal "Point Properties" dialog; OK writes the weight back.
    void EditProperties();
    void CollectComponentUncertainties(VectorArray* out);
    void ComputeComponentWeights();
    // The observation's observed point, when its weight is not 0 and it can be computed.
    bool ObservedPoint(const TarvoObservationReference& observation, Vector& point) const;

    CString name;
    Vector position;
    double weight = 1.0;
    BKWObArray<TarvoObservationReference> observations;
    Vector savedPosition;
    TarvoUncertaintyField uncertaintyField;
    CString instrumentPattern;
    GenVec residuals;
    GenVec weightedResiduals;
    std::unique_ptr<TarvoPointSystem> system;
    int hasStatistics = 0;
    UncertaintyStatistics statistics;
    double maxResidual = 0.0;
    double ranking = 0.0;
    // The position's 3 x 3 covariance from the last solve that asked for it; empty otherwise.
    BKWMatrix covariance;
    Tarvo* network;
};
