// CTDoc: the queries of picked points or point clouds against picked objects or curves. The job's
// projection options are proposed a results prefix and a note on the points' offsets, edited by the
// operator, and the deviations go into the active collection as the groups they choose.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/SubSampler.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MonitorDuration.h"
#include "surfacing/Cloud.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
// The constant exists to run the lambda during static initialization, which enters the three
// bodies under their names before an operator can start one. Each body takes the document from the
// call it is handed.
const bool g_queryPointsToObjectsBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnQueryPointsToObjects",
                              [](SelectionBodyCall& call) { call.doc.QueryPointsToObjects(); });
    SelectionBodies::Register("CTDoc::OnQueryPointsToCurves",
                              [](SelectionBodyCall& call) { call.doc.QueryPointsToCurves(); });
    SelectionBodies::Register("CTDoc::OnQueryPointCloudsToObjects",
                              [](SelectionBodyCall& call) { call.doc.QueryCloudsToObjects(); });
    return true;
}();

// The picks of a list that designate objects of the job (point picks are not objects).
BKWObArray<BlobRef> PickedObjects(const CTDoc& doc, const BKWObArray<CollectionRef>& picks)
{
    // A target reference can also pass the cast to BlobRef, hence the second cast that turns it
    // away. The list gets new BlobRef copies, so it doesn't point into the selection's picks.
    BKWObArray<BlobRef> objects;
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* object = dynamic_cast<const BlobRef*>(picks.GetAt(i));
            object && !dynamic_cast<const TargetRef*>(object) && doc.GetDatabase().IsValidBlobRef(*object))
            objects.Add(new BlobRef(*object));
    return objects;
}

// "Query" and the number of objects in the active collection.
void ProposeResultsPrefix(CTDoc& doc, SurfProjOpts& options)
{
    // With 12 objects in the active collection and the untranslated text, the proposal is
    // "Query12". It is only a starting value: the operator can change it in the edit that follows.
    options.m_strResultsPrefix.Format("%s%d", BKWLang.Get("Query").GetString(),
                                      int(doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize()));
}

// Prefix and offsets note for the points, then the operator's edit; false on Cancel.
bool PreparePointQueryOptions(CTDoc& doc, const BKWObArray<TargetRef>& points)
{
    // These are the job's own options, not a copy. The prefix and the note are written before the
    // edit so that it can show them, and both stay in the options after a Cancel.
    SurfProjOpts& options = *doc.m_pSurfProjOpts;
    ProposeResultsPrefix(doc, options);
    double smallest = 0.0, largest = 0.0;
    // The two limits are used only when the call reports a range; otherwise the note says that all
    // offsets are 0.0.
    if (doc.GetTargetOffsetRange(points, smallest, largest))
        options.m_strOffsetsNote.Format("%s %f %s %f", BKWLang.Get("The selected points' offsets range from").GetString(),
                                        smallest, BKWLang.Get("to").GetString(), largest);
    else
        options.m_strOffsetsNote = BKWLang.Get("All selected points have a 0.0 offset.");
    return doc.EditProjectionOptions(options, false) != 0;
}
} // namespace

void CTDoc::QueryPointsToObjects()
{
    // A reference to the selection's own list, so the selection must keep its point picks until
    // the projection returns. The size is tested first, which means that no edit opens without
    // points.
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    if (points.GetSize() == 0 || !PreparePointQueryOptions(*this, points))
        return;
    // The object picks are resolved only after the operator has accepted the options.
    ProjectPointsToObjects(points, PickedObjects(*this, m_pSelection->picks), *m_pSurfProjOpts, true,
                           GetDatabase().GetActiveCollection()->GetName(), nullptr, nullptr, nullptr);
}

void CTDoc::QueryPointsToCurves()
{
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    if (points.GetSize() == 0 || !PreparePointQueryOptions(*this, points))
        return;
    // The curves are resolved before the timer is made and the options edit is already over, so
    // the measured time holds neither the operator's waiting nor the sorting of picks.
    const BKWObArray<BlobRef> curves = PickedObjects(*this, m_pSelection->picks);
    MonitorDuration timing("Query Points to Curves");
    ProjectPointsToObjects(points, curves, *m_pSurfProjOpts, true, GetDatabase().GetActiveCollection()->GetName(),
                           nullptr, nullptr, nullptr);
}

void CTDoc::QueryCloudsToObjects()
{
    // The clouds come from the first selection stage and the objects from the picks of the later
    // one. Picks that aren't valid clouds are dropped without a message.
    BKWObArray<BlobRef> clouds;
    for (unsigned long i = 0; i < m_pSelection->firstStagePicks.GetSize(); ++i) {
        const auto* pick = dynamic_cast<const BlobRef*>(m_pSelection->firstStagePicks.GetAt(i));
        if (pick && GetDatabase().IsValidBlobRef(*pick) && dynamic_cast<Cloud*>(GetDatabase().GetBlob(*pick)))
            clouds.Add(new BlobRef(*pick));
    }
    const BKWObArray<BlobRef> objects = PickedObjects(*this, m_pSelection->picks);
    // Both lists are tested before the options are touched, so an unusable selection leaves prefix
    // and override as they were.
    if (clouds.GetSize() == 0 || objects.GetSize() == 0)
        return;
    SurfProjOpts& options = *m_pSurfProjOpts;
    ProposeResultsPrefix(*this, options);
    // Kept because the override may be replaced by a proposal below, which must not survive a
    // Cancel.
    const double keptOverride = options.m_dOverrideValue;
    // Only when the clouds share their offsets does the planar one become the proposed override;
    // the radial one is fetched with it but not used here.
    double planar = 0.0, radial = 0.0;
    if (GetCommonCloudOffsets(clouds, planar, radial))
        options.m_dOverrideValue = planar;
    // A Cancel restores the override alone; the proposed prefix stays in the options.
    if (!EditProjectionOptions(options, false)) {
        options.m_dOverrideValue = keptOverride;
        return;
    }
    SubSampler sampling;
    // The display stride of the first cloud sets the sampling for all of them. The static cast
    // relies on the loop above, which admitted only references that passed the dynamic cast to
    // Cloud, and on the list not being empty.
    sampling.Set(SubSampler::everyIth,
                 static_cast<const Cloud*>(GetDatabase().GetBlob(*clouds.GetAt(0)))->GetDisplayStride(), 100);
    ProjectCloudsToObjects(clouds, sampling, objects, options, true, nullptr);
}
