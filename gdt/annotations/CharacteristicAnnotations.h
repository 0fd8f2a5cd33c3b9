#pragma once
// The compartments of a feature control frame, one class per geometric characteristic. They draw
// nothing of their own; the composite frame that holds them draws and checks them.
#include "gdt/Annotation.h"

#define VELTRANE_CHARACTERISTIC_ANNOTATION(ClassName, code)                                                  \
    class ClassName : public Annotation                                                                      \
    {                                                                                                        \
        DECLARE_SERIAL(ClassName)                                                                            \
    public:                                                                                                  \
        int GetAnnotationType() const override { return code; }                                              \
        CString GetTypeName() const override;                                                                \
        void Serialize(CArchive& ar) override;                                                               \
    };

VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateStraightness, 1)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateFlatness, 2)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCircularity, 3)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCylindricity, 4)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateLineProfile, 5)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateAngularity, 7)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotatePerpendicularity, 8)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateParallelism, 9)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateTruePos, 10)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateConcentricity, 11)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateSymmetry, 12)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateCircularRunout, 13)
VELTRANE_CHARACTERISTIC_ANNOTATION(AnnotateTotalRunout, 14)

#undef VELTRANE_CHARACTERISTIC_ANNOTATION

// The surface profile keeps the part of its zone that lies outside the nominal surface.
class AnnotateSurfaceProfile : public Annotation
{
    DECLARE_SERIAL(AnnotateSurfaceProfile)
public:
    AnnotateSurfaceProfile() = default;
    AnnotateSurfaceProfile& operator=(const AnnotateSurfaceProfile& other);
    int GetAnnotationType() const override { return 6; }
    CString GetTypeName() const override;
    // Class version 1 with the outer tolerance; a version 0 record takes half the tolerance value.
    void Serialize(CArchive& ar) override;

    double m_outerTolerance = 0.0;
};

// The compartments that stand for the program's own checks; they keep the base's type code.
class AnnotateBKWCheck : public Annotation
{
    DECLARE_SERIAL(AnnotateBKWCheck)
public:
    // A class version byte behind the base record, whatever the base version.
    void Serialize(CArchive& ar) override;
};

#define VELTRANE_CHECK_ANNOTATION(ClassName)                                                                 \
    class ClassName : public AnnotateBKWCheck                                                                \
    {                                                                                                        \
        DECLARE_SERIAL(ClassName)                                                                            \
    public:                                                                                                  \
        void Serialize(CArchive& ar) override;                                                               \
    };

VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckHole)
VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckPointsToObjects)
VELTRANE_CHECK_ANNOTATION(AnnotateBKWCheckThickness)

#undef VELTRANE_CHECK_ANNOTATION
