/*
 * Declares the overrides through which spheres plug into the geometry relationship: the classes to
 * create, the criteria to set up and the readers that supply values and deltas.
 */
#pragma once
// The Sphere kind of geometry relationship: Ball objects, SphereFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeSphere : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeSphere)
public:
    GeomRelTypeSphere() = default;
    ~GeomRelTypeSphere() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Sphere"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
    // Spelled exactly as in BuildCriteria's list; correcting the spelling in one place only would
    // separate the two.
    const char* GetFormCriterion() const override { return "Sphereicity"; }
};
