/*
 * Plugs cones into the base's comparison; beyond the overrides here, everything runs in the base
 * class.
 */
#pragma once
// The Cone kind of geometry relationship: Cone objects, ConeFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeCone : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeCone)
public:
    GeomRelTypeCone() = default;
    ~GeomRelTypeCone() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Cone"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    // The vertex position reported is the origin of placement, and the axis is its Z axis. The
    // implementation leaves frame unused because placement is already relative to it.
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
};
