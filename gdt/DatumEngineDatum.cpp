// A datum's part in a GD&T evaluation: its gathered measurements and the engine datum label
// built on its feature.
#include "gdt/DatumBase.h"

#include "document/CTDoc.h"
#include "gdtengine/model/Annotation.h"
#include "olmarek/BKWLanguageSupport.h"
#include "surfacing/CloudThinner.h"

// The job's thinner is chosen only when m_useJobThinning is set and a document is current; in
// every other case the datum's own m_cloudThinning applies. The result is a reference into the
// document or this datum, so it must not outlive its owner.
const CloudThinner& DatumBase::GetCloudThinner() const
{
    const CTDoc* doc = GetCurrentDoc();
    return m_useJobThinning && doc ? *doc->m_pCloudThinner : *m_cloudThinning;
}

void DatumBase::GatherPoints()
{
    // Points are gathered once: a filled m_gatheredPoints is kept as it is, so later changes to
    // the measured points show up only after that array has been emptied.
    if (m_measuredPoints->GetPointCount() == 0 || m_gatheredPoints.GetSize() != 0)
        return;
    m_measuredPoints->GatherPoints(m_gatheredPoints, &GetCloudThinner());
}

int DatumBase::BuildEngineDatum(GDTAnalysis::IGDTAnnotation* label, const Transform& pointTransform,
                                PointMotionTracker& tracker, CStringArray& messages, int alignment)
{
    // The old feature is detached before any check, so each return of 0 leaves the label without a
    // feature instead of with the previous build's result.
    DetachEngineDatum(label);
    GDTFeatureBase* feature = GetFeature();
    if (GDTFeatureBase::IsTracing() && feature) {
        CString line;
        line.Format("%s: %s, %s [%s]\n", BKWLang.Get("GD&T Datum"), m_name, feature->GetTypeName(),
                    feature->GetIdentifier());
        GDTFeatureBase::Trace(line);
    }
    if (m_measuredPoints->GetPointCount() == 0 || !feature) {
        CString message;
        message.Format("%s %s", BKWLang.Get("Need measurements for datum"), m_name);
        messages.Add(message);
        return 0;
    }
    GatherPoints();
    // m_featurePoints is refilled on every build, while m_gatheredPoints is reused between builds.
    // GetReportTable lists m_featurePoints, so its rows follow the latest build.
    m_featurePoints.DeleteAll();
    m_featurePoints.Append(m_gatheredPoints);
    // The datum's own feature is built from the measured points, never from its targets.
    feature->SetDatumOwner(nullptr);
    GDTAnalysis::IGDTFeature* built =
        feature->BuildEngineFeature(m_featurePoints, pointTransform, tracker, messages, alignment, false);
    if (!built)
        return 0;
    label->SetFeature(built);
    return 1;
}

void DatumBase::DetachEngineDatum(GDTAnalysis::IGDTAnnotation* label)
{
    if (label && label->GetFeature())
        label->SetFeature(nullptr);
}
