/*
 * Copies, archives and scales the nominal hole. The version byte, the two vectors and the two
 * scalars are stored and loaded in the same order.
 */
#include "gdt/HoleFeature.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(HoleFeature, BaseFeature, 0)

HoleFeature& HoleFeature::operator=(const HoleFeature& other)
{
    BaseFeature::Copy(other);
    // The name is carried over by a copy, although an archived hole loses it.
    name = other.name;
    position = other.position;
    axis = other.axis;
    radius = other.radius;
    depth = other.depth;
    return *this;
}

void HoleFeature::Serialize(CArchive& ar)
{
    BaseFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // The byte is read only to move past it, as no later read depends on the version.
        ar >> version;
    }
    position.Serialize(ar);
    axis.Serialize(ar);
    if (ar.IsStoring())
        ar << radius << depth;
    else
        ar >> radius >> depth;
}

void HoleFeature::ScaleLengths(double factor)
{
    position *= factor;
    radius *= factor;
    depth *= factor;
}
