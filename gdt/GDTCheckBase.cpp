/*
 * Supplies what the check classes share: archive reading, unit conversion, annotation lines and
 * the path from engine results to features. A check class such as GDTCheckConcentricity calls the
 * base CreateEngineTolerance for its trace, then starts its own reading with BeginEngineResults,
 * which resets the outputs and finds the wanted interface. The results it makes go through
 * FileResult, which hands each to a feature or deletes it. Filing looks engine features up in the
 * feature pool, so it has to happen before EvaluateIteration clears that pool.
 */
#include "document/CTDoc.h"
#include "gdt/GDTCheckBase.h"

#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/ToleranceSheet.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(GDTCheckBase, FeatureCheckBase, 0)

void GDTCheckBase::Serialize(CArchive& ar)
{
    FeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion;
        return;
    }
    // The version decides which fields follow: 0 has the double and the datums, 1 and 2 add the
    // features, 3 has datums and features, 4 has features only, 5 and later have nothing. The
    // order of the reads is the file format, so a field skipped or read twice shifts everything
    // after it.
    BYTE version;
    ar >> version;
    if (version < 3) {
        double dropped;
        ar >> dropped;
    }
    if (version < 4) {
        CArchive::DroppedObjects forget(ar); // the datums read are kept as copies
        DatumBucket older;
        older.Serialize(ar);
        m_datums = older;
    }
    if (version >= 1 && version <= 4) {
        BKWObArray<GDTFeatureBase> features;
        features.SerializeObArray(ar);
        features.MoveAllTo(m_features);
    }
}

void GDTCheckBase::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_checkStore.Recreate();
    store.m_filled = TRUE;
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore::AppendCopies(*GetPropertyStore(), store);
}

bool GDTCheckBase::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_checkStore.Get(), grid);
}

// For lengths only; an angle has to go through BKWUnits::Angle, as ProcessIterationResults does
// for an angle-between check.
double GDTCheckBase::ToEngineUnits(double length)
{
    return BKWUnits::Length::Convert(length, VXJobUnitsProfile(), OstregaUnitsProfile());
}

double GDTCheckBase::ToJobUnits(double length)
{
    return BKWUnits::Length::Convert(length, OstregaUnitsProfile(), VXJobUnitsProfile());
}

CString GDTCheckBase::FormatNumber(double value)
{
    return GetCurrentDoc()->FormatNumber(value);
}

void GDTCheckBase::UpdateAnnotation(AnnotationTextRecord& record)
{
    FeatureCheckBase::UpdateAnnotation(record);
    if (m_status == incomplete)
        return;
    const auto line = [&](double measured, double excess, FeatureCheckStatus status) {
        record.MeasuredTexts.push_back(FormatNumber(measured));
        record.ExcessTexts.push_back(FormatNumber(excess < 0 ? 0.0 : excess));
        record.LineStatus.push_back(status);
    };
    // With two tiers, failedOther leaves the upper line passed and marks the lower one failed,
    // while failed marks both. A single-tier check has no lower line to carry failedOther, so its
    // only line is turned to failed at the end.
    line(m_measuredValue, m_outOfTolerance, m_status == failed ? failed : passed);
    if (IsComposite())
        line(m_lowerTierMeasuredValue, m_lowerTierOutOfTolerance, m_status == passed ? passed : failed);
    if (m_status == failedOther && !IsComposite())
        record.LineStatus.back() = failed;
}

GDTAnalysis::IGDTAnnotation* GDTCheckBase::CreateEngineTolerance(CStringArray&)
{
    if (GDTFeatureBase::IsTracing()) {
        CString line;
        line.Format("GD&T Annotation: %s", m_name.GetString());
        for (unsigned long i = 0; i < m_features.GetSize(); ++i) {
            CString feature;
            feature.Format(" (%s [%s])", m_features[i].GetTypeName().GetString(),
                           m_features[i].GetIdentifier().GetString());
            line += feature;
        }
        GDTFeatureBase::Trace(line + "\n");
    }
    // A check class that does not override this method yields null, which PrepareEngineObjects
    // reports as a failure.
    return nullptr;
}

bool GDTCheckBase::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                                     GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                                     double& measured)
{
    if (!tolerance)
        return false;
    nominalFrame = GDTAnalysis::CTransform();
    actualFrame = GDTAnalysis::CTransform();
    fitTransform = GDTAnalysis::CTransform();
    measured = 0.0;
    return true;
}

GDTAnalysis::IGDTAnnotation* GDTCheckBase::BeginEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, int typeId,
                                                              GDTAnalysis::CTransform& nominalFrame,
                                                              GDTAnalysis::CTransform& actualFrame,
                                                              GDTAnalysis::CTransform& fitTransform, double& measured)
{
    // The qualified call matters: ReadEngineResults is virtual and its overrides call this method,
    // so a virtual call here would recurse without end.
    if (!tolerance || !GDTCheckBase::ReadEngineResults(tolerance, nominalFrame, actualFrame, fitTransform, measured))
        return nullptr;
    measured = tolerance->GetMeasuredValue();
    void* answer = nullptr;
    if (!tolerance->QueryInterface(typeId, &answer) || !answer)
        return nullptr;
    return GDTAnalysis::AsAnnotation(answer);
}

void GDTCheckBase::GetToleranceText(CString& upper, CString& lower) const
{
    upper.Empty();
    lower.Empty();
}

void GDTCheckBase::FileFeatureResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature)
{
    FileResult(result, feature, false);
}

void GDTCheckBase::FileLowerTierResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature)
{
    FileResult(result, feature, true);
}

// Takes over the result, so the caller must not touch it afterwards. The first feature whose pool
// key matches wins; the datum target search runs only when no key matched, and a null feature goes
// straight to the delete.
void GDTCheckBase::FileResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature, bool lowerTier)
{
    CString identifier;
    if (feature && GDTFeatureBase::FindPoolIdentifier(feature, identifier))
        for (unsigned long i = 0; i < m_features.GetSize(); ++i) {
            GDTFeatureBase* own = m_features.GetAt(i);
            if (own->GetPoolKey() == identifier) {
                (lowerTier ? own->GetLowerTierResults() : own->GetResults()).Add(result);
                return;
            }
        }
    // A datum target's point belongs to the feature built from that datum's targets.
    for (unsigned long i = 0; feature && i < m_features.GetSize(); ++i) {
        GDTFeatureBase* own = m_features.GetAt(i);
        if (own->GetDatumOwner() && own->GetDatumOwner()->IsTargetFeature(feature)) {
            (lowerTier ? own->GetLowerTierResults() : own->GetResults()).Add(result);
            return;
        }
    }
    delete result;
}

// Gives six decimals whatever the job's number format is: 0.05 becomes 0.050000.
CString GDTCheckBase::FormatValue(double value)
{
    CString text;
    text.Format("%f", value);
    return text;
}

CString GDTCheckBase::FormatValueWithModifier(double value, const CString& modifier)
{
    CString text;
    text.Format("%f %s", value, modifier);
    return text;
}
