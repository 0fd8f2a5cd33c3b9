#pragma once
// A free text: its lines in the placement frame, optionally framed (frame style 5 a box, 7 a
// pointed flag), with the base's leader.
#include "gdt/Annotation.h"

class AnnotateText : public Annotation
{
    DECLARE_SERIAL(AnnotateText)
public:
    int GetAnnotationType() const override { return 16; }
    void Draw(CTView* view) override;
    void Serialize(CArchive& ar) override;

    // The frame around a text block of the width and height, with a as the font's letter height:
    // the line strip's vertices and the attach points, in the placement frame.
    static void FrameOutline(LONG style, double width, double height, double a, VectorArray& strip,
                             VectorArray& attach);
};
