#pragma once
// The Line kind of geometry relationship.
#include "relationships/GeomRelTypeBase.h"

class GeomRelTypeLine : public GeomRelTypeBase
{
    DECLARE_SERIAL(GeomRelTypeLine)
public:
    GeomRelTypeLine() = default;
    ~GeomRelTypeLine() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return "Line"; }
    const CRuntimeClass* GetProfileClass() const override;
    void BuildCriteria() override;
};
