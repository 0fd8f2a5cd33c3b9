/*
 * Connects a notch or slot to the engine's profile and composite-position evaluations. Each
 * Evaluate fetches its tolerance by kind and hands a small body to EvaluateOnShape, which solves
 * the owner if needed, tests the shapes and records failure. The surface and line profile supports
 * also answer with zone counts and zones, both built by CShapeProfileZones from the owner's
 * comparison points. Evaluate does not run Check, so a tolerance's datums and direction are tested
 * only when Check is called.
 */
#pragma once
// The profile and composite-position tolerances of a notch or slot, judged by the engine's shared
// bodies on one planar zone per comparison point. The owner gives ProfilePoints(),
// HasNominalShape(), HasActualShape() and Solve().

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/ShapePositionSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileSupport.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <memory>

namespace GDTAnalysis
{

// The same number as ShapePositionIncomplete, so a missing shape is reported alike for plain and
// composite position.
inline constexpr int ShapeEvaluationIncomplete = 27;
inline constexpr int ShapeLineProfileNoDirection = 79;

// Solves the owner when it has no actual shape, then runs the body while the nominal shape (and,
// with `needsActual`, the actual one) is known; error 27 otherwise. Status 3 on failure.
template <class Owner, class Tolerance, class Body>
bool EvaluateOnShape(Owner& owner, Tolerance* tolerance, bool needsActual, Body body)
{
    // With no tolerance to carry a status, the refusal is reported on the owner alone.
    if (!tolerance)
        return Refuse(ShapeEvaluationIncomplete, owner);
    if (!owner.HasActualShape())
        owner.Solve();
    // If solving gives no actual shape, a caller with `needsActual` false still gets its body run
    // as long as the nominal is known, while one with true ends here with 27.
    if (!owner.HasNominalShape() || (needsActual && !owner.HasActualShape())) {
        tolerance->SetStatus(3);
        return Refuse(ShapeEvaluationIncomplete, owner);
    }
    CFittingGDT fitting;
    // The fitting object lives for this one call, so the body must not keep a reference to it.
    const bool done = body(fitting);
    if (!done)
        MarkFailedEvaluation(*tolerance);
    return done;
}

// The zones of the owner's comparison points: the nominal side in frame 0, the measured side in
// frame 1, the zone on the plane through the nominal side.
template <class Owner> class CShapeProfileZones
{
public:
    // Must agree with Create, which adds one zone per profile point and none without a nominal
    // shape: 12 points give a count of 12 and 12 zones. A missing nominal is a count of 0, not a
    // failure.
    static bool Count(Owner& owner, int& count)
    {
        count = owner.HasNominalShape() ? static_cast<int>(owner.ProfilePoints().size()) : 0;
        return true;
    }
    // Fills the zones; answers false, as the shared bodies do not read the answer.
    static bool Create(Owner& owner, IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones)
    {
        // Leaves `zones` untouched. The answer is the same false as after a full run, so only the
        // list tells the two apart.
        if (!owner.HasNominalShape() || !tolerance || !evaluator)
            return false;
        const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
        for (const CCompPt& c : owner.ProfilePoints()) {
            // Each side is taken out of its own frame so that the two can be compared. With frame
            // 0 at the origin and frame 1 shifted 0.2 along z, a nominal z of 10 and a measured z
            // of 10.25 become 10 and 10.05, leaving a deviation of 0.05 rather than 0.25.
            const CCompPt inFrames(c.GetPoint1().InverseTransform(frame1),
                                   CUnitVector(c.GetNormal1().InverseTransform(frame1)),
                                   c.GetPoint2().InverseTransform(frame0),
                                   CUnitVector(c.GetNormal2().InverseTransform(frame0)));
            // Zones are appended and owned by the list; each takes the same offsets and deviation
            // mode from the tolerance, and only the plane and the point pair differ.
            zones.push_back(std::make_unique<CProfileZonePlanar>(CPlane(inFrames.GetPoint2(), inFrames.GetNormal2()),
                                                                 inFrames, &owner, tolerance->GetLowerOffset(),
                                                                 tolerance->GetUpperOffset(),
                                                                 tolerance->GetDeviationMode()));
        }
        return false;
    }
};

// A line profile needs its planar direction (79) besides usable datums.
inline bool CheckLineProfileDirection(IGDTAnnotation* annotation, int type)
{
    // The caller's type id selects the kind, which lets the plain and the composite line profile
    // share this test through one interface.
    auto* tolerance = ToleranceOfKind<IGDTLineProfile>(annotation, type);
    if (!tolerance)
        return false;
    // Held until after the direction test, so a datum problem does not hide a missing direction.
    const bool framed = tolerance->CheckDatums(false);
    if (!tolerance->GetPlanarDirection().IsValid())
        return Refuse(ShapeLineProfileNoDirection, *tolerance);
    return framed;
}

// The ISupportGDTSurfaceProfile base is what brings in the zone methods; the composite supports
// below have no such base and offer no zones.
template <class Owner>
class CShapeSurfaceProfileSupport
    : public CFeatureSupport<Owner, GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>
{
public:
    using CFeatureSupport<Owner, GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>::CFeatureSupport;
    bool Check(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTSurfaceProfile>(annotation, GDTIds::SurfaceProfileType);
        // An annotation of another kind gives null and so fails the check.
        return tolerance && tolerance->CheckDatums(false);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTSurfaceProfile>(annotation, GDTIds::SurfaceProfileType);
        // Passes false because the zones are built from the comparison points and need only the
        // nominal shape, not a fitted one.
        return EvaluateOnShape(this->m_owner, tolerance, false,
                               [&](CFittingGDT& fitting) { return fitting.EvaluateSurfaceProfile(tolerance); });
    }
    bool GetZoneCount(IGDTProfile*, int& count) override { return CShapeProfileZones<Owner>::Count(this->m_owner, count); }
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override
    {
        return CShapeProfileZones<Owner>::Create(this->m_owner, tolerance, evaluator, zones);
    }
};

// Works as the surface profile support does, with the same zones, but its check also asks for a
// planar direction.
template <class Owner>
class CShapeLineProfileSupport : public CFeatureSupport<Owner, GDTIds::LineProfileType, ISupportGDTLineProfile>
{
public:
    using CFeatureSupport<Owner, GDTIds::LineProfileType, ISupportGDTLineProfile>::CFeatureSupport;
    bool Check(IGDTAnnotation* annotation) override
    {
        return CheckLineProfileDirection(annotation, GDTIds::LineProfileType);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTLineProfile>(annotation, GDTIds::LineProfileType);
        // A null tolerance is not caught here; EvaluateOnShape refuses it before the body can use
        // the captured pointer.
        return EvaluateOnShape(this->m_owner, tolerance, false,
                               [&](CFittingGDT& fitting) { return fitting.EvaluateLineProfile(tolerance); });
    }
    bool GetZoneCount(IGDTProfile*, int& count) override { return CShapeProfileZones<Owner>::Count(this->m_owner, count); }
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override
    {
        return CShapeProfileZones<Owner>::Create(this->m_owner, tolerance, evaluator, zones);
    }
};

template <class Owner>
class CShapeCompositeSurfaceProfileSupport : public CFeatureSupport<Owner, GDTIds::CompositeSurfaceProfileType>
{
public:
    using CFeatureSupport<Owner, GDTIds::CompositeSurfaceProfileType>::CFeatureSupport;
    bool Check(IGDTAnnotation* annotation) override
    {
        auto* tolerance =
            ToleranceOfKind<IGDTCompositeSurfaceProfile>(annotation, GDTIds::CompositeSurfaceProfileType);
        // Only the datums are tested; no planar direction is needed for a surface.
        return tolerance && tolerance->CheckDatums(false);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance =
            ToleranceOfKind<IGDTCompositeSurfaceProfile>(annotation, GDTIds::CompositeSurfaceProfileType);
        // The body captures by reference, which holds because EvaluateOnShape runs it before
        // returning.
        return EvaluateOnShape(this->m_owner, tolerance, false, [&](CFittingGDT& fitting) {
            return fitting.EvaluateCompositeSurfaceProfile(tolerance);
        });
    }
};

template <class Owner>
class CShapeCompositeLineProfileSupport : public CFeatureSupport<Owner, GDTIds::CompositeLineProfileType>
{
public:
    using CFeatureSupport<Owner, GDTIds::CompositeLineProfileType>::CFeatureSupport;
    bool Check(IGDTAnnotation* annotation) override
    {
        // Uses the composite type id, so a plain line profile is turned away here.
        return CheckLineProfileDirection(annotation, GDTIds::CompositeLineProfileType);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTCompositeLineProfile>(annotation, GDTIds::CompositeLineProfileType);
        return EvaluateOnShape(this->m_owner, tolerance, false, [&](CFittingGDT& fitting) {
            return fitting.EvaluateCompositeLineProfile(tolerance);
        });
    }
};

// Composite position: a spherical zone is refused (26); a material condition needs the size.
template <class Owner>
class CShapeCompositePositionSupport : public CFeatureSupport<Owner, GDTIds::CompositePositionType>
{
public:
    using CFeatureSupport<Owner, GDTIds::CompositePositionType>::CFeatureSupport;
    bool Check(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTCompositePosition>(annotation, GDTIds::CompositePositionType);
        // Refuses only the spherical zone for any owner, so a notch that rejects diameter and
        // radial zones in its plain position accepts them in a composite one.
        return tolerance && CheckPositionOnShape(this->m_owner, *tolerance);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<IGDTCompositePosition>(annotation, GDTIds::CompositePositionType);
        // Passes true, unlike the profiles: position is judged on the fitted shape, so a failed
        // solve must end in error 27 before the body runs.
        return EvaluateOnShape(this->m_owner, tolerance, true, [&](CFittingGDT& fitting) {
            return fitting.EvaluateCompositePosition(tolerance);
        });
    }
};
} // namespace GDTAnalysis
