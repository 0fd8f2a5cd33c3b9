/*
 * Stores a zone kind and translates it into the separate zone codes of position, orientation and
 * straightness checks and into symbol text. A kind for which a translation has no case gets a
 * default value instead of an error.
 */
#include "gdt/Zone.h"

#include "gdt/GDTSymbolFont.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Zone, CObject, 0)

void Zone::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << WORD(m_kind);
    } else {
        BYTE version;
        WORD kind;
        ar >> version >> kind;
        m_kind = kind;
    }
}

int Zone::GetPositionZoneType() const
{
    switch (m_kind) {
    case Planar:
        return 1;
    case Spherical:
        return 2;
    case RadialArc:
        return 3;
    case RadialPlanar:
        return 4;
    case Boundary:
        return 5;
    default:
        return 0; // cylindrical
    }
}

int Zone::GetOrientationZoneType() const
{
    // None gives 1 here, although GetPositionZoneType gives it the cylindrical 0.
    return m_kind == Cylindrical ? 0 : 1;
}

int Zone::GetStraightnessZoneType() const
{
    return m_kind == PlanarMedian ? 1 : m_kind == Surface ? 2 : 0;
}

CString Zone::GetSymbolText() const
{
    if (m_kind == Cylindrical)
        return GDTSymbolChar(226);
    if (m_kind == Spherical)
        return GDTSymbolChar(83) + GDTSymbolChar(226);
    return "";
}
