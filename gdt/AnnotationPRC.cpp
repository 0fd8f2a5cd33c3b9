#include "gdt/AnnotationPRC.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AnnotationPRC, Annotation, 0)

void AnnotationPRC::Serialize(CArchive& ar)
{
    Annotation::Serialize(ar);
    m_leaderItems.SerializeObArray(ar);
    m_markupItems.SerializeObArray(ar);
}
