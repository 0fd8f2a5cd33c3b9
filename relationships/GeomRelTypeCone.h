#pragma once
// The Cone kind of geometry relationship.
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
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
