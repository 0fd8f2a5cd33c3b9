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

    // The base part, then version 4: tolerance, modifier, zone, projected zone.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Angularity"); }

protected:
    int SymbolCode() const override { return 229; }
};

class GDTCheckPerpendicularity : public GDTOrientationCheck<GDTAnalysis::CGDTPerpendicularity>
{
    DECLARE_SERIAL(GDTCheckPerpendicularity)
public:
    static constexpr BYTE ArchiveVersion = 4;

    GDTCheckPerpendicularity() { m_checkKind = Perpendicularity; }

    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Perpendicularity"); }

protected:
    int SymbolCode() const override { return 228; }
};

class GDTCheckParallelism : public GDTOrientationCheck<GDTAnalysis::CGDTParallelism>
{
    DECLARE_SERIAL(GDTCheckParallelism)
public:
    static constexpr BYTE ArchiveVersion = 7;

    GDTCheckParallelism() { m_checkKind = Parallelism; }

    // The base part, then version 7: tolerance, modifier, zone, projected zone.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Parallelism"); }

protected:
    int SymbolCode() const override { return 227; }
};
