#include "gdt/AnnotationPRC.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AnnotationPRC, Annotation, 0)

void AnnotationPRC::Serialize(CArchive& ar)
{
    Annotation::Serialize(ar);
    m_leaderItems.SerializeObArray(ar);
    m_markupItems.SerializeObArray(ar);
}

IMPLEMENT_SERIAL(AnnotationPRCText, AnnotationPRC, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimension, AnnotationPRC, 0)
IMPLEMENT_SERIAL(AnnotationPRCDatum, AnnotationPRC, 0)
IMPLEMENT_SERIAL(AnnotationPRCGdt, AnnotationPRC, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDistance, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDistanceOffset, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDistanceCumulate, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionChamfer, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionSlope, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionOrdinate, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionRadius, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionRadiusTangent, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionRadiusCylinder, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionRadiusEdge, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDiameter, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDiameterTangent, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDiameterCylinder, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDiameterEdge, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionDiameterCone, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionLength, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionLengthCurvilinear, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionLengthCircular, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDimensionAngle, AnnotationPRCDimension, 0)
IMPLEMENT_SERIAL(AnnotationPRCDatumIdent, AnnotationPRCDatum, 0)
IMPLEMENT_SERIAL(AnnotationPRCDatumTarget, AnnotationPRCDatum, 0)
