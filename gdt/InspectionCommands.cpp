// The "Inspection" commands of datums and feature checks, run by the job's guide, and the check's
// current feature that the guide steps through.
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/guide/Guide.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"

namespace
{

// The guide of the item's job, or of the current one.
Guide* JobGuide(CTDoc* document)
{
    // The item's own document takes precedence over the current one. The result is null when there
    // is neither, and the commands below then do nothing.
    CTDoc* doc = document ? document : GetCurrentDoc();
    return doc ? &doc->GetGuide() : nullptr;
}

} // namespace

void DatumBase::InspectionDesign()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->DesignInspection({this});
}

void DatumBase::InspectionRehearse()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->RehearseInspection({this});
}

void DatumBase::Inspect()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->RunInspection({this});
}

void FeatureCheckBase::InspectionDesign()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->DesignInspection({this});
}

void FeatureCheckBase::InspectionRehearse()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->RehearseInspection({this});
}

void FeatureCheckBase::Inspect()
{
    if (Guide* guide = JobGuide(GetDocument()))
        guide->RunInspection({this});
}

int FeatureCheckBase::GetCurrentFeature() const { return m_measuredPoints->GetCurrentIndex(); }

void FeatureCheckBase::SetCurrentFeature(int feature)
{
    // Measured and nominal points move together so that both lists show the same feature.
    m_measuredPoints->SetCurrentIndex(feature);
    m_nominalPoints->SetCurrentIndex(feature);
    // A negative feature goes to the point lists unchanged, but the view index is unsigned and
    // falls back to 0: feature -1 selects view 0, feature 3 selects view 3.
    m_currentView = UINT(feature < 0 ? 0 : feature);
}

bool FeatureCheckBase::GetCurrentFeatureView(PresetView& view) const
{
    // The range check comes first, so a feature for which no view slot exists yet answers false
    // without a lookup.
    return m_currentView < UINT(m_viewDefined.GetSize()) && GetCurrentPresetView(view);
}

void FeatureCheckBase::SetCurrentFeatureView(const PresetView& view)
{
    // Flags and views grow in step up to the current index. With one entry and a current view of
    // 3, three empty entries are added before the view is stored.
    while (UINT(m_viewDefined.GetSize()) <= m_currentView) {
        m_viewDefined.Add(0);
        m_views->AddCopy(PresetView());
    }
    SetCurrentPresetView(view);
}
