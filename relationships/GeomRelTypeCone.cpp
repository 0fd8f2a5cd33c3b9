#include "relationships/GeomRelTypeCone.h"

#include "tessagar/GFConeProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCone, GeomRelTypeBase, 0)

void GeomRelTypeCone::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCone::GetProfileClass() const
{
    return RUNTIME_CLASS(GFConeProfile);
}

void GeomRelTypeCone::BuildCriteria()
{
    DeclareCriteria({"Included Angle", "Vertex X", "Vertex Y", "Vertex Z", "Mag XYZ", "Rx from Y!", "Ry from Z!",
                     "Rz from X!", "Angle Between", "RMS"});
}
