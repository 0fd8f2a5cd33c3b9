/*
 * Stores a position check, builds its engine tolerance and files one result for each feature
 * record the engine returns. Building goes through the NewPositionTolerance template, so the
 * composite check can have its own engine class filled with the same settings. ReadEngineResults
 * also serves the composite's upper tier, which is why it asks IsComposite() before adjusting the
 * status.
 */
#include "gdt/GDTCheckTruePosition.h"

#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(GDTCheckTruePosition, GDTCheckBase, 0)

void GDTCheckTruePosition::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion << m_tolerance;
        m_materialModifier.Serialize(ar);
        m_zone.Serialize(ar);
        m_projectedZone.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // Versions 1 and 2 carry a number that is no longer kept, but it must be read to reach what
    // follows.
    if (version == 1 || version == 2) {
        LONG dropped;
        ar >> dropped;
    }
    // Fields joined the format at different versions, and the reads follow archive order, not
    // version order. A version 3 archive yields the modifier and the zone; the tolerance and
    // projected zone keep their present values. Version 5 yields all four, tolerance first.
    if (version >= 5)
        ar >> m_tolerance;
    if (version >= 2)
        m_materialModifier.Serialize(ar);
    if (version >= 3)
        m_zone.Serialize(ar);
    if (version >= 4)
        m_projectedZone.Serialize(ar);
}

void GDTCheckTruePosition::ScaleLengths(double factor)
{
    FeatureCheckBase::ScaleLengths(factor);
    m_tolerance *= factor;
    // The projected zone holds a height, so it has to scale along with the tolerance.
    m_projectedZone.ScaleLengths(factor);
}

void GDTCheckTruePosition::UpdateAnnotation(AnnotationTextRecord& record)
{
    GDTCheckBase::UpdateAnnotation(record);
    record.SymbolText = " " + GDTSymbolChar(241) + " ";
    record.ToleranceTexts.push_back(m_zone.GetSymbolText() + FormatNumber(m_tolerance) +
                                    m_materialModifier.GetSymbolText() + m_projectedZone.GetText());
}

GDTAnalysis::IGDTAnnotation* GDTCheckTruePosition::CreateEngineTolerance(CStringArray& messages)
{
    return NewPositionTolerance<GDTAnalysis::CGDTPosition>(messages).release();
}

bool GDTCheckTruePosition::ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance,
                                             GDTAnalysis::CTransform& nominalFrame,
                                             GDTAnalysis::CTransform& actualFrame,
                                             GDTAnalysis::CTransform& fitTransform, double& measured)
{
    auto* position = static_cast<GDTAnalysis::IGDTPosition*>(
        BeginEngineResults(tolerance, GDTIds::PositionType, nominalFrame, actualFrame, fitTransform, measured));
    if (!position)
        return false;
    TakeDatumFrames(*position, nominalFrame, actualFrame, fitTransform);

    // Converted once, after BeginEngineResults has received measured by reference, so each record
    // is compared with the same job-unit value.
    const double measuredInJobUnits = ToJobUnits(measured);
    bool within = true;
    for (const GDTAnalysis::CPositionResult& record : position->GetResults()) {
        GDTResult* result = NewExcessResult(record.GetValue(), record.GetExcess(), ToJobUnits);
        // An excess up to 1e-12 counts as rounding: 5e-13 leaves the feature within, 1e-6 does
        // not. With no records at all, within stays true.
        if (record.GetExcess() > 1e-12)
            within = false;
        NoteMeasuredRecord(*result, measuredInJobUnits);
        FileFeatureResult(result, record.GetFeature());
    }
    // A composite the engine failed with every upper-tier feature inside failed in its lower tier.
    if (IsComposite() && m_status == failed && within)
        m_status = failedOther;
    return true;
}

void GDTCheckTruePosition::GetToleranceText(CString& upper, CString& lower) const
{
    upper = FormatValueWithModifier(m_tolerance, m_materialModifier.GetText());
    lower.Empty();
}
