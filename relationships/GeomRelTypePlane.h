#pragma once
// The Plane kind of geometry relationship.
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
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
