#pragma once
// The shapes given by their corners: a pyramid whose base is centred on the origin, and a tapered box
// whose base has a corner at the origin and whose smaller top is centred over the base. Both are
// drawn flat.
#include "objects/GraphicalBlob.h"

class Pyramid : public GraphicalBlob
{
    DECLARE_SERIAL(Pyramid)
public:
    Pyramid() = default;

    // The Blob record, version 0, the size.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Pyramid"; }
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_size.Scale(factor); }
    void OpenPropertiesDialog() override;

    Vector m_size{7.0, 10.0, 15.0};
};

class TapBox : public GraphicalBlob
{
    DECLARE_SERIAL(TapBox)
public:
    TapBox() = default;

    // The Blob record, version 0, top x, top y, the base size; the top's z is always 0, not stored.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Tapered Box"; }
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    Vector m_baseSize{7.0, 10.0, 15.0};
    Vector m_topSize{8.0, 12.0, 0.0};
};
