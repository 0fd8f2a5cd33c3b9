#pragma once
// A saved annotation view: the frame of its placement, marked in the 3-D view with a dashed square.
#include "gdt/Annotation.h"

class AnnotationView : public Annotation
{
    DECLARE_SERIAL(AnnotationView)
public:
    int GetAnnotationType() const override { return 1000; }
    void Draw(CTView* view) override;
    void Serialize(CArchive& ar) override;
};
