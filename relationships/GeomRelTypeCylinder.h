#pragma once
// The Cylinder kind of geometry relationship.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeCylinder : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeCylinder)
public:
    GeomRelTypeCylinder() = default;
    ~GeomRelTypeCylinder() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Cylinder"; }
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
