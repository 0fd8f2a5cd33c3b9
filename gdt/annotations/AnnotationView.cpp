/*
 * Stores a view as the base record plus one class version byte.
 */
#include "gdt/annotations/AnnotationView.h"

#include "gdt/annotations/AnnotationVersions.h"

IMPLEMENT_SERIAL(AnnotationView, Annotation, 0)

void AnnotationView::Serialize(CArchive& ar)
{
    SerializeClassVersion(ar, SerializeAnnotation(ar));
}
