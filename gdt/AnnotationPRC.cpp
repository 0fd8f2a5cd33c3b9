/*
 * Stores and scales imported markup annotations. Loading and storing run through the same calls in
 * the same order, from the base record outward, so a change to that order breaks existing records.
 * The markup kinds differ from their bases here only by their serial class and one more version
 * byte.
 */
#include "gdt/AnnotationPRC.h"

#include "platform/archive/CArchive.h"

namespace
{
void SerializePRCKindVersion(CArchive& ar)
{
    // On loading, the byte is read and dropped; reading it keeps the archive in step for what
    // follows.
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
} // namespace

IMPLEMENT_SERIAL(AnnotationPRC, Annotation, 0)

// The version byte is there whatever base version the record has.
void AnnotationPRC::Serialize(CArchive& ar)
{
    Annotation::Serialize(ar);
    SerializePRCKindVersion(ar);
    m_leaderMarkup.SerializeObArray(ar);
    m_bodyMarkup.SerializeObArray(ar);
}

void AnnotationPRC::ScaleLengths(const double& factor)
{
    for (unsigned long i = 0; i < m_leaderMarkup.GetSize(); ++i)
        m_leaderMarkup[i].Scale(factor);
    for (unsigned long i = 0; i < m_bodyMarkup.GetSize(); ++i)
        m_bodyMarkup[i].Scale(factor);
}

#define ANNOTATION_PRC_KIND(name, base)                                                                                \
    IMPLEMENT_SERIAL(name, base, 0)                                                                                    \
    void name::Serialize(CArchive& ar)                                                                                 \
    {                                                                                                                  \
        base::Serialize(ar);                                                                                           \
        SerializePRCKindVersion(ar);                                                                                   \
    }
// A kind's bytes add up along its bases: AnnotationPRCDimensionRadiusTangent stores three of them
// behind the AnnotationPRC record, one each for Dimension, Radius and Tangent.
ANNOTATION_PRC_KINDS(ANNOTATION_PRC_KIND)
#undef ANNOTATION_PRC_KIND
