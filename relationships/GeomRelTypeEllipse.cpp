#include "relationships/GeomRelTypeEllipse.h"

#include "tessagar/GFEllipseProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeEllipse, GeomRelTypeBase, 0)

void GeomRelTypeEllipse::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeEllipse::GetProfileClass() const
{
    return RUNTIME_CLASS(GFEllipseProfile);
}

void GeomRelTypeEllipse::BuildCriteria()
{
    DeclareCriteria({"Centroid X", "Centroid Y", "Centroid Z", "Mag XYZ", "Mag XY!", "Major Radius", "Minor Radius",
                     "Major Diameter!", "Minor Diameter!", "Rx from Y!", "Ry from Z!", "Rz from X!", "RMS"});
}
