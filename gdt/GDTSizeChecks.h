#pragma once
// Diameter and radius checks: the size of each of the check's features against one dimension
// tolerance. A diameter check on a feature also gives that feature the size limits a position
// check at maximum or least material condition takes its bonus from.
#include "gdt/GDTSizeCheck.h"
#include "gdtengine/tolerances/SizeTolerances.h"

class GDTCheckDiameter : public GDTSizeCheck<GDTAnalysis::CGDTDiameter, GDTIds::DiameterType>
{
    DECLARE_SERIAL(GDTCheckDiameter)
public:
    GDTCheckDiameter() { m_checkKind = Diameter; }

    // The base part, then byte 0 and the dimension.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Diameter"); }

protected:
    // The diameter sign and, over several features, their count: "4 x ⌀10.000".
    CString DecorateNominal(const CString& nominal) const override;
};

class GDTCheckRadius : public GDTSizeCheck<GDTAnalysis::CGDTRadius, GDTIds::RadiusType>
{
    DECLARE_SERIAL(GDTCheckRadius)
public:
    GDTCheckRadius() { m_checkKind = Radius; }

    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Radius"); }

protected:
    // "R" and, over several features, their count: "2 x R5.000".
    CString DecorateNominal(const CString& nominal) const override;
};
