#pragma once
// The job item of one imported 3D-PDF markup: the drawing items of its leaders and of the markup itself.
// The kinds below are made by class name from the markup's type and subtype.
#include "gdt/Annotation.h"
#include "gdt/PRCMarkupItem.h"

class AnnotationPRC : public Annotation
{
    DECLARE_SERIAL(AnnotationPRC)
public:
    // Stored after the annotation's own data: leader items, then markup items.
    void Serialize(CArchive& ar) override;

    BKWObArray<PRCMarkupItem> m_leaderItems;
    BKWObArray<PRCMarkupItem> m_markupItems;
};

class AnnotationPRCText : public AnnotationPRC
{
    DECLARE_SERIAL(AnnotationPRCText)
};

class AnnotationPRCDimension : public AnnotationPRC
{
    DECLARE_SERIAL(AnnotationPRCDimension)
};

class AnnotationPRCDatum : public AnnotationPRC
{
    DECLARE_SERIAL(AnnotationPRCDatum)
};

class AnnotationPRCGdt : public AnnotationPRC
{
    DECLARE_SERIAL(AnnotationPRCGdt)
};

#define ANNOTATION_PRC_KIND(name, base)                                                                             \
    class name : public base                                                                                        \
    {                                                                                                               \
        DECLARE_SERIAL(name)                                                                                        \
    };
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistance, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistanceOffset, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDistanceCumulate, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionChamfer, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionSlope, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionOrdinate, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadius, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusTangent, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusCylinder, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionRadiusEdge, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameter, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterTangent, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterCylinder, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterEdge, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionDiameterCone, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLength, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLengthCurvilinear, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionLengthCircular, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDimensionAngle, AnnotationPRCDimension)
ANNOTATION_PRC_KIND(AnnotationPRCDatumIdent, AnnotationPRCDatum)
ANNOTATION_PRC_KIND(AnnotationPRCDatumTarget, AnnotationPRCDatum)
#undef ANNOTATION_PRC_KIND
