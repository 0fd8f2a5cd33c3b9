#pragma once
// The Sphere kind of geometry relationship.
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
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
