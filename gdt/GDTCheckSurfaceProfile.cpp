/*
 * Stores a surface-profile check, hands its tolerances to the engine and turns the engine's
 * records into pass or fail results. Tolerances are held in job units and converted on the way to
 * the engine, and widths and deviations are converted back on the way in. SetEngineProfile is kept
 * apart from CreateEngineTolerance so that the composite check can fill its own engine object with
 * the same upper-tier values.
 */
#include "gdt/GDTCheckSurfaceProfile.h"

#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"

#include <memory>

IMPLEMENT_SERIAL(GDTCheckSurfaceProfile, GDTCheckBase, 0)

namespace
{
constexpr int ProfileSymbol = 233;
} // namespace

void GDTCheckSurfaceProfile::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ProfileVersion << m_tolerance << m_outerTolerance;
        return;
    }
    BYTE version;
    ar >> version;
    // Values that are no longer used must still be read, or the fields after them would be taken
    // from the wrong bytes. Version 3 reads an array, a double and an int here; version 4 reads
    // just the double; version 5 and later read none of them.
    if (version >= 1 && version <= 3) {
        CDWordArray dropped;
        dropped.Serialize(ar);
    }
    if (version >= 2 && version <= 4) {
        double dropped;
        ar >> dropped;
    }
    if (version == 3) {
        int dropped;
        ar >> dropped;
    }
    // A version 6 archive holding 0.4 has no outer tolerance, so the zone is split evenly and 0.2
    // goes outside. Below version 6 the tolerance is not read either, and the member keeps the
    // value it had.
    if (version >= 6)
        ar >> m_tolerance;
    if (version >= 7)
        ar >> m_outerTolerance;
    else
        m_outerTolerance = m_tolerance / 2.0;
}

void GDTCheckSurfaceProfile::ScaleLengths(double factor)
{
    FeatureCheckBase::ScaleLengths(factor);
    // Both lengths scale by the same factor, so the share of the zone lying outside the surface is
    // unchanged.
    m_tolerance *= factor;
    m_outerTolerance *= factor;
}

void GDTCheckSurfaceProfile::UpdateAnnotation(AnnotationTextRecord& record)
{
    GDTCheckBase::UpdateAnnotation(record);
    record.SymbolText = " " + GDTSymbolChar(ProfileSymbol) + " ";
    record.ToleranceTexts.push_back(FormatNumber(m_tolerance));
}

GDTAnalysis::IGDTAnnotation* GDTCheckSurfaceProfile::CreateEngineTolerance(CStringArray& messages)
{
    GDTCheckBase::CreateEngineTolerance(messages);
    auto tolerance = std::make_unique<GDTAnalysis::CGDTSurfaceProfile>();
    SetEngineProfile(*tolerance);
    // release() passes ownership of the new engine object to the caller.
    return tolerance.release();
}

void GDTCheckSurfaceProfile::SetEngineProfile(GDTAnalysis::IGDTProfile& profile) const
{
    profile.SetName(GDTAnalysis::CMyString(m_name.GetString()));
    profile.SetTolerance(ToEngineUnits(m_tolerance));
    profile.SetUpperBoundary(ToEngineUnits(m_outerTolerance));
}

bool GDTCheckSurfaceProfile::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance,
                                               GDTAnalysis::CTransform& nominalFrame,
                                               GDTAnalysis::CTransform& actualFrame,
                                               GDTAnalysis::CTransform& fitTransform, double& measured)
{
    auto* profile = dynamic_cast<GDTAnalysis::IGDTProfile*>(
        BeginEngineResults(tolerance, GDTIds::SurfaceProfileType, nominalFrame, actualFrame, fitTransform, measured));
    if (!profile)
        return false;
    TakeDatumFrames(*profile, nominalFrame, actualFrame, fitTransform);
    // Remains true when the engine returns no records, so a failed check with a lower tier then
    // ends as failedOther.
    bool withinTolerance = true;
    for (const GDTAnalysis::CProfileResult& record : profile->GetResults()) {
        auto* result = new GDTResult;
        result->m_value = ToJobUnits(record.GetWidth());
        // A width equal to the tolerance passes. This test uses the check's own tolerance in job
        // units, while the one below compares engine values and allows 1e-12 for rounding.
        result->m_status = m_tolerance >= result->m_value ? passed : failed;
        result->m_hasDeviation = 1;
        result->m_distanceFromNominal = ToJobUnits(record.GetDeviation());
        if (record.GetWidth() - profile->GetTolerance() > 1e-12)
            withinTolerance = false;
        FileFeatureResult(result, record.GetFeature());
    }
    // Every point within the upper zone: a failure is the lower tier's.
    if (HasLowerTier() && withinTolerance && m_status == failed)
        m_status = failedOther;
    return true;
}

void GDTCheckSurfaceProfile::GetToleranceText(CString& upper, CString& lower) const
{
    upper = FormatValue(m_tolerance);
    lower.Empty();
}
