#include "relationships/GeomRelTypeParaboloid.h"

#include "tessagar/GFParaboloidProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeParaboloid, GeomRelTypeBase, 0)

void GeomRelTypeParaboloid::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeParaboloid::GetProfileClass() const
{
    return RUNTIME_CLASS(GFParaboloidProfile);
}

void GeomRelTypeParaboloid::BuildCriteria()
{
    DeclareCriteria({"Focus X", "Focus Y", "Focus Z", "Focus Mag", "Focal Length", "Vertex X!", "Vertex Y!",
                     "Vertex Z!", "Vertex Mag!", "Directrix A", "Directrix B", "Directrix C", "Directrix D",
                     "Rx from Y!", "Ry from Z!", "Rz from X!", "RMS"});
}
