#pragma once
// The Paraboloid kind of geometry relationship.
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
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
