#pragma once
// A rectangular box: the placement's origin is one corner and the size gives the edge lengths along
// the placement's X, Y and Z axes.
#include "objects/GraphicalBlob.h"

class Box : public GraphicalBlob
{
    DECLARE_SERIAL(Box)
public:
    Box() = default;

    // The Blob record, a version byte (0; ignored when read) and the size.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Box"; }
    Blob* Clone() override;
    // Eight corners, twelve edges and six flat quads.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_size.Scale(factor); }
    void OpenPropertiesDialog() override;

    Vector m_size{7.0, 10.0, 15.0};
};
