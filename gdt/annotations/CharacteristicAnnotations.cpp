/*
 * Gives the row classes their type names and archive records; macros define the classes that
 * differ only in name. Two record layouts exist side by side. A characteristic row has one version
 * byte, which is read only behind a base record of version 3 or later, while a check row has two
 * bytes that are read whatever the base version is. Adding or dropping a byte in either layout
 * shifts everything read after it.
 */
#include "gdt/annotations/CharacteristicAnnotations.h"

#include "gdt/annotations/AnnotationVersions.h"
#include "olmarek/BKWLanguageSupport.h"

// SerializeAnnotation is an argument of SerializeClassVersion, so it runs first and the base
// record precedes the version byte. A class listed here also needs its line in the header's macro
// list, which declares the class and its type code.
#define VELTRANE_CHARACTERISTIC_ANNOTATION(ClassName, typeName)                                              \
    IMPLEMENT_SERIAL(ClassName, Annotation, 0)                                                               \
    CString ClassName::GetTypeName() const { return BKWLang.Get(typeName); }                                 \
    void ClassName::Serialize(CArchive& ar) { SerializeClassVersion(ar, SerializeAnnotation(ar)); }

VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateStraightness, "GDT-Straightness")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateFlatness, "GDT-Flatness")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCircularity, "GDT-Circularity")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCylindricity, "GDT-Cylindricity")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateLineProfile, "GDT-Line Profile")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateAngularity, "GDT-Angularity")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotatePerpendicularity, "GDT-Perpendicularity")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateParallelism, "GDT-Parallelism")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateTruePos, "GDT-True Position")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateConcentricity, "GDT-Concentricity")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateSymmetry, "GDT-Symmetry")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCircularRunout, "GDT-Circular Runout")
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateTotalRunout, "GDT-Total Runout")

#undef VELTRANE_CHARACTERISTIC_ANNOTATION

IMPLEMENT_SERIAL(AnnotateSurfaceProfile, Annotation, 0)

AnnotateSurfaceProfile& AnnotateSurfaceProfile::operator=(const AnnotateSurfaceProfile& other)
{
    // A hand-written assignment copies only what is named here, so a new member needs its own
    // line.
    Annotation::operator=(other);
    m_outerTolerance = other.m_outerTolerance;
    return *this;
}

CString AnnotateSurfaceProfile::GetTypeName() const
{
    return BKWLang.Get("GDT-Surface Profile");
}

void AnnotateSurfaceProfile::Serialize(CArchive& ar)
{
    // Storing writes version 1. On loading, a version 0 record with tolerance value 0.4 gets an
    // outer tolerance of 0.2. Behind a base record older than version 3 the result is -1 and no
    // branch applies, so the member keeps its value.
    const int version = SerializeClassVersion(ar, SerializeAnnotation(ar), 1);
    if (ar.IsStoring())
        ar << m_outerTolerance;
    else if (version >= 1)
        ar >> m_outerTolerance;
    else if (version == 0)
        m_outerTolerance = m_toleranceValue / 2.0;
}

IMPLEMENT_SERIAL(AnnotateBKWCheck, Annotation, 0)

void AnnotateBKWCheck::Serialize(CArchive& ar)
{
    // The base version is ignored on purpose of the layout: this byte is present in every record
    // of these classes.
    SerializeAnnotation(ar);
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}

// Each class adds its own byte behind the one AnnotateBKWCheck writes, so a record ends with two
// version bytes. Both are stored as 0, and neither value is used after loading.
#define VELTRANE_CHECK_ANNOTATION(ClassName)                                                                 \
    IMPLEMENT_SERIAL(ClassName, AnnotateBKWCheck, 0)                                                         \
    void ClassName::Serialize(CArchive& ar)                                                                  \
    {                                                                                                        \
        AnnotateBKWCheck::Serialize(ar);                                                                     \
        BYTE version = 0;                                                                                    \
        if (ar.IsStoring())                                                                                  \
            ar << version;                                                                                   \
        else                                                                                                 \
            ar >> version;                                                                                   \
    }

VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckHole)
VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckPointsToObjects)
VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckThickness)

#undef VELTRANE_CHECK_ANNOTATION
