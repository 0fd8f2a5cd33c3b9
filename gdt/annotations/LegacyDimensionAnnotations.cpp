/*
 * Reads, writes and scales four older dimension kinds that have the same record, and computes the
 * extension lines of the cylinder kind. One macro gives each class the same Serialize and
 * ScaleLengths, so a change to the record affects all four.
 */
#include "gdt/annotations/LegacyDimensionAnnotations.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AnnotateDistDim, Annotation, 0)
IMPLEMENT_SERIAL(AnnotateAngleDim, Annotation, 0)
IMPLEMENT_SERIAL(AnnotateDiaDim, Annotation, 0)
IMPLEMENT_SERIAL(AnnotateCylDim, Annotation, 0)

namespace
{
void SerializeDimension(Annotation& annotation, VectorArray& points, CArchive& ar)
{
    annotation.SerializeAnnotation(ar);
    // The version selects nothing, but it has to be read so that the points start at the right
    // byte.
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    points.Serialize(ar);
}
} // namespace

#define LEGACY_DIMENSION_RECORD(Class)                                                                               \
    void Class::Serialize(CArchive& ar) { SerializeDimension(*this, m_dimensionPoints, ar); }                        \
    void Class::ScaleLengths(const double& factor)                                                                   \
    {                                                                                                                \
        Annotation::ScaleLengths(factor);                                                                            \
        m_dimensionPoints.Scale(factor);                                                                             \
    }

LEGACY_DIMENSION_RECORD(AnnotateDistDim)
LEGACY_DIMENSION_RECORD(AnnotateAngleDim)
LEGACY_DIMENSION_RECORD(AnnotateDiaDim)
LEGACY_DIMENSION_RECORD(AnnotateCylDim)

bool AnnotateCylDim::GetExtensionEnds(const Vector& p0, const Vector& p1, const Vector& textOrigin, Vector& end0,
                                      Vector& end1)
{
    Vector d = p0 - p1;
    Vector e = textOrigin - p1;
    if (!d.Normalize() || !e.Normalize())
        return false;
    // The double cross product is perpendicular to d in the plane of the text and points away from
    // the text, so s comes out negative and n * s leads towards it. For p0 = (10,0,0), p1 =
    // (0,0,0) and text at (5,4,0), n is (0,-1,0), s is -4.2, and the ends are (10,4.2,0) and
    // (0,4.2,0).
    Vector n = d.Cross(d.Cross(e));
    if (!n.Normalize())
        return false;
    const double s = (textOrigin - p1).Dot(n) * 1.05;
    end0 = p0 + n * s;
    end1 = p1 + n * s;
    return true;
}
