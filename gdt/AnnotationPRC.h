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
// Every markup annotation kind with its base, in class order.
#define ANNOTATION_PRC_KINDS(KIND) \
    KIND(AnnotationPRCText, AnnotationPRC) \
    KIND(AnnotationPRCDimension, AnnotationPRC) \
    KIND(AnnotationPRCDatum, AnnotationPRC) \
    KIND(AnnotationPRCGdt, AnnotationPRC) \
    KIND(AnnotationPRCDimensionDistance, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionDistanceOffset, AnnotationPRCDimensionDistance) \
    KIND(AnnotationPRCDimensionDistanceCumulate, AnnotationPRCDimensionDistance) \
    KIND(AnnotationPRCDimensionChamfer, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionSlope, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionOrdinate, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionRadius, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionRadiusTangent, AnnotationPRCDimensionRadius) \
    KIND(AnnotationPRCDimensionRadiusCylinder, AnnotationPRCDimensionRadius) \
    KIND(AnnotationPRCDimensionRadiusEdge, AnnotationPRCDimensionRadius) \
    KIND(AnnotationPRCDimensionDiameter, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionDiameterTangent, AnnotationPRCDimensionDiameter) \
    KIND(AnnotationPRCDimensionDiameterCylinder, AnnotationPRCDimensionDiameter) \
    KIND(AnnotationPRCDimensionDiameterEdge, AnnotationPRCDimensionDiameter) \
    KIND(AnnotationPRCDimensionDiameterCone, AnnotationPRCDimensionDiameter) \
    KIND(AnnotationPRCDimensionLength, AnnotationPRCDimension) \
    KIND(AnnotationPRCDimensionLengthCurvilinear, AnnotationPRCDimensionLength) \
    KIND(AnnotationPRCDimensionLengthCircular, AnnotationPRCDimensionLength) \
    KIND(AnnotationPRCDimensionAngle, AnnotationPRCDimension) \
    KIND(AnnotationPRCDatumIdent, AnnotationPRCDatum) \
    KIND(AnnotationPRCDatumTarget, AnnotationPRCDatum)
#define ANNOTATION_PRC_KIND(name, base)                                                                                \
    class name : public base                                                                                           \
    {                                                                                                                  \
        DECLARE_SERIAL(name)                                                                                           \
    public:                                                                                                            \
        void Serialize(CArchive& ar) override;                                                                         \
    };
ANNOTATION_PRC_KINDS(ANNOTATION_PRC_KIND)
#undef ANNOTATION_PRC_KIND
