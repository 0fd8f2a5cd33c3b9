#pragma once
// The Circle kind of geometry relationship.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeCircle : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeCircle)
public:
    GeomRelTypeCircle() = default;
    ~GeomRelTypeCircle() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Circle"; }
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
