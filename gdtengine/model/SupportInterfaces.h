#pragma once

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

class IGDTAnnotation;

// What a feature offers for one tolerance kind: a feature supports the kind of type 2000 + k
// exactly when it answers identifier 3000 + k, with the ISupportGDTBase of ISupportGDT<2000 + k>.
// The kinds' operations share their signatures, so a feature keeps one support object per kind.
class ISupportGDTBase : public CGDTSupports
{
public:
    // Can the feature carry the tolerance as configured? Appends errors for what it rejects.
    virtual bool Check(IGDTAnnotation* tolerance) = 0;
    // Checks the nominal relations the evaluation will need; the flags come from the tolerance.
    virtual bool Prepare(IGDTAnnotation* tolerance, int a, int b) = 0;
    // Evaluates the tolerance and stores its measured value, status and results in it.
    virtual bool Evaluate(IGDTAnnotation* tolerance) = 0;
};

template <int ToleranceType>
class ISupportGDT : public ISupportGDTBase
{
public:
    static constexpr int Id = GDTIds::SupportFor(ToleranceType);

    // What QueryInterface(Id) stores.
    void* AsAnswer() { return static_cast<ISupportGDTBase*>(this); }
};

using ISupportGDTFlatness = ISupportGDT<GDTIds::FlatnessType>;
using ISupportGDTCylindricity = ISupportGDT<GDTIds::CylindricityType>;
using ISupportGDTDiameter = ISupportGDT<GDTIds::DiameterType>;
using ISupportGDTRadius = ISupportGDT<GDTIds::RadiusType>;
using ISupportGDTWidth = ISupportGDT<GDTIds::WidthType>;
using ISupportGDTDatum = ISupportGDT<GDTIds::DatumType>;
using ISupportGDTCompositePosition = ISupportGDT<GDTIds::CompositePositionType>;
using ISupportGDTAngularity = ISupportGDT<GDTIds::AngularityType>;
using ISupportGDTPerpendicularity = ISupportGDT<GDTIds::PerpendicularityType>;
using ISupportGDTParallelism = ISupportGDT<GDTIds::ParallelismType>;
using ISupportGDTStraightness = ISupportGDT<GDTIds::StraightnessType>;
using ISupportGDTCircularity = ISupportGDT<GDTIds::CircularityType>;
using ISupportGDTCompositeSurfaceProfile = ISupportGDT<GDTIds::CompositeSurfaceProfileType>;
using ISupportGDTCompositeLineProfile = ISupportGDT<GDTIds::CompositeLineProfileType>;
using ISupportGDTCounterBore = ISupportGDT<GDTIds::CounterBoreType>;
using ISupportGDTCounterSinkAngle = ISupportGDT<GDTIds::CounterSinkAngleType>;
using ISupportGDTCounterSinkDiameter = ISupportGDT<GDTIds::CounterSinkDiameterType>;
using ISupportGDTDepth = ISupportGDT<GDTIds::DepthType>;
using ISupportGDTCompositeDistanceBetween = ISupportGDT<GDTIds::CompositeDistanceBetweenType>;
using ISupportGDTSurfaceFinish = ISupportGDT<GDTIds::SurfaceFinishType>;
using ISupportGDTTangency = ISupportGDT<GDTIds::TangencyConstraintType>;

// A size tolerance's limits as diameters, read by the features' size operations. With `useSize`
// set, `size` (in the tolerance's own terms) stands in for the feature's nominal size.
class IGDTSizeTolerance : public CGDTSupports
{
public:
    virtual bool GetSizeLimits(double& lower, double& upper, bool useSize, double size) = 0;
};

class IGDTWithDatums;

// A feature with a size: a hole, a pin, a circle.
class IGDTFeatureOfSize : public CGDTSupports
{
public:
    // The nominal size as a diameter.
    virtual bool GetNominalSize(double* size, int kind, double value) = 0;
    // The maximum- and least-material sizes from the feature's size tolerance; false when the
    // feature knows none. Callers pass 0 and 0.0 for the last two.
    virtual bool GetMMCSize(double* size, int kind, double value) = 0;
    virtual bool GetLMCSize(double* size, int kind, double value) = 0;
    // The tolerance bonus its actual size gives at `materialCondition` (1 MMC, 2 LMC; 0 for the
    // others); false when the feature knows no size tolerance.
    virtual bool GetBonusTolerance(int materialCondition, double* bonus, bool flag, double value) = 0;
    // How far the datum simulated from this feature may shift when `tolerance` names it at the
    // material condition; false when the feature knows no such allowance.
    virtual bool GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition,
                               double* shift) = 0;
};

// Marks the tolerance kinds that may take part in a simultaneous evaluation.
class ISupportSimultaneousEvaluation : public CGDTSupports
{
};
} // namespace GDTAnalysis
