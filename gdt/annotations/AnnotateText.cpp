/*
 * Archives a text annotation and computes the frame around its text. FrameOutline uses only its
 * arguments; it empties both arrays before filling them, so a style other than 5 or 7 yields no
 * outline and no attach points.
 */
#include "gdt/annotations/AnnotateText.h"

#include "gdt/annotations/AnnotationVersions.h"

IMPLEMENT_SERIAL(AnnotateText, Annotation, 0)

void AnnotateText::Serialize(CArchive& ar)
{
    // The base record must come first, since it yields the version that the class version step
    // needs. No fields follow, so the result is not used.
    SerializeClassVersion(ar, SerializeAnnotation(ar));
}

void AnnotateText::FrameOutline(LONG style, double width, double height, double a, VectorArray& strip,
                                VectorArray& attach)
{
    // The frame hangs down from just above y = 0: with a = 10 and height 30, top is 2 and bottom
    // is -28. For style 7 and width 40, the tip lies at (55, -13). Both strips repeat their first
    // vertex to close the outline.
    const double top = 0.2 * a;
    const double bottom = top - height;
    strip.RemoveAll();
    attach.RemoveAll();
    if (style == 7) {
        for (const Vector& v : {Vector(0, top, 0), Vector(width, top, 0), Vector(width + height / 2, top - height / 2, 0),
                                Vector(width, bottom, 0), Vector(0, bottom, 0), Vector(0, top, 0)})
            strip.Add(v);
        for (const Vector& v : {Vector(width / 2, top, 0), Vector(width + height / 2, top - height / 2, 0),
                                Vector(width / 2, bottom, 0), Vector(0, top - height / 2, 0)})
            attach.Add(v);
    } else if (style == 5) {
        for (const Vector& v : {Vector(0, top, 0), Vector(width, top, 0), Vector(width, bottom, 0),
                                Vector(0, bottom, 0), Vector(0, top, 0)})
            strip.Add(v);
        for (const Vector& v : {Vector(width / 2, top, 0), Vector(width, top - height / 2, 0),
                                Vector(width / 2, bottom, 0), Vector(0, top - height / 2, 0)})
            attach.Add(v);
    }
}
