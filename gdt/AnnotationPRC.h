#pragma once
// The job item of one imported 3D-PDF markup: the drawing items of its leaders and of the markup itself.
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
