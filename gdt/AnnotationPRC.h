#pragma once
// The job item of one imported 3D-PDF markup: the drawing items of its leaders and of the markup itself,
// replayed in job coordinates, with the CAD faces the markup refers to. The kinds below only record
// which markup the item came from; they are made by class name from the markup's type and subtype.
#include "gdt/Annotation.h"
#include "gdt/PRCMarkupItem.h"

class AnnotationPRC : public Annotation
{
    DECLARE_SERIAL(AnnotationPRC)
public:
    // The annotation's record, a version byte 0, the leader items, then the body items.
    void Serialize(CArchive& ar) override;
    // The faces while highlighted, then the leader and body items (view/render/items).
    void Draw(CTView* view) override;
    // Scales the items only: they carry their own matrices in job coordinates.
    void ScaleLengths(const double& factor) override;
    // Replays one list: matrices pushed and popped, texts and polylines drawn.
    void DrawMarkup(CTView* view, const BKWObArray<PRCMarkupItem>& list);
    // Whether the font all such annotations draw their texts with has been made (once a run).
    static bool IsSharedFontCreated();

    BKWObArray<PRCMarkupItem> m_leaderMarkup;
    BKWObArray<PRCMarkupItem> m_bodyMarkup;
};

// Each kind stores one more version byte 0 behind its base's record.
#define ANNOTATION_PRC_KIND(name, base)                                                                                \
    class name : public base                                                                                           \
    {                                                                                                                  \
        DECLARE_SERIAL(name)                                                                                           \
    public:                                                                                                            \
        void Serialize(CArchive& ar) override;                                                                         \
    };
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
