#include "gdt/AnnotationPRC.h"

#include "platform/archive/CArchive.h"

namespace
{
void SerializePRCKindVersion(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
} // namespace

IMPLEMENT_SERIAL(AnnotationPRC, Annotation, 0)

// The version byte is there whatever base version the record has.
void AnnotationPRC::Serialize(CArchive& ar)
{
    Annotation::Serialize(ar);
    SerializePRCKindVersion(ar);
    m_leaderMarkup.SerializeObArray(ar);
    m_bodyMarkup.SerializeObArray(ar);
}

void AnnotationPRC::ScaleLengths(const double& factor)
{
    for (unsigned long i = 0; i < m_leaderMarkup.GetSize(); ++i)
        m_leaderMarkup[i].Scale(factor);
    for (unsigned long i = 0; i < m_bodyMarkup.GetSize(); ++i)
        m_bodyMarkup[i].Scale(factor);
}

#define ANNOTATION_PRC_KIND(name, base)                                                                                \
    IMPLEMENT_SERIAL(name, base, 0)                                                                                    \
    void name::Serialize(CArchive& ar)                                                                                 \
    {                                                                                                                  \
        base::Serialize(ar);                                                                                           \
        SerializePRCKindVersion(ar);                                                                                   \
    }
ANNOTATION_PRC_KIND(AnnotationPRCText, AnnotationPRC)
ANNOTATION_PRC_KIND(AnnotationPRCDimension, AnnotationPRC)
ANNOTATION_PRC_KIND(AnnotationPRCDatum, AnnotationPRC)
ANNOTATION_PRC_KIND(AnnotationPRCGdt, AnnotationPRC)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistance, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistanceOffset, AnnotationPRCDimensionDistance)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistanceCumulate, AnnotationPRCDimensionDistance)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionChamfer, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionSlope, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionOrdinate, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadius, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusTangent, AnnotationPRCDimensionRadius)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusCylinder, AnnotationPRCDimensionRadius)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusEdge, AnnotationPRCDimensionRadius)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameter, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterTangent, AnnotationPRCDimensionDiameter)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterCylinder, AnnotationPRCDimensionDiameter)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterEdge, AnnotationPRCDimensionDiameter)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterCone, AnnotationPRCDimensionDiameter)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLength, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLengthCurvilinear, AnnotationPRCDimensionLength)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLengthCircular, AnnotationPRCDimensionLength)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionAngle, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDatumIdent, AnnotationPRCDatum)
ANNOTATION_PRC_KIND(AnnotationPRCDatumTarget, AnnotationPRCDatum)
#undef ANNOTATION_PRC_KIND
