/*
 * Supplies the cylinder's part of a comparison: size, origin and axis angles per object, and
 * deltas that judge the two axes as lines. Origin values come from the reporting frame's view,
 * while the axis deltas work on the objects themselves.
 */
#include "relationships/GeomRelTypeCylinder.h"

#include "objects/Cylinder.h"
#include "olmarek/Transform.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/GFCylProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeCylinder, GeomRelTypeBase, 0)

void GeomRelTypeCylinder::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeCylinder::GetObjectClass() const
{
    return RUNTIME_CLASS(Cylinder);
}

const CRuntimeClass* GeomRelTypeCylinder::GetProfileClass() const
{
    return RUNTIME_CLASS(GFCylProfile);
}

const CRuntimeClass* GeomRelTypeCylinder::GetFitClass() const
{
    return RUNTIME_CLASS(CylinderFit);
}

void GeomRelTypeCylinder::BuildCriteria()
{
    // This order leads the report, since Compare enters the declared names before it reads a
    // value.
    DeclareCriteria({"Diameter", "Radius!", "Length!", "Origin X!", "Origin Y!", "Origin Z!", "Mag XYZ!", "Rx from Y!",
                     "Ry from Z!", "Rz from X!", "Angle Between", "Mutual Perp. Dist.", "Cylindricity", "RMS"});
}

void GeomRelTypeCylinder::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                     CriteriaValues& values) const
{
    if (const auto* cylinder = dynamic_cast<Cylinder*>(&object)) {
        values.emplace_back("Diameter", cylinder->m_diameter);
        // Here the diameter is the stored size, so 10 gives a radius of 5.
        values.emplace_back("Radius", cylinder->m_diameter / 2.0);
        values.emplace_back("Length", cylinder->m_length);
    }
    AddPosition(placement, "Origin X", "Origin Y", "Origin Z", values);
    AddAxisAngles(placement, values);
}

void GeomRelTypeCylinder::ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                                     const Transform& measuredPlacement, CriteriaValues& deltas) const
{
    AddPositionDeltas(nominalPlacement, measuredPlacement, "Mag XYZ", nullptr, deltas);
    // Needs the objects and not just their placements, because it asks each for its direction. The
    // angle is missing if either has none.
    AddAxisDeltas(nominal, measured, deltas);
}
