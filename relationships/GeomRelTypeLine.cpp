#include "relationships/GeomRelTypeLine.h"

#include "tessagar/GFLineProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeLine, GeomRelTypeBase, 0)

void GeomRelTypeLine::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeLine::GetProfileClass() const
{
    return RUNTIME_CLASS(GFLineProfile);
}

void GeomRelTypeLine::BuildCriteria()
{
    DeclareCriteria({"Length!", "Rx from Y!", "Ry from Z!", "Rz from X!", "Angle Between", "Mutual Perp. Dist.",
                     "Linearity", "RMS"});
}
