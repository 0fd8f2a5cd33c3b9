/*
 * Lets ellipses take part in geometry relationships by overriding the base's hooks. The class
 * getters name the object, profile and fit classes, and BuildCriteria sets up the criteria.
 */
#pragma once
// The Ellipse kind of geometry relationship: Ellips objects, EllipseFit.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeEllipse : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeEllipse)
public:
    GeomRelTypeEllipse() = default;
    ~GeomRelTypeEllipse() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Ellipse"; }
    const CRuntimeClass* GetObjectClass() const override;
    const CRuntimeClass* GetProfileClass() const override;
    const CRuntimeClass* GetFitClass() const override;
    void BuildCriteria() override;

protected:
    // This and ReadDeltas are const and return their results through the last argument, not
    // through members.
    void ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                    CriteriaValues& values) const override;
    void ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                    const Transform& measuredPlacement, CriteriaValues& deltas) const override;
};
