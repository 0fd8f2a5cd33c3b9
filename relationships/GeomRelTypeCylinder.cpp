#include "relationships/GeomRelTypeCylinder.h"

#include "tessagar/GFCylProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCylinder, GeomRelTypeBase, 0)

void GeomRelTypeCylinder::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCylinder::GetProfileClass() const
{
    return RUNTIME_CLASS(GFCylProfile);
}

void GeomRelTypeCylinder::BuildCriteria()
{
    DeclareCriteria({"Diameter", "Radius!", "Length!", "Origin X!", "Origin Y!", "Origin Z!", "Mag XYZ!", "Rx from Y!",
                     "Ry from Z!", "Rz from X!", "Angle Between", "Mutual Perp. Dist.", "Cylindricity", "RMS"});
}
