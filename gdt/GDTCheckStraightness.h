#pragma once
// Straightness of line elements or of a median line, in a zone, with a material modifier; each
// result carries the amount by which it exceeds its (bonus) tolerance.
#include "gdt/GDTFormCheck.h"

class GDTCheckStraightness
    : public GDTFormCheck<GDTAnalysis::CGDTStraightness, GDTIds::StraightnessType, ZoneAndModifier>
{
    DECLARE_SERIAL(GDTCheckStraightness)
public:
    GDTCheckStraightness() { m_checkKind = Straightness; }

    // The base part, then byte 0, the tolerance, the modifier and the zone.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Straightness"); }
    void GetToleranceText(CString& upper, CString& lower) const override;

    Zone& GetZone() { return m_leading.zone; }
    MCM& GetMaterialModifier() { return m_leading.materialModifier; }

protected:
    int AnnotationType() const override { return 1; }
    CString ToleranceCompartment() const override;
    // The zone, the tolerance and the material modifier.
    void AddToleranceEntries(CBKWPropertyStore& store) override;
    void SetEngineValues(GDTAnalysis::CGDTStraightness& tolerance, double engineTolerance) override;
    // Passed when nothing exceeds the tolerance; the result whose value is the measured value gives
    // the check its out-of-tolerance amount.
    void JudgeResult(const Record& record, GDTResult& result, double measuredInJobUnits) override;
};
