#pragma once
// Dimensions of older jobs: a polyline through stored world points with the annotation's text lines
// (a distance, an angle, a diameter), or the two extension lines of a cylinder dimension. They are
// read, drawn, scaled and written back; nothing makes new ones.
#include "gdt/Annotation.h"

class AnnotateDistDim : public Annotation
{
    DECLARE_SERIAL(AnnotateDistDim)
public:
    // The annotation's record, a class version byte 0 (read whatever the base version), the points.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 100; }
    // The polyline, the line from the placement to the second placement, the text lines.
    void Draw(CTView* view) override;
    // The base lengths and every dimension point.
    void ScaleLengths(const double& factor) override;

    VectorArray m_dimensionPoints; // world coordinates, the job's length unit
};

class AnnotateAngleDim : public Annotation
{
    DECLARE_SERIAL(AnnotateAngleDim)
public:
    // The annotation's record, a class version byte 0 (read whatever the base version), the points.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 104; }
    // The polyline and the text lines.
    void Draw(CTView* view) override;
    // The base lengths and every dimension point.
    void ScaleLengths(const double& factor) override;

    VectorArray m_dimensionPoints; // world coordinates, the job's length unit
};

class AnnotateDiaDim : public Annotation
{
    DECLARE_SERIAL(AnnotateDiaDim)
public:
    // The annotation's record, a class version byte 0 (read whatever the base version), the points.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 109; }
    // The polyline and the text lines.
    void Draw(CTView* view) override;
    // The base lengths and every dimension point.
    void ScaleLengths(const double& factor) override;

    VectorArray m_dimensionPoints; // world coordinates, the job's length unit
};

class AnnotateCylDim : public Annotation
{
    DECLARE_SERIAL(AnnotateCylDim)
public:
    // The annotation's record, a class version byte 0 (read whatever the base version), the points.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 111; }
    // The two extension lines, only for exactly two dimension points.
    void Draw(CTView* view) override;
    // The base lengths and every dimension point.
    void ScaleLengths(const double& factor) override;
    // The far ends of the lines from p0 and p1, perpendicular to p0 p1 in the plane through the text
    // origin, reaching 5 percent past the parallel through it. False when that plane is not defined
    // (coincident points or the origin on their line).
    static bool GetExtensionEnds(const Vector& p0, const Vector& p1, const Vector& textOrigin, Vector& end0,
                                 Vector& end1);

    VectorArray m_dimensionPoints; // world coordinates, the job's length unit
};
