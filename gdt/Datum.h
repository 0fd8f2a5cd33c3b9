#pragma once
// A datum symbol of older jobs: a planar datum's cross with an arrow, or an axis datum's circle with
// its axis, of a size in job units. It comes only from a job file or as a copy; it has no properties.
#include "objects/Blob.h"

class Datum : public Blob
{
    DECLARE_SERIAL(Datum)
public:
    static constexpr int kPlanar = 0;
    static constexpr int kAxis = 1;

    Datum() = default;

    // The Blob part, version byte 0, the kind and the size.
    void Serialize(CArchive& ar) override;
    // The placement's Z axis.
    bool GetDirection(Vector& direction) override;
    // Onto the symbol's plane (planar kind) or its axis (other kinds); the normal is the Z axis.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    CString GetTypeName() override { return "Datum"; }
    Blob* Clone() override;
    // The symbol in the local frame; no default name is given.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_size *= factor; }
    // Says "Extinct Object."; there is no dialog.
    void OpenPropertiesDialog() override;

    int m_kind = kPlanar;
    double m_size = 5.0;
};
