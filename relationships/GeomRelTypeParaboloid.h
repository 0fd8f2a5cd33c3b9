/*
 * Declares the overrides through which paraboloids plug into the geometry relationship. The class
 * getters say what to create for the object, its profile and its fit, BuildCriteria sets up the
 * names, and the two protected readers supply the numbers.
 */
#pragma once
// The Paraboloid kind of geometry relationship: Paraboloid objects, ParaboloidFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeParaboloid : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeParaboloid)
public:
    GeomRelTypeParaboloid() = default;
    ~GeomRelTypeParaboloid() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Paraboloid"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    // Appends to values and changes no member, as does ReadDeltas with deltas.
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
};
