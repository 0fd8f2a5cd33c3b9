/*
 * Supplies the straightness-specific parts of a form check: the stored modifier and zone, the
 * compartment text, the settings handed to the engine tolerance, and the verdict on an engine
 * record.
 */
#include "gdt/GDTCheckStraightness.h"

IMPLEMENT_SERIAL(GDTCheckStraightness, GDTCheckBase, 0)

void GDTCheckStraightness::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    SerializeTolerance(ar);
    m_leading.materialModifier.Serialize(ar);
    m_leading.zone.Serialize(ar);
}

void GDTCheckStraightness::GetToleranceText(CString& upper, CString& lower) const
{
    upper = FormatValueWithModifier(m_tolerance, m_leading.materialModifier.GetText());
    lower.Empty();
}

CString GDTCheckStraightness::ToleranceCompartment() const
{
    return m_leading.zone.GetSymbolText() + GDTFormCheck::ToleranceCompartment() +
           m_leading.materialModifier.GetSymbolText();
}

void GDTCheckStraightness::SetEngineValues(GDTAnalysis::CGDTStraightness& tolerance, double engineTolerance)
{
    tolerance.SetKind(m_leading.zone.GetStraightnessZoneType());
    tolerance.SetMaterialCondition(m_leading.materialModifier.GetEngineCode());
    tolerance.SetTolerance(engineTolerance);
}

void GDTCheckStraightness::JudgeResult(const Record& record, GDTResult& result, double measuredInJobUnits)
{
    // An excess of exactly 0.0 still passes. The amount is recorded for passing results too: an
    // excess of -0.02 is stored, in job units, with its flag set.
    result.m_status = record.GetExcess() <= 0.0 ? passed : failed;
    result.m_hasOutOfTolerance = 1;
    result.m_outOfTolerance = ToJobUnits(record.GetExcess());
    // The comparison is exact and reads result.m_value, so that field must be filled before this
    // call. Among several matches, the last one judged stays in the check.
    if (result.m_value == measuredInJobUnits) {
        m_hasOutOfTolerance = 1;
        m_outOfTolerance = result.m_outOfTolerance;
    }
}

void GDTCheckStraightness::AddToleranceEntries(CBKWPropertyStore& store)
{
    ToleranceSheet::AddZoneToleranceModifier(store, m_leading.zone, m_tolerance, m_leading.materialModifier);
}
