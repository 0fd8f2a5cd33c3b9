/*
 * Adds a lower tier, with its own tolerance, modifier and datum flags, to the position check. Each
 * method lets the true-position code handle the upper tier and then adds the lower tier's part.
 * Zone type and projected zone are not duplicated: the annotation shows the upper tier's zone
 * symbol again, and the engine object gets both settings once, from NewPositionTolerance.
 * Lower-tier results are filed separately from those of the upper tier.
 */
#include "gdt/GDTCheckTruePositionComposite.h"

#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(GDTCheckTruePositionComposite, GDTCheckTruePosition, 0)

void GDTCheckTruePositionComposite::Serialize(CArchive& ar)
{
    GDTCheckTruePosition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_lowerTierTolerance << m_datumFlags[0] << m_datumFlags[1] << m_datumFlags[2];
    } else {
        BYTE version;
        // The version is read to step over its byte; the layout does not depend on it.
        ar >> version >> m_lowerTierTolerance >> m_datumFlags[0] >> m_datumFlags[1] >> m_datumFlags[2];
    }
    // Serves both directions, so the modifier stays last in the archive whether storing or
    // loading.
    m_lowerTierModifier.Serialize(ar);
}

void GDTCheckTruePositionComposite::ScaleLengths(double factor)
{
    GDTCheckTruePosition::ScaleLengths(factor);
    m_lowerTierTolerance *= factor;
}

void GDTCheckTruePositionComposite::UpdateAnnotation(AnnotationTextRecord& record)
{
    GDTCheckTruePosition::UpdateAnnotation(record);
    // The projected zone text appears in the upper tier's entry and is left out of this one.
    record.ToleranceTexts.push_back(m_zone.GetSymbolText() + FormatNumber(m_lowerTierTolerance) +
                                    m_lowerTierModifier.GetSymbolText());
    record.PrimaryDatumFlags.push_back(m_datumFlags[0]);
    record.SecondaryDatumFlags.push_back(m_datumFlags[1]);
    record.TertiaryDatumFlags.push_back(m_datumFlags[2]);
}

GDTAnalysis::IGDTAnnotation* GDTCheckTruePositionComposite::CreateEngineTolerance(CStringArray& messages)
{
    // Instantiating the template with the composite class gives one object that carries both
    // tiers; the upper-tier settings are already in place when it returns.
    auto position = NewPositionTolerance<GDTAnalysis::CGDTCompositePosition>(messages);
    if (!position)
        return nullptr;
    position->SetLowerTierTolerance(ToEngineUnits(m_lowerTierTolerance));
    position->SetLowerTierUsesPrimaryDatum(m_datumFlags[0] != 0);
    position->SetLowerTierUsesSecondaryDatum(m_datumFlags[1] != 0);
    position->SetLowerTierUsesTertiaryDatum(m_datumFlags[2] != 0);
    position->SetLowerTierMaterialCondition(m_lowerTierModifier.GetEngineCode());
    return position.release();
}

bool GDTCheckTruePositionComposite::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance,
                                                      GDTAnalysis::CTransform& nominalFrame,
                                                      GDTAnalysis::CTransform& actualFrame,
                                                      GDTAnalysis::CTransform& fitTransform, double& measured)
{
    if (!tolerance)
        return false;
    // Runs first so that the upper tier's results are filed, and a failure with every upper-tier
    // excess within 1e-12 is marked failedOther, before the lower tier is read.
    GDTCheckTruePosition::ReadEngineResults(tolerance, nominalFrame, actualFrame, fitTransform, measured);
    void* answer = nullptr;
    if (!tolerance->QueryInterface(GDTIds::CompositePositionType, &answer) || !answer)
        return false;
    auto* composite = static_cast<GDTAnalysis::IGDTCompositePosition*>(GDTAnalysis::AsAnnotation(answer));
    double lowerTierValue = 0.0;
    // Has to be set before the loop, which looks for the record that produced this value.
    if (composite->GetLowerTierValue(lowerTierValue))
        m_lowerTierMeasuredValue = ToJobUnits(lowerTierValue);
    for (const GDTAnalysis::CPositionResult& record : composite->GetLowerTierResults()) {
        GDTResult* result = NewExcessResult(record.GetValue(), record.GetExcess(), ToJobUnits);
        // The match is exact, which is why the record is given the same ToJobUnits conversion as
        // the measured value. If two features share the value, the later one's amount is kept.
        if (result->m_value == m_lowerTierMeasuredValue) {
            m_lowerTierHasOutOfTolerance = 1;
            m_lowerTierOutOfTolerance = result->m_outOfTolerance;
        }
        FileLowerTierResult(result, record.GetFeature());
    }
    return true;
}

void GDTCheckTruePositionComposite::GetToleranceText(CString& upper, CString& lower) const
{
    GDTCheckTruePosition::GetToleranceText(upper, lower);
    // Replaces the empty text that the base call leaves in lower.
    lower = FormatValueWithModifier(m_lowerTierTolerance, m_lowerTierModifier.GetText());
}
