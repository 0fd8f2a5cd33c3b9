/*
 * Classifies measured points around a nominal hole as face points, hole points, other points or
 * refused ones. SetDefaultsFromFeature copies the hole and derives nine distances from it, and
 * Classify compares a point's cylinder coordinates with them according to the classification mode.
 * The property sheet refers to the same distances by address, and those addresses also pick each
 * entry's picture. A new distance therefore has to be added to copying, archiving, scaling, the
 * sheet and the picture table together.
 */
#include "gdt/HoleFilter.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "gdt/PointBucketPoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(HoleFilter, BaseFilter, 0)

namespace
{
// Version 1 added the three pin distances and version 2 the classification mode.
constexpr BYTE kFilterVersion = 2;

// The point in cylinder coordinates (radius, height) of the frame at origin with z along axis.
void CylinderCoordinates(const Vector& point, const Vector& origin, const Vector& axis, double& r, double& z)
{
    Transform frame;
    frame.Set(origin, axis);
    Vector rtz;
    // The inverse takes the point into the hole's frame. With the origin at zero and the axis
    // along z, the point (3, 4, -2) gives radius 5 and height -2; the angle is dropped because the
    // limits are the same all round the axis.
    frame.GetInverse().Multiply(point).XYZtoRTZ(rtz);
    r = rtz.x;
    z = rtz.z;
}
} // namespace

HoleFilter& HoleFilter::operator=(const HoleFilter& other)
{
    // The property store is not copied, because its entries hold the addresses of the members of
    // the filter that built them.
    classificationMode = other.classificationMode;
    feature = other.feature;
    planeOuterRadius = other.planeOuterRadius;
    planeInnerRadius = other.planeInnerRadius;
    planeProximity = other.planeProximity;
    holeTopOffset = other.holeTopOffset;
    holeBottomOffset = other.holeBottomOffset;
    holeProximity = other.holeProximity;
    pinTopOffset = other.pinTopOffset;
    pinBottomOffset = other.pinBottomOffset;
    pinProximity = other.pinProximity;
    return *this;
}

void HoleFilter::Serialize(CArchive& ar)
{
    BaseFilter::Serialize(ar);
    BYTE version = kFilterVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    // The hole sits between the version byte and the distances, in both directions.
    feature.Serialize(ar);
    if (ar.IsStoring()) {
        ar << planeOuterRadius << planeInnerRadius << planeProximity << holeTopOffset << holeBottomOffset
           << holeProximity << pinTopOffset << pinBottomOffset << pinProximity << LONG(classificationMode);
        return;
    }
    ar >> planeOuterRadius >> planeInnerRadius >> planeProximity >> holeTopOffset >> holeBottomOffset >> holeProximity;
    // Values missing from an older record are left as they were: the pin distances for version 0,
    // the mode for versions 0 and 1.
    if (version >= 1)
        ar >> pinTopOffset >> pinBottomOffset >> pinProximity;
    if (version >= 2) {
        // The mode passes through a LONG on both sides, so the stored width does not depend on the
        // member's type.
        LONG mode;
        ar >> mode;
        classificationMode = mode;
    }
}

void HoleFilter::ScaleLengths(double factor)
{
    feature.ScaleLengths(factor);
    // The limits scale with the hole and so keep their proportion to it; the mode is not a length
    // and stays out.
    for (double* d : {&planeOuterRadius, &planeInnerRadius, &planeProximity, &holeTopOffset, &holeBottomOffset,
                      &holeProximity, &pinTopOffset, &pinBottomOffset, &pinProximity})
        *d *= factor;
}

void HoleFilter::ResetToDefaults(const CObject* source)
{
    // The cast yields null for a null source and for an object of another class, and the filter
    // then keeps its settings.
    if (const auto* hole = dynamic_cast<const HoleFeature*>(source))
        SetDefaultsFromFeature(*hole);
}

void HoleFilter::SetDefaultsFromFeature(const HoleFeature& hole)
{
    // The copy comes first, since the limits below are computed from it and Classify measures
    // against it.
    feature = hole;
    const double r = feature.radius, d = feature.depth;
    const CTDoc* doc = GetCurrentDoc();
    const double inch = doc ? doc->InchesToUnitsFactor() : 1.0;
    // The reach is never less than one and a half inches. With a factor of 25.4, a hole 20 deep
    // gets max(19.6, 38.1) = 38.1 and one 50 deep gets 49. Without a document the minimum is 1.5
    // units.
    const double reach = std::max(0.98 * d, 1.5 * inch);
    planeProximity = holeProximity = pinProximity = 0.1 * r;
    planeOuterRadius = 3.0 * r;
    planeInnerRadius = 1.05 * r;
    // The hole window lies at negative heights and the pin window at positive ones, each starting
    // a small gap away from zero. For radius 5, depth 20 and a reach of 38.1 they run from -38.1
    // to -0.4 and from 0.4 to 38.1.
    holeTopOffset = -0.02 * d;
    holeBottomOffset = -reach;
    pinTopOffset = reach;
    pinBottomOffset = 0.02 * d;
}

int HoleFilter::Classify(const PointBucketPoint& point) const
{
    Vector u = feature.axis;
    u.Normalize();
    const double r = feature.radius;
    double rTop, zTop, rEnd, zEnd;
    CylinderCoordinates(point.m_position, feature.position, u, rTop, zTop);
    CylinderCoordinates(point.m_position, feature.position + u * feature.depth, -u, rEnd, zEnd);
    const bool useEnd = std::fabs(zEnd) <= std::fabs(zTop);
    const double R = useEnd ? rEnd : rTop, Z = useEnd ? zEnd : zTop;
    const double o1 = point.m_offset1, o2 = point.m_offset2;
    switch (classificationMode) {
    case SurfaceAndHole:
        // The face test comes first and wins where both match. With radius 5, depth 20, default
        // limits and zero offsets, a point at R 5.3 and Z -0.45 passes both tests and counts as a
        // face point.
        if (std::fabs(Z) - o1 <= planeProximity && std::fabs(R) <= planeOuterRadius && std::fabs(R) >= planeInnerRadius)
            return FacePoint;
        // The first offset is added to the radius before the comparison: for a hole of radius 5
        // and an offset of 1, a point at R 4 matches exactly.
        if (std::fabs(R - r + o1) <= holeProximity && holeBottomOffset <= Z && Z <= holeTopOffset)
            return HolePoint;
        return OtherPoint;
    case PinPuck:
        // This mode uses the second offset and the pin limits; the face is not tested, so a point
        // is either a hole point or another point.
        if (std::fabs(R - r + o2) <= pinProximity && pinBottomOffset <= Z && Z <= pinTopOffset)
            return HolePoint;
        return OtherPoint;
    case InsideHole: {
        // The height limit is twice the largest of the two offsets and the plane proximity: 1, 2
        // and 0.5 give 4. Both comparisons are strict, and a point that fails is refused instead
        // of being filed as another point.
        const double m = std::max(std::max(o1, o2), planeProximity);
        return std::fabs(R) < r && std::fabs(Z) < 2.0 * m ? HolePoint : Refused;
    }
    default:
        return Refused;
    }
}

bool HoleFilter::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    // Fetched after the build, because BuildPropertyStore recreates the store.
    CBKWPropertyStore* store = m_ownPropertyStore.Get();
    store->UpdateValues();
    store->SetValueOwner(&grid);
    return grid.PropertyStoreSet(store);
}

void HoleFilter::BuildPropertyStore(int)
{
    CBKWPropertyStore& store = m_ownPropertyStore.Recreate();
    // Set before the owner is looked up, so a filter whose owner is not a hole check still has a
    // filled, though empty, sheet.
    store.m_filled = TRUE;
    const auto* owner = dynamic_cast<const BKWFeatureHoleCheck*>(GetOwner());
    if (!owner)
        return;
    // The same number is compared with PinPuckMeasurement here and with SurfaceAndHole and PinPuck
    // in AddDistanceProperties, so the two sets of constants have to agree.
    const int method = owner->GetHoleCheckType();
    AddDistanceProperties(store, method,
                          BKWLang.Get(method == BKWFeatureHoleCheck::PinPuckMeasurement ? "Pin Puck Measurement"
                                                                                        : "Surface and Hole Probing"));
}

void HoleFilter::AddDistanceProperties(CBKWPropertyStore& store, int method, const CString& category)
{
    struct Distance {
        const char* name;
        const char* description;
        double* value;
    };
    const Distance surface[] = {
        {"Plane Outer Radius", "The outer radius of the plane disk", &planeOuterRadius},
        {"Plane Inner Radius", "The inner radius of the plane disk", &planeInnerRadius},
        {"Plane Proximity", "The required proximity for surface measurements", &planeProximity},
        {"Cylinder Top Offset",
         "Offset from the end of the hole to the top of the allowable cylinder for hole measurements", &holeTopOffset},
        {"Cylinder Bottom Offset",
         "Offset from the end of the hole to the bottom of the allowable cylinder for hole measurements",
         &holeBottomOffset},
        {"Cylinder Proximity", "The required proximity for hole measurements", &holeProximity}};
    const Distance pin[] = {
        {"Cylinder Top Offset",
         "Offset from the end of the hole to the top of the allowable cylinder for pin puck measurements",
         &pinTopOffset},
        {"Cylinder Bottom Offset",
         "Offset from the end of the hole to the bottom of the allowable cylinder for pin puck measurements",
         &pinBottomOffset},
        {"Cylinder Proximity", "The required proximity for pin puck measurements", &pinProximity}};
    // Generic because the two arrays differ in length; taking them by reference keeps the array
    // type that the loop needs.
    const auto add = [&](const auto& distances) {
        for (const Distance& d : distances)
            store.AddValue(store, new CBKWPropertyValueDouble(BKWLang.Get(d.name), BKWLang.Get(d.description), d.value),
                           1, category);
    };
    // Any other method adds no entries.
    if (method == SurfaceAndHole)
        add(surface);
    else if (method == PinPuck)
        add(pin);
}

UINT HoleFilter::GetPropertyPicture(const CObject* value) const
{
    const auto* number = dynamic_cast<const CBKWPropertyValueDouble*>(value);
    if (!number)
        return 0;
    // The position in this table sets the picture number: holeTopOffset at index 3 gives 903.
    // Reordering it would change the pictures.
    const double* distances[] = {&planeOuterRadius, &planeInnerRadius, &planeProximity, &holeTopOffset, &holeBottomOffset,
                                 &holeProximity,    &pinTopOffset,     &pinBottomOffset, &pinProximity};
    // The bound must equal the length of the table above. Addresses are compared and not values,
    // so two distances that happen to be equal still get their own pictures.
    for (UINT i = 0; i < 9; ++i)
        if (number->GetVariable() == distances[i])
            return 900 + i;
    return 0;
}
