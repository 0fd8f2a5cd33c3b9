#pragma once
// The Ellipse kind of geometry relationship.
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
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
