/*
 * Declares the overrides through which planes plug into the geometry relationship: the classes to
 * create, the criteria to set up and the readers that supply values and deltas.
 */
#pragma once
// The Plane kind of geometry relationship: Plane objects, PlaneFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypePlane : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypePlane)
public:
    GeomRelTypePlane() = default;
    ~GeomRelTypePlane() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Plane"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
    // Has to match the spelling in BuildCriteria's list, so change both together.
    const char* GetFormCriterion() const override { return "Flatness"; }
};
