#include "relationships/GeomRelTypeCircle.h"

#include "tessagar/GFCircProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCircle, GeomRelTypeBase, 0)

void GeomRelTypeCircle::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCircle::GetProfileClass() const
{
    return RUNTIME_CLASS(GFCircProfile);
}

void GeomRelTypeCircle::BuildCriteria()
{
    DeclareCriteria(
        {"Diameter", "Radius!", "X", "Y", "Z", "Mag XYZ", "Mag XY!", "Angle Between!", "Circularity", "RMS"});
}
