/*
 * Stores a concentricity tolerance with its material modifier, shows it in the annotation and has
 * the engine evaluate it. CreateEngineTolerance converts the tolerance to engine units, and
 * ReadEngineResults brings the values back into job units after the evaluation. Reading also marks
 * the check as having a datum frame, which makes ProcessIterationResults repeat the evaluation
 * until the fit settles.
 */
#include "gdt/GDTCheckConcentricity.h"

#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/Zone.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(GDTCheckConcentricity, GDTCheckBase, 0)

void GDTCheckConcentricity::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_tolerance;
    } else {
        BYTE version;
        ar >> version >> m_tolerance;
    }
    m_materialModifier.Serialize(ar);
}

void GDTCheckConcentricity::ScaleLengths(double factor)
{
    FeatureCheckBase::ScaleLengths(factor);
    m_tolerance *= factor;
}

void GDTCheckConcentricity::UpdateAnnotation(AnnotationTextRecord& record)
{
    GDTCheckBase::UpdateAnnotation(record);
    record.SymbolText = " " + GDTSymbolChar(243) + " ";
    Zone cylindrical;
    cylindrical.SetKind(Zone::Cylindrical);
    record.ToleranceTexts.push_back(cylindrical.GetSymbolText() + FormatNumber(m_tolerance) +
                                    m_materialModifier.GetSymbolText());
}

GDTAnalysis::IGDTAnnotation* GDTCheckConcentricity::CreateEngineTolerance(CStringArray& messages)
{
    GDTCheckBase::CreateEngineTolerance(messages);
    // The unique_ptr frees the tolerance if a setter throws; after release() it belongs to the
    // check, and ReleaseEngineObjects deletes it.
    auto tolerance = std::make_unique<GDTAnalysis::CGDTConcentricity>();
    tolerance->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    tolerance->SetMaterialCondition(m_materialModifier.GetEngineCode());
    tolerance->SetTolerance(ToEngineUnits(m_tolerance));
    return tolerance.release();
}

bool GDTCheckConcentricity::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance,
                                              GDTAnalysis::CTransform& nominalFrame,
                                              GDTAnalysis::CTransform& actualFrame,
                                              GDTAnalysis::CTransform& fitTransform, double& measured)
{
    auto* concentricity = static_cast<GDTAnalysis::IGDTConcentricity*>(
        BeginEngineResults(tolerance, GDTIds::ConcentricityType, nominalFrame, actualFrame, fitTransform, measured));
    if (!concentricity)
        return false;
    TakeDatumFrames(*concentricity, nominalFrame, actualFrame, fitTransform);

    // NoteMeasuredRecord compares for exact equality, so the measured value and the record values
    // must pass through the same conversion.
    const double measuredInJobUnits = ToJobUnits(measured);
    for (const GDTAnalysis::CConcentricityResult& record : concentricity->GetResults()) {
        GDTResult* result = NewExcessResult(record.GetValue(), record.GetExcess(), ToJobUnits);
        // Must come before filing, which may delete the result. With records 0.05 (excess -0.01)
        // and 0.08 (excess 0.02) and a measured value of 0.08, only the second matches and the
        // check's amount becomes 0.02, taking equal units.
        NoteMeasuredRecord(*result, measuredInJobUnits);
        FileFeatureResult(result, record.GetFeature());
    }
    return true;
}

void GDTCheckConcentricity::GetToleranceText(CString& upper, CString& lower) const
{
    upper = FormatValueWithModifier(m_tolerance, m_materialModifier.GetText());
    lower.Empty();
}
