#include "relationships/GeomRelTypeSphere.h"

#include "tessagar/GFSphereProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeSphere, GeomRelTypeBase, 0)

void GeomRelTypeSphere::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeSphere::GetProfileClass() const
{
    return RUNTIME_CLASS(GFSphereProfile);
}

void GeomRelTypeSphere::BuildCriteria()
{
    DeclareCriteria({"Diameter", "Radius!", "X", "Y", "Z", "Mag XYZ", "Sphereicity", "RMS"});
}
