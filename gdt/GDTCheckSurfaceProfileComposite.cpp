/*
 * Adds a second, lower tier to the surface-profile check. Most methods run the surface-profile
 * version first and then append the lower tier's share, so the upper tier comes first in the
 * archive, the annotation and the results. CreateEngineTolerance differs, because it needs another
 * engine class and reuses just SetEngineProfile. The three datum flags travel as integers through
 * the archive and the annotation and become booleans for the engine.
 */
#include "gdt/GDTCheckSurfaceProfileComposite.h"

#include "gdt/AnnotationTextRecord.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(GDTCheckSurfaceProfileComposite, GDTCheckSurfaceProfile, 0)

void GDTCheckSurfaceProfileComposite::Serialize(CArchive& ar)
{
    GDTCheckSurfaceProfile::Serialize(ar);
    if (ar.IsStoring()) {
        // The order must match the reads below. The outer tolerance comes last, after the flags,
        // so a version 0 archive is simply one that ends before it.
        ar << CompositeVersion << m_lowerTierTolerance << m_datumFlags[0] << m_datumFlags[1] << m_datumFlags[2]
           << m_lowerTierOuterTolerance;
        return;
    }
    BYTE version;
    ar >> version;
    ar >> m_lowerTierTolerance >> m_datumFlags[0] >> m_datumFlags[1] >> m_datumFlags[2];
    // For version 0, a lower-tier tolerance of 0.2 gives an outer tolerance of 0.1.
    if (version != 0)
        ar >> m_lowerTierOuterTolerance;
    else
        m_lowerTierOuterTolerance = m_lowerTierTolerance / 2.0;
}

void GDTCheckSurfaceProfileComposite::ScaleLengths(double factor)
{
    GDTCheckSurfaceProfile::ScaleLengths(factor);
    m_lowerTierTolerance *= factor;
    m_lowerTierOuterTolerance *= factor;
}

void GDTCheckSurfaceProfileComposite::UpdateAnnotation(AnnotationTextRecord& record)
{
    GDTCheckSurfaceProfile::UpdateAnnotation(record);
    // The base call has just added the upper tier's text, so the lower tier's text follows it in
    // the list.
    record.ToleranceTexts.push_back(FormatNumber(m_lowerTierTolerance));
    record.PrimaryDatumFlags.push_back(m_datumFlags[0]);
    record.SecondaryDatumFlags.push_back(m_datumFlags[1]);
    record.TertiaryDatumFlags.push_back(m_datumFlags[2]);
}

GDTAnalysis::IGDTAnnotation* GDTCheckSurfaceProfileComposite::CreateEngineTolerance(CStringArray& messages)
{
    // Calls GDTCheckBase directly, since the surface-profile version would also create a plain
    // profile object that is not wanted here.
    GDTCheckBase::CreateEngineTolerance(messages);
    auto tolerance = std::make_unique<GDTAnalysis::CGDTCompositeSurfaceProfile>();
    SetEngineProfile(*tolerance);
    tolerance->SetLowerTierTolerance(ToEngineUnits(m_lowerTierTolerance));
    tolerance->SetLowerTierUpperBoundary(ToEngineUnits(m_lowerTierOuterTolerance));
    tolerance->SetLowerTierUsesPrimaryDatum(m_datumFlags[0] != 0);
    tolerance->SetLowerTierUsesSecondaryDatum(m_datumFlags[1] != 0);
    tolerance->SetLowerTierUsesTertiaryDatum(m_datumFlags[2] != 0);
    return tolerance.release();
}

bool GDTCheckSurfaceProfileComposite::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance,
                                                        GDTAnalysis::CTransform& nominalFrame,
                                                        GDTAnalysis::CTransform& actualFrame,
                                                        GDTAnalysis::CTransform& fitTransform, double& measured)
{
    if (!tolerance)
        return false;
    // HasLowerTier() is true for this class, so this call may already change a failed status to
    // failedOther. It infers that from the upper-tier records, before the lower-tier ones are
    // read.
    GDTCheckSurfaceProfile::ReadEngineResults(tolerance, nominalFrame, actualFrame, fitTransform, measured);
    void* answer = nullptr;
    if (!tolerance->QueryInterface(GDTIds::CompositeSurfaceProfileType, &answer) || !answer)
        return false;
    auto* composite = dynamic_cast<GDTAnalysis::IGDTCompositeSurfaceProfile*>(GDTAnalysis::AsAnnotation(answer));
    if (!composite)
        return false;
    double lowerTierValue = 0.0;
    // When the engine has no lower-tier value, the member is left as it was.
    if (composite->GetLowerTierValue(lowerTierValue))
        m_lowerTierMeasuredValue = ToJobUnits(lowerTierValue);
    for (const GDTAnalysis::CProfileResult& record : composite->GetLowerTierResults()) {
        auto* result = new GDTResult;
        result->m_value = ToJobUnits(record.GetWidth());
        // Judged against the lower tier's own tolerance: with 0.5 above and 0.2 below, a
        // lower-tier width of 0.3 fails. Equality passes, as in the upper tier.
        result->m_status = m_lowerTierTolerance >= result->m_value ? passed : failed;
        result->m_hasDeviation = 1;
        result->m_distanceFromNominal = ToJobUnits(record.GetDeviation());
        FileLowerTierResult(result, record.GetFeature());
    }
    return true;
}

void GDTCheckSurfaceProfileComposite::GetToleranceText(CString& upper, CString& lower) const
{
    GDTCheckSurfaceProfile::GetToleranceText(upper, lower);
    // Must follow the base call, which empties lower.
    lower = FormatValue(m_lowerTierTolerance);
}
