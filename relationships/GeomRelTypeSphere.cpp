/*
 * Supplies the run-time classes, criteria and comparison numbers for spheres, whose objects are of
 * class Ball. Size comes from the object and position from its placement, and ReadDeltas works
 * from the two placements alone.
 */
#include "relationships/GeomRelTypeSphere.h"

#include "objects/Ball.h"
#include "olmarek/Transform.h"
#include "tessagar/GFSphereProfile.h"
#include "tessagar/SphereFit.h"

IMPLEMENT_SERIAL(GeomRelTypeSphere, GeomRelTypeBase, 0)

void GeomRelTypeSphere::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeSphere::GetObjectClass() const
{
    return RUNTIME_CLASS(Ball);
}

const CRuntimeClass* GeomRelTypeSphere::GetProfileClass() const
{
    return RUNTIME_CLASS(GFSphereProfile);
}

const CRuntimeClass* GeomRelTypeSphere::GetFitClass() const
{
    return RUNTIME_CLASS(SphereFit);
}

void GeomRelTypeSphere::BuildCriteria()
{
    DeclareCriteria({"Diameter", "Radius!", "X", "Y", "Z", "Mag XYZ", "Sphereicity", "RMS"});
}

void GeomRelTypeSphere::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                   CriteriaValues& values) const
{
    // Diameter and radius describe the same size, so a radius of 12.5 gives 25 and 12.5. An object
    // that is not a Ball still gets its position.
    if (const auto* ball = dynamic_cast<Ball*>(&object)) {
        values.emplace_back("Diameter", 2.0 * ball->m_radius);
        values.emplace_back("Radius", ball->m_radius);
    }
    AddPosition(placement, "X", "Y", "Z", values);
}

void GeomRelTypeSphere::ReadDeltas(Blob&, Blob&, const Transform& nominalPlacement, const Transform& measuredPlacement,
                                   CriteriaValues& deltas) const
{
    // Names just the combined distance; the null stands in the place of a second criterion name.
    AddPositionDeltas(nominalPlacement, measuredPlacement, "Mag XYZ", nullptr, deltas);
}
