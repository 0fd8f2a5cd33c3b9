/*
 * Supplies the circle's part of a comparison: its classes, its criteria and the values and deltas
 * that the base's Compare collects by name. The position and angle come from placements already
 * seen from the reporting frame, the size from the object itself.
 */
#include "relationships/GeomRelTypeCircle.h"

#include "objects/Circle.h"
#include "olmarek/Transform.h"
#include "tessagar/CircleFit.h"
#include "tessagar/GFCircProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCircle, GeomRelTypeBase, 0)

void GeomRelTypeCircle::Serialize(CArchive& ar)
{
    // The base's part comes first in both directions; swapping the calls would misread stored
    // data.
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCircle::GetObjectClass() const
{
    return RUNTIME_CLASS(Circle);
}

const CRuntimeClass* GeomRelTypeCircle::GetProfileClass() const
{
    return RUNTIME_CLASS(GFCircProfile);
}

const CRuntimeClass* GeomRelTypeCircle::GetFitClass() const
{
    return RUNTIME_CLASS(CircleFit);
}

void GeomRelTypeCircle::BuildCriteria()
{
    DeclareCriteria(
        {"Diameter", "Radius!", "X", "Y", "Z", "Mag XYZ", "Mag XY!", "Angle Between!", "Circularity", "RMS"});
}

void GeomRelTypeCircle::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                   CriteriaValues& values) const
{
    const auto* circle = dynamic_cast<Circle*>(&object);
    if (circle) {
        // The object stores the radius, so a radius of 5 is reported as diameter 10.
        values.emplace_back("Diameter", 2.0 * circle->m_radius);
        values.emplace_back("Radius", circle->m_radius);
    }
    AddPosition(placement, "X", "Y", "Z", values);
}

void GeomRelTypeCircle::ReadDeltas(Blob&, Blob&, const Transform& nominalPlacement, const Transform& measuredPlacement,
                                   CriteriaValues& deltas) const
{
    AddPositionDeltas(nominalPlacement, measuredPlacement, "Mag XYZ", "Mag XY", deltas);
    // The angle is taken between the two Z axes directly, with no tilt read per object.
    deltas.emplace_back("Angle Between", nominalPlacement.GetZAxis().AngleBetween(measuredPlacement.GetZAxis()));
}
