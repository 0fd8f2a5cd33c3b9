#include "relationships/GeomRelTypePlane.h"

#include "tessagar/GFPlaneProfile.h"

IMPLEMENT_SERIAL(GeomRelTypePlane, GeomRelTypeBase, 0)

void GeomRelTypePlane::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypePlane::GetProfileClass() const
{
    return RUNTIME_CLASS(GFPlaneProfile);
}

void GeomRelTypePlane::BuildCriteria()
{
    DeclareCriteria({"Centroid X!", "Centroid Y!", "Centroid Z!", "Rx from Y!", "Ry from Z!", "Rz from X!",
                     "Angle Between", "Flatness", "RMS"});
}
