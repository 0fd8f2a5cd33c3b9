// The job's GD&T datums as a whole: the gathered-point caches and the alignment to datums.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBucket.h"
#include "gdt/DatumList.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "gdt/GDTFeaturePoint.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/PointWithOffsetBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"

// Drops the gathered points of all collections, so that the next evaluation gathers them from the
// current measurements. StopNow cuts short only the loops over the checks; the datums are cleared
// in any case.
void CTDoc::ClearPointEntries()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const Collection& collection = *m_pCollections->GetAt(c);
        CollectionGDTDatums& datums = collection.GetDatums();
        for (unsigned long d = 0; d < datums.GetSize(); ++d)
            datums.BKWObArray<DatumBase>::GetAt(d)->ClearGatheredPoints();
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long f = 0; f < checks.GetSize() && !StopNow; ++f)
            checks.BKWObArray<FeatureCheckBase>::GetAt(f)->GetGatheredPoints().DeleteAll();
    }
}

namespace
{
// A null datum or one without a feature is not a surface, so AlignToDatums counts it as plain.
bool IsSurfaceDatum(const DatumBase* datum)
{
    return datum && dynamic_cast<const GDTFeatureSurface*>(datum->GetFeature());
}
} // namespace

// The document owns a single such check, and each call deletes the one before. Pointers and
// references into the earlier check, its transform included, are invalid afterwards.
GDTDatumAlignmentCheck* CTDoc::NewDatumAlignmentCheck(const char* name, int mode)
{
    delete m_pDatumAlignBuffer;
    m_pDatumAlignBuffer = new GDTDatumAlignmentCheck;
    m_pDatumAlignBuffer->SetName(BKWLang.Get(name));
    m_pDatumAlignBuffer->SetEvaluationMode(mode);
    // It knows the active collection's list but is not in it: it never shows in the job tree.
    if (Collection* active = m_pCollections->GetActiveCollection())
        m_pDatumAlignBuffer->SetCollectionFeatureChecks(&active->GetFeatureChecks());
    return m_pDatumAlignBuffer;
}

// Works in up to two stages: plain datums give a first transform, which surfaces and datums with
// targets then refine. On failure the reasons are in messages. A nonzero fromCheck leaves the
// gathered points alone, both before and after.
bool CTDoc::AlignToDatums(DatumBucket& datums, CStringArray& messages, int fromCheck)
{
    messages.RemoveAll();
    if (fromCheck == 0)
        ClearPointEntries();
    CArray<DatumBase*> found;
    datums.CollectDatums(found);
    bool measured = true;
    bool anyPlain = false, anySurfaceOrTargets = false;
    // The conditional picks which of the two flags is set. A plain datum with targets sets both,
    // so both stages run.
    for (INT_PTR i = 0; i < found.GetSize(); ++i) {
        (IsSurfaceDatum(found[i]) ? anySurfaceOrTargets : anyPlain) = true;
        if (found[i]->GetTargets().GetSize() != 0)
            anySurfaceOrTargets = true;
        if (found[i]->GetMeasuredPoints().GetPointCount() == 0) {
            CString message;
            message.Format(BKWLang.Get("No measurements for datum %s").GetString(), found[i]->GetName().GetString());
            messages.Add(message);
            measured = false;
        }
    }
    // Tested only after the loop, so that one attempt names every datum without measurements.
    if (!measured)
        return false;
    if (found.GetSize() == 0) {
        messages.Add(BKWLang.Get("No datum features available for alignment"));
        return false;
    }
    if (datums.HasGap()) {
        messages.Add(BKWLang.Get("Unable to use the provided datums.  Secondary Datums require Primary Datums and "
                                 "Tertiary Datums require both Primary and Secondary Datums."));
        return false;
    }

    Transform transform;
    if (anyPlain) {
        GDTDatumAlignmentCheck& check = *NewDatumAlignmentCheck("Datum Alignment Check", GDTCheckBase::DatumAlignment);
        // The datums that are not surfaces, without material conditions, tiers closed up.
        const DatumList* tiers[3] = {&datums.GetPrimary(), &datums.GetSecondary(), &datums.GetTertiary()};
        DatumList* own[3] = {&check.GetDatums().GetPrimary(), &check.GetDatums().GetSecondary(),
                             &check.GetDatums().GetTertiary()};
        // With a surface as primary and a plane as secondary, the primary tier is still empty
        // after this loop; closing up then moves the plane into it.
        for (int t = 0; t < 3; ++t)
            for (unsigned long i = 0; i < tiers[t]->GetPairs().GetSize(); ++i) {
                const DatumMaterialPair& pair = tiers[t]->GetPairs()[i];
                if (!IsSurfaceDatum(pair.GetDatum()))
                    own[t]->GetPairs().Add(new DatumMaterialPair(pair.GetDatumRef(), MCM()));
            }
        check.GetDatums().CompactCompartments();
        // One point serves as the feature to evaluate, since only the resulting transform is taken
        // from this check.
        auto* point = new GDTFeaturePoint;
        point->SetLocation(Vector(0, 0, 1));
        check.GetFeatures().Add(point);
        check.CreateDebugObjects();
        if (!check.Evaluate()) {
            messages.Append(check.GetMessages());
            return false;
        }
        // Taken as a copy, because the second stage deletes this check when it makes its own.
        transform = check.GetPointTransform();
    }
    if (anySurfaceOrTargets) {
        GDTDatumAlignmentCheck& check =
            *NewDatumAlignmentCheck("Datum Alignment Check (Surf)", GDTCheckBase::SurfaceDatumAlignment);
        // All datums go in here, the plain ones included, with their material conditions as given.
        // Without a first stage the starting transform is the identity.
        check.GetAlignmentDatums() = datums;
        check.SetPointTransform(transform);
        check.SetKeepPointTransform(1);
        // Each pass adds one feature and one point set, so equal positions in the two lists belong
        // together. A datum without a feature is skipped for both.
        for (INT_PTR i = 0; i < found.GetSize(); ++i) {
            DatumBase& datum = *found[i];
            if (!datum.GetFeature())
                continue;
            // Works on a clone, so that the settings made below do not change the datum's own
            // feature.
            GDTFeatureBase* copy = datum.GetFeature()->Clone();
            if (auto* surface = dynamic_cast<GDTFeatureSurface*>(copy))
                surface->BuildAnalysisShape(*this);
            copy->SetMakeComparisonPoints(1);
            // The copy of a datum with targets is built from the targets.
            if (datum.GetTargets().GetSize() != 0)
                copy->SetDatumOwner(&datum);
            check.GetFeatures().Add(copy);
            // Gathering must come before the copy, because the cache may have been emptied at the
            // start.
            datum.GatherPoints();
            auto* points = new PointWithOffsetBucket;
            points->m_points.Copy(datum.GetGatheredPoints());
            check.GetFeaturePointSets().Add(points);
        }
        check.CreateDebugObjects();
        if (!check.Evaluate()) {
            messages.Append(check.GetMessages());
            return false;
        }
    }
    if (fromCheck == 0)
        ClearPointEntries();
    return true;
}

// Gives the check of the last stage that ran, or null before the first alignment. It stays valid
// only until the next one begins.
GDTCheckBase* CTDoc::GetDatumAlignmentCheck() const
{
    return m_pDatumAlignBuffer;
}

const Transform& CTDoc::GetDatumAlignmentTransform() const
{
    // Static, so that a reference can be returned even when no check exists.
    static const Transform identity;
    return m_pDatumAlignBuffer ? m_pDatumAlignBuffer->GetPointTransform() : identity;
}
