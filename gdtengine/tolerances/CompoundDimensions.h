#pragma once
// The counterbore and countersink tolerances: a compound feature (the hole) whose named
// component (the reference feature) gives the value: a counterbore's size, a countersink cone's
// angle or its diameter where it meets its first end plane. The program creates none.

#include "gdtengine/tolerances/DimensionKinds.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <optional>

namespace GDTAnalysis
{

class CCounterBoreResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class CCounterSinkAngleResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class CCounterSinkDiameterResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class IGDTCounterBore
    : public IGDTWithSizeLimits<IGDTWithReference<IGDTDimensionKind<CCounterBoreResult, GDTIds::CounterBoreType, 101>>,
                                IGDTCounterBore>
{
protected:
    friend IGDTWithSizeLimits;
    // The size of the reference component, or the common one of a pattern's members.
    bool ComputeFeatureNominal(double* nominal);
};

class IGDTCounterSinkAngle
    : public IGDTWithReference<IGDTDimensionKind<CCounterSinkAngleResult, GDTIds::CounterSinkAngleType, 102>>
{
public:
    // The slant length of the reference cone between its end planes; 1 when they do not both
    // cross its axis.
    virtual bool GetNominalLegLength(double& length);

    // The included angle of the reference cone, or the common one of a pattern's members.
    bool ComputeNominal(double* nominal) override;
};

class IGDTCounterSinkDiameter
    : public IGDTWithReference<IGDTDimensionKind<CCounterSinkDiameterResult, GDTIds::CounterSinkDiameterType, 103>>
{
public:
    // The reference cone's diameter in its first end plane, or the common one of a pattern's
    // members.
    bool ComputeNominal(double* nominal) override;
};

class CGDTCounterBore final : public CGDTSizeBaseKind<IGDTCounterBore, GDTIds::CounterBoreType>
{
};
class CGDTCounterSinkAngle final
    : public CGDTToleranceKind<IGDTCounterSinkAngle, GDTIds::CounterSinkAngleType, GDTIds::DimensionTolerance>
{
};
class CGDTCounterSinkDiameter final
    : public CGDTToleranceKind<IGDTCounterSinkDiameter, GDTIds::CounterSinkDiameterType, GDTIds::DimensionTolerance>
{
};

// Whether a compound-feature tolerance has its reference component: the attached feature must be
// a compound feature and the tolerance must name a component (error 106 with the tolerance's
// name), which must answer `id` (error 20 with the attached feature's name). Error 121 without an
// attached feature.
bool HasReferenceComponent(IGDTDimensionTolerance& tolerance, IGDTFeature* reference, int id);

// The nominal size of a feature of size (interface 5) of the given kind; nothing when the
// feature is none.
std::optional<bool> NominalSizeOf(IGDTObject* feature, int kind, double& size);
} // namespace GDTAnalysis
