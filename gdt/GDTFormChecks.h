/*
 * Declares three form checks, each binding the GDTFormCheck template to one engine tolerance class
 * and its type id. The constructor records the kind, and the overrides supply the displayed name,
 * the annotation type and the archiving.
 */
#pragma once
// Flatness, circularity and cylindricity checks: a tolerance on each feature's form.
#include "gdt/GDTFormCheck.h"

class GDTCheckFlatness : public GDTFormCheck<GDTAnalysis::CGDTFlatness, GDTIds::FlatnessType>
{
    DECLARE_SERIAL(GDTCheckFlatness)
public:
    // Serialize writes this byte and compares the one it reads with fixed numbers, so a change of
    // layout needs a higher value here and a matching branch there.
    static constexpr BYTE ArchiveVersion = 3;

    // m_checkKind is inherited, so it is assigned in the body; a member initializer list could not
    // name it.
    GDTCheckFlatness() { m_checkKind = Flatness; }

    // The base part, then version 3 and the tolerance; version 1 carries two dropped vectors, 0-2 no
    // tolerance.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Flatness"); }

protected:
    int AnnotationType() const override { return 2; }
};

class GDTCheckCircularity : public GDTFormCheck<GDTAnalysis::CGDTCircularity, GDTIds::CircularityType>
{
    DECLARE_SERIAL(GDTCheckCircularity)
public:
    GDTCheckCircularity() { m_checkKind = Circularity; }

    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Circularity"); }

protected:
    int AnnotationType() const override { return 3; }
};

class GDTCheckCylindricity : public GDTFormCheck<GDTAnalysis::CGDTCylindricity, GDTIds::CylindricityType>
{
    DECLARE_SERIAL(GDTCheckCylindricity)
public:
    GDTCheckCylindricity() { m_checkKind = Cylindricity; }

    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Cylindricity"); }

protected:
    int AnnotationType() const override { return 4; }
};
