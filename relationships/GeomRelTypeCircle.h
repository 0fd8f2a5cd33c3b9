/*
 * Plugs circles into the base's comparison by overriding its class queries, criteria list and
 * value readers; Compare, the report table and scaling are inherited.
 */
#pragma once
// The Circle kind of geometry relationship: Circle objects, CircleFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeCircle : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeCircle)
public:
    // Declares no criteria itself: Init does that, or Compare for its scratch object, which
    // CreateObject makes through this constructor.
    GeomRelTypeCircle() = default;
    ~GeomRelTypeCircle() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Circle"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
    // Must equal the name in BuildCriteria, as Compare matches it by text.
    const char* GetFormCriterion() const override { return "Circularity"; }
};
