#pragma once
// A polyline object: an ordered list of points in the object's own coordinates, closed into a loop or
// left open. Drawn as edges only; nothing projects onto it.
#include "objects/Blob.h"
#include "olmarek/VectorArray.h"

class Perimeter : public Blob
{
    DECLARE_SERIAL(Perimeter)
public:
    // Version of the perimeter's record in the job file.
    static constexpr BYTE kVersion = 1;

    // The Blob part, the version, the closed flag (from version 1; older records are closed), the points.
    // A record that cannot be read whole leaves the points and the flag as they were.
    void Serialize(CArchive& ar) override;

    CString GetTypeName() override { return "Perimeter"; }
    Blob* Clone() override;
    // A vertex per point, an edge between neighbours and, when closed, from the last back to the first.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_points.Scale(factor); }
    // "Perimeter Properties", unless it is open for this perimeter already.
    void OpenPropertiesDialog() override;

    // Appends a point; the caller then rebuilds the geometry.
    void AddPoint(const Vector& point) { m_points.Add(point); }
    VectorArray& GetPoints() { return m_points; }
    const VectorArray& GetPoints() const { return m_points; }
    bool IsClosed() const { return m_closed != 0; }
    void SetClosed(bool closed) { m_closed = closed ? 1 : 0; }

private:
    VectorArray m_points;
    LONG m_closed = 1;
};
