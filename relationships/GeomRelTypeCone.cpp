/*
 * Supplies the cone's part of a comparison. The base's Compare reads the included angle, vertex
 * and axis angles of each object by name, then asks for the vertex distance and the angle between
 * the axes as ready-made deltas.
 */
#include "relationships/GeomRelTypeCone.h"

#include "objects/Cone.h"
#include "olmarek/Transform.h"
#include "tessagar/ConeFit.h"
#include "tessagar/GFConeProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCone, GeomRelTypeBase, 0)

void GeomRelTypeCone::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCone::GetObjectClass() const
{
    return RUNTIME_CLASS(Cone);
}

const CRuntimeClass* GeomRelTypeCone::GetProfileClass() const
{
    return RUNTIME_CLASS(GFConeProfile);
}

const CRuntimeClass* GeomRelTypeCone::GetFitClass() const
{
    return RUNTIME_CLASS(ConeFit);
}

void GeomRelTypeCone::BuildCriteria()
{
    // These names must match those used in the two readers below, apart from the mark; a different
    // spelling would become a separate criterion in Compare.
    DeclareCriteria({"Included Angle", "Vertex X", "Vertex Y", "Vertex Z", "Mag XYZ", "Rx from Y!", "Ry from Z!",
                     "Rz from X!", "Angle Between", "RMS"});
}

void GeomRelTypeCone::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                 CriteriaValues& values) const
{
    // An object that is not a Cone still gives its position and axis angles.
    if (const auto* cone = dynamic_cast<Cone*>(&object))
        values.emplace_back("Included Angle", cone->GetIncludedAngle());
    AddPosition(placement, "Vertex X", "Vertex Y", "Vertex Z", values);
    AddAxisAngles(placement, values);
}

void GeomRelTypeCone::ReadDeltas(Blob&, Blob&, const Transform& nominalPlacement, const Transform& measuredPlacement,
                                 CriteriaValues& deltas) const
{
    // The null name leaves out the planar distance, for which no criterion is declared here.
    AddPositionDeltas(nominalPlacement, measuredPlacement, "Mag XYZ", nullptr, deltas);
    deltas.emplace_back("Angle Between", nominalPlacement.GetZAxis().AngleBetween(measuredPlacement.GetZAxis()));
}
