#pragma once
// Angularity, perpendicularity and parallelism checks: the orientation of each feature to the
// check's datum reference frame.
#include "gdt/GDTOrientationCheck.h"

class GDTCheckAngularity : public GDTOrientationCheck<GDTAnalysis::CGDTAngularity>
{
    DECLARE_SERIAL(GDTCheckAngularity)
public:
    static constexpr BYTE ArchiveVersion = 4;

    GDTCheckAngularity() { m_checkKind = Angularity; }

    void GetTypeName(CString& name) const override { name = BKWLang.Get("Angularity"); }

protected:
    int AnnotationType() const override { return 7; }
    RecordLayout Layout() const override { return {ArchiveVersion, 4, 1, 2, 3}; }
    // Records before version 2 carry a dropped count.
    void SkipDroppedFields(CArchive& ar, BYTE version) override;
};

class GDTCheckPerpendicularity : public GDTOrientationCheck<GDTAnalysis::CGDTPerpendicularity>
{
    DECLARE_SERIAL(GDTCheckPerpendicularity)
public:
    static constexpr BYTE ArchiveVersion = 4;

    GDTCheckPerpendicularity() { m_checkKind = Perpendicularity; }

    void GetTypeName(CString& name) const override { name = BKWLang.Get("Perpendicularity"); }

protected:
    int AnnotationType() const override { return 8; }
    RecordLayout Layout() const override { return {ArchiveVersion, 4, 1, 2, 3}; }
    // Records before version 2 carry a dropped count.
    void SkipDroppedFields(CArchive& ar, BYTE version) override;
};

class GDTCheckParallelism : public GDTOrientationCheck<GDTAnalysis::CGDTParallelism>
{
    DECLARE_SERIAL(GDTCheckParallelism)
public:
    static constexpr BYTE ArchiveVersion = 7;

    GDTCheckParallelism() { m_checkKind = Parallelism; }

    void GetTypeName(CString& name) const override { name = BKWLang.Get("Parallelism"); }

protected:
    int AnnotationType() const override { return 9; }
    RecordLayout Layout() const override { return {ArchiveVersion, 7, 4, 5, 6}; }
    // Versions 1 and 2 carry two dropped vectors, versions 2 to 4 a dropped count.
    void SkipDroppedFields(CArchive& ar, BYTE version) override;
};
