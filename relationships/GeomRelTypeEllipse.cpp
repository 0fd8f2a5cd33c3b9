/*
 * Supplies the ellipse's part of a comparison: centroid, both radii and diameters, and axis angles
 * per object, plus the centroid distances as deltas. The deltas of the remaining criteria are left
 * to the base's ComputeDelta, which works from the nominal and measured values.
 */
#include "relationships/GeomRelTypeEllipse.h"

#include "objects/Ellips.h"
#include "olmarek/Transform.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/GFEllipseProfile.h"

IMPLEMENT_SERIAL(GeomRelTypeEllipse, GeomRelTypeBase, 0)

void GeomRelTypeEllipse::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeEllipse::GetObjectClass() const
{
    return RUNTIME_CLASS(Ellips);
}

const CRuntimeClass* GeomRelTypeEllipse::GetProfileClass() const
{
    return RUNTIME_CLASS(GFEllipseProfile);
}

const CRuntimeClass* GeomRelTypeEllipse::GetFitClass() const
{
    return RUNTIME_CLASS(EllipseFit);
}

void GeomRelTypeEllipse::BuildCriteria()
{
    DeclareCriteria({"Centroid X", "Centroid Y", "Centroid Z", "Mag XYZ", "Mag XY!", "Major Radius", "Minor Radius",
                     "Major Diameter!", "Minor Diameter!", "Rx from Y!", "Ry from Z!", "Rz from X!", "RMS"});
}

void GeomRelTypeEllipse::ReadValues(Blob& object, const Transform& placement, const Transform&,
                                    CriteriaValues& values) const
{
    // The order of these calls does not set the report order for declared names; BuildCriteria
    // does.
    AddPosition(placement, "Centroid X", "Centroid Y", "Centroid Z", values);
    if (const auto* ellipse = dynamic_cast<Ellips*>(&object)) {
        values.emplace_back("Major Radius", ellipse->GetMajorRadius());
        values.emplace_back("Minor Radius", ellipse->GetMinorRadius());
        // Diameters are derived from the radii, so a major radius of 3 reads as 6 and the two
        // cannot disagree.
        values.emplace_back("Major Diameter", 2.0 * ellipse->GetMajorRadius());
        values.emplace_back("Minor Diameter", 2.0 * ellipse->GetMinorRadius());
    }
    AddAxisAngles(placement, values);
}

void GeomRelTypeEllipse::ReadDeltas(Blob&, Blob&, const Transform& nominalPlacement, const Transform& measuredPlacement,
                                    CriteriaValues& deltas) const
{
    // Centroids that differ only by 2 along the reporting frame's Z give Mag XYZ 2 and Mag XY 0.
    AddPositionDeltas(nominalPlacement, measuredPlacement, "Mag XYZ", "Mag XY", deltas);
}
