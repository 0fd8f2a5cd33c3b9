/*
 * Supplies what a geometry relationship needs to handle lines: the run-time classes to create, the
 * criteria to declare and the numbers to compare. BuildCriteria declares the names, while
 * ReadValues and ReadDeltas append name and number pairs to the caller's list, using the base's
 * axis helpers for the angles.
 */
#include "relationships/GeomRelTypeLine.h"

#include "objects/Line.h"
#include "olmarek/Transform.h"
#include "tessagar/GFLineProfile.h"
#include "tessagar/LineFit.h"

IMPLEMENT_SERIAL(GeomRelTypeLine, GeomRelTypeBase, 0)

void GeomRelTypeLine::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeLine::GetObjectClass() const
{
    return RUNTIME_CLASS(Line);
}

const CRuntimeClass* GeomRelTypeLine::GetProfileClass() const
{
    return RUNTIME_CLASS(GFLineProfile);
}

const CRuntimeClass* GeomRelTypeLine::GetFitClass() const
{
    return RUNTIME_CLASS(LineFit);
}

void GeomRelTypeLine::BuildCriteria()
{
    DeclareCriteria({"Length!", "Rx from Y!", "Ry from Z!", "Rz from X!", "Angle Between", "Mutual Perp. Dist.",
                     "Linearity", "RMS"});
}

void GeomRelTypeLine::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                 CriteriaValues& values) const
{
    // An object that is not a Line adds no length, but its axis angles still follow from the
    // placement.
    if (const auto* line = dynamic_cast<Line*>(&object))
        values.emplace_back("Length", line->GetLength());
    AddAxisAngles(placement, values);
}

void GeomRelTypeLine::ReadDeltas(Blob& nominal, Blob& measured, const Transform&, const Transform&,
                                 CriteriaValues& deltas) const
{
    AddAxisDeltas(nominal, measured, deltas);
}
