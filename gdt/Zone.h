#pragma once
// The tolerance-zone shape of a position, orientation or straightness check; kinds are single bits.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class Zone : public CObject
{
    DECLARE_SERIAL(Zone)
public:
    enum ZoneKind {
        None = 0,
        Cylindrical = 1,
        Planar = 2,
        Spherical = 4,
        RadialArc = 8,
        RadialPlanar = 16,
        Boundary = 32,
        PlanarMedian = 64,
        Surface = 128,
    };

    Zone() = default;
    explicit Zone(int kind) : m_kind(kind) {}
    Zone(const Zone& other) : CObject() { *this = other; }
    Zone& operator=(const Zone& other)
    {
        m_kind = other.m_kind;
        return *this;
    }
    ~Zone() override = default;

    // A version byte 0, then the kind as a 16-bit word.
    void Serialize(CArchive& ar) override;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // The kind as the variable a property sheet's choice edits.
    int& KindField() { return m_kind; }
    // The position engine's zone type: Planar 1, Spherical 2, RadialArc 3, RadialPlanar 4,
    // Boundary 5; every other kind 0, the cylindrical zone.
    int GetPositionZoneType() const;
    // 0 for Cylindrical, else 1.
    int GetOrientationZoneType() const;
    // 1 for PlanarMedian, 2 for Surface, else 0.
    int GetStraightnessZoneType() const;
    // The diameter sign for Cylindrical, "S" and the diameter sign for Spherical, else empty.
    CString GetSymbolText() const;

private:
    int m_kind = None;
};
