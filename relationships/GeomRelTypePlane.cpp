/*
 * Supplies the run-time classes, criteria and comparison numbers for planes. Position and axis
 * angles come from the placement alone, so the readers never look at the Plane object itself.
 */
#include "relationships/GeomRelTypePlane.h"

#include "objects/Plane.h"
#include "olmarek/Transform.h"
#include "tessagar/GFPlaneProfile.h"
#include "tessagar/PlaneFit.h"

IMPLEMENT_SERIAL(GeomRelTypePlane, GeomRelTypeBase, 0)

void GeomRelTypePlane::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypePlane::GetObjectClass() const
{
    return RUNTIME_CLASS(Plane);
}

const CRuntimeClass* GeomRelTypePlane::GetProfileClass() const
{
    return RUNTIME_CLASS(GFPlaneProfile);
}

const CRuntimeClass* GeomRelTypePlane::GetFitClass() const
{
    return RUNTIME_CLASS(PlaneFit);
}

void GeomRelTypePlane::BuildCriteria()
{
    // ReadValues and ReadDeltas give no number for Flatness or RMS, which describe a fit and not a
    // placement.
    DeclareCriteria({"Centroid X!", "Centroid Y!", "Centroid Z!", "Rx from Y!", "Ry from Z!", "Rz from X!",
                     "Angle Between", "Flatness", "RMS"});
}

void GeomRelTypePlane::ReadValues(Blob&, const Transform& placement, const Transform&, CriteriaValues& values) const
{
    AddPosition(placement, "Centroid X", "Centroid Y", "Centroid Z", values);
    AddAxisAngles(placement, values);
}

void GeomRelTypePlane::ReadDeltas(Blob&, Blob&, const Transform& nominalPlacement, const Transform& measuredPlacement,
                                  CriteriaValues& deltas) const
{
    // Just the two Z axes count here: shifting a plane, or turning it about its own Z axis, leaves
    // this delta unchanged.
    deltas.emplace_back("Angle Between", nominalPlacement.GetZAxis().AngleBetween(measuredPlacement.GetZAxis()));
}
