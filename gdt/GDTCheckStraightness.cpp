#include "gdt/GDTCheckStraightness.h"

IMPLEMENT_SERIAL(GDTCheckStraightness, GDTCheckBase, 0)

void GDTCheckStraightness::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    SerializeTolerance(ar);
    m_materialModifier.Serialize(ar);
    m_zone.Serialize(ar);
}

void GDTCheckStraightness::GetToleranceText(CString& upper, CString& lower) const
{
    upper = FormatValueWithModifier(m_tolerance, m_materialModifier.GetText());
    lower.Empty();
}

CString GDTCheckStraightness::ToleranceCompartment() const
{
    return m_zone.GetSymbolText() + GDTFormCheck::ToleranceCompartment() + m_materialModifier.GetSymbolText();
}

void GDTCheckStraightness::SetEngineValues(GDTAnalysis::CGDTStraightness& tolerance, double engineTolerance)
{
    tolerance.SetKind(m_zone.GetStraightnessZoneType());
    tolerance.SetMaterialCondition(m_materialModifier.GetEngineCode());
    tolerance.SetTolerance(engineTolerance);
}

void GDTCheckStraightness::JudgeResult(const Record& record, GDTResult& result, double measuredInJobUnits)
{
    result.m_status = record.GetExcess() <= 0.0 ? passed : failed;
    result.m_hasOutOfTolerance = 1;
    result.m_outOfTolerance = ToJobUnits(record.GetExcess());
    if (result.m_value == measuredInJobUnits) {
        m_hasOutOfTolerance = 1;
        m_outOfTolerance = result.m_outOfTolerance;
    }
}

void GDTCheckStraightness::AddToleranceEntries(CBKWPropertyStore& store)
{
    ToleranceSheet::AddZoneToleranceModifier(store, m_zone, m_tolerance, m_materialModifier);
}
