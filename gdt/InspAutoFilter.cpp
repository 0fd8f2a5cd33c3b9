/*
 * Run collects face ids, builds a search index for each picked cloud, queues one job per face and
 * lets Extraction turn the finished jobs into document objects or bucket entries. The face id
 * links the stages: FaceItems maps it to the datums and checks that use the face, and TakeJob
 * looks it up again to find the buckets to fill. The jobs borrow the cloud indices from a map that
 * Run owns, so that map must last until they have finished. Old bucket contents are deleted only
 * once the results are to be kept, so a discarded run leaves them alone.
 */
#include "gdt/InspAutoFilter.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/WorkingColorWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeatureBase.h"
#include "gdt/InspAutoFilterJob.h"
#include "gdt/InspAutoFilterSettings.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/JobAggregator.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudSpatialQuery.h"

#include <algorithm>
#include <map>
#include <vector>

IMPLEMENT_SERIAL(InspAutoFilter, CObject, 0)

namespace
{
using FaceItems = std::map<DWORD, std::vector<DatabaseItem*>>;

// Adds at the end without checking for repeats; Run removes those from the whole list later.
void Append(CDWordArray& to, const CDWordArray& ids)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        to.Add(ids[i]);
}

// Enters in the shared-edge table every edge that two or more of the faces have in common.
void MarkSharedEdges(CTDoc& document, const CDWordArray& ids)
{
    std::vector<CadFace> faces;
    CWordArray words;
    document.FindFacesByIds(ids, faces, words);
    // The key holds the surface as well as the edge number, because edge numbers alone could
    // coincide on different surfaces. If two faces of one surface have the edges 0, 1, 2 and 2, 3,
    // 4, only edge 2 reaches a count of 2 and is entered.
    std::map<CadEdge, int> counts;
    for (const CadFace& face : faces)
        for (int edge : face.surface->GetBrep()->GetFaceEdges(face.face))
            ++counts[{face.surface, edge}];
    for (const auto& [edge, count] : counts)
        if (count > 1)
            AddSharedEdgeCount(edge, count);
}

// The item uses the faces: their ids (repeats removed from the list itself) join the run's faces.
void TakeFaces(CTDoc& document, CDWordArray& ids, DatabaseItem* item, CDWordArray& faceIds, FaceItems& items)
{
    // Repeats must go before the loop below, or the item would be entered twice for one face and
    // receive that face's points twice.
    ObArrayHelper::RemoveDuplicates(ids);
    Append(faceIds, ids);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        items[ids[i]].push_back(item);
    // A single face has no other face to share an edge with.
    if (ids.GetSize() > 1)
        MarkSharedEdges(document, ids);
}

// Mode 1: the faces of every datum's feature and of every feature check's surfaces and features.
void GatherFeatureFaces(CTDoc& document, CDWordArray& faceIds, FaceItems& items)
{
    CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize() && !StopNow; ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionGDTDatums& datums = collection.GetDatums();
        for (unsigned long d = 0; d < datums.GetSize() && !StopNow; ++d) {
            DatumBase* datum = datums.BKWObArray<DatumBase>::GetAt(d);
            // A datum without a feature contributes no faces.
            if (GDTFeatureBase* feature = datum->GetFeature())
                TakeFaces(document, feature->GetFaceIds(), datum, faceIds, items);
        }
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long k = 0; k < checks.GetSize() && !StopNow; ++k) {
            FeatureCheckBase* check = checks.BKWObArray<FeatureCheckBase>::GetAt(k);
            BKWObArray<BlobRef>& objects = check->GetObjects();
            for (unsigned long o = 0; o < objects.GetSize(); ++o) {
                // The cast also gives null for a null pointer, so both other kinds of object and a
                // null result of GetBlob are skipped.
                const auto* surface = dynamic_cast<const TrimmedSurf*>(database.GetBlob(objects[o]));
                if (!surface)
                    continue;
                // This list is a local one, while the features further down pass their own lists
                // and have the repeats removed there.
                CDWordArray ids;
                surface->GetFaceIds(ids);
                TakeFaces(document, ids, check, faceIds, items);
            }
            BKWObArray<GDTFeatureBase>& features = check->GetFeatures();
            for (unsigned long f = 0; f < features.GetSize(); ++f)
                TakeFaces(document, features[f].GetFaceIds(), check, faceIds, items);
        }
        // The progress display's Stop button ends the gathering.
        ProcessWaitingMessages();
    }
}

// The bucket a run fills: a datum's measured points, a feature check's first bucket.
PointBucket* BucketOf(DatabaseItem* item)
{
    if (auto* datum = dynamic_cast<DatumBase*>(item))
        return &datum->GetMeasuredPoints();
    if (auto* check = dynamic_cast<FeatureCheckBase*>(item))
        return &check->GetMeasuredPoints();
    // Callers must test for null, which stands for an item that is neither a datum nor a feature
    // check.
    return nullptr;
}

// A new object of the active collection, named uniquely among its kind from the name, in the next
// working colour.
template <class T> T* AddNamed(CTDoc& document, T* object, const CString& name)
{
    CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
    // The name is chosen before the object joins the collection, so the object's own entry cannot
    // clash with it.
    object->SetName(blobs.MakeUniqueName(name, object->GetRuntimeClass(), TRUE));
    object->GetColor() = document.m_pWorkingColor->GetNewObjectColor();
    blobs.Add(object);
    return object;
}

// The format must keep exactly one integer placeholder for the id, also when its text comes from
// BKWLang.
CString Numbered(const char* format, int id)
{
    CString name;
    name.Format(format, id);
    return name;
}

// Turns the jobs' results into job items (Extraction of the run).
class Extraction
{
public:
    Extraction(CTDoc& document, const InspAutoFilter::Settings& settings, FaceItems& items)
        : m_document(document), m_settings(settings), m_items(items)
    {
    }

    // Cloud points and single targets of a face share one budget. The cloud is served first, and
    // count carries what it used into the target loops, which stop when the total reaches limit.
    void TakeJob(InspAutoFilterJob& job)
    {
        BKWObArray<TargetRef>& passed = job.GetPassedTargets();
        const unsigned long targets = passed.GetSize();
        Cloud* output = job.GetOutput();
        const unsigned long cloudPoints = output ? static_cast<unsigned long>(output->GetPointCount()) : 0;
        if (targets == 0 && cloudPoints == 0)
            return;
        unsigned long step = 1;
        unsigned long limit = targets + cloudPoints;
        const unsigned long maximum = m_settings.m_nMaxPointsPerFace;
        // The step is rounded to the nearest whole number, so it may thin too little, and limit
        // then cuts off the rest. With 1000 points and a maximum of 300, 3.33 rounds to step 3,
        // which alone would let about 334 points through; limit stops at 300. A maximum of 0 means
        // no thinning.
        if (m_settings.m_bEnforceMaxPoints && maximum != 0 && maximum < targets + cloudPoints) {
            step = std::max(1ul, (unsigned long)(double(targets + cloudPoints) / maximum + 0.5));
            limit = maximum;
        }
        const std::vector<DatabaseItem*>* faceItems = nullptr;
        if (m_settings.m_nMode == InspAutoFilter::Settings::featureInspection) {
            // A face that no datum or check uses has no bucket to fill, so its results are left
            // with the job.
            const auto found = m_items.find(DWORD(job.GetFaceId()));
            if (found == m_items.end() || found->second.empty())
                return;
            faceItems = &found->second;
        }
        unsigned long count = 0;
        BlobRef faceCloud;
        bool faceCloudMade = false;
        if (cloudPoints > 0) {
            // Even with step 1 the cloud may be too large to take over whole: 950 cloud points and
            // 50 targets with a maximum of 900 give step 1 and limit 900, so the points must be
            // copied one by one up to the limit.
            if (step > 1 || limit < cloudPoints) {
                auto thinned = std::make_unique<Cloud>();
                CloudIndex cursor(static_cast<int>(step));
                while (count < limit) {
                    const CloudPoint* point = output->GetNextPoint(cursor);
                    // With a step above 1 the cloud can run out before the limit is reached.
                    if (!point)
                        break;
                    thinned->AddPoint(point->x, point->y, point->z, 1);
                    ++count;
                }
                // The output may go only now, since the loop above reads its points through
                // pointers.
                job.DeleteOutput();
                TakeCloud(job, std::move(thinned), faceCloud, faceCloudMade);
            } else {
                count = cloudPoints;
                // Ownership of the cloud moves from the job to the document without copying
                // points, so output must not be used after this call.
                TakeCloud(job, job.TakeOutput(), faceCloud, faceCloudMade);
            }
        }
        // Any grouping other than combined gives each face objects of its own.
        const bool grouped = m_settings.m_nGrouping != InspAutoFilter::Settings::combined;
        if (m_settings.m_nMode == InspAutoFilter::Settings::faces && targets > 0) {
            Container* group = m_combinedGroup;
            // In combined mode the first face with targets creates the group and later faces reuse
            // it through m_combinedGroup.
            if (grouped || !group) {
                group = AddNamed(m_document, new Container,
                                 grouped ? Numbered(BKWLang.Get("InspAutoFilteredGroup-%d"), job.GetFaceId())
                                         : BKWLang.Get("InspAutoFilteredGroup"));
                if (!grouped)
                    m_combinedGroup = group;
            }
            const CollectionArray& database = m_document.GetDatabase();
            unsigned long given = count;
            for (unsigned long i = 0; i < targets && given < limit; i += step) {
                // A point removed while the run went on is left out.
                if (const Target* target = job.FindPassedTarget(database, i)) {
                    group->AddTarget(*target->GetPosition(), target->GetName(), target->GetOffset1());
                    ++given;
                }
            }
            // The combined group still grows with later faces, so its update waits for Finish.
            if (grouped)
                group->UpdateGeometry();
        }
        if (faceItems) {
            for (DatabaseItem* item : *faceItems) {
                PointBucket* bucket = BucketOf(item);
                if (!bucket)
                    continue;
                // The budget starts afresh for each item, because every datum or check on the face
                // receives the same selection.
                unsigned long given = count;
                // The buckets receive references to the measured targets, whereas the groups of
                // mode 2 get copies of position, name and offset.
                for (unsigned long i = 0; i < targets && given < limit; i += step, ++given)
                    if (job.FindPassedTarget(m_document.GetDatabase(), i))
                        bucket->AddTarget(passed[i]);
                // faceCloud is set only when TakeCloud made a cloud for this face alone; the test
                // keeps an unset reference out of the bucket.
                if (faceCloudMade)
                    bucket->AddObject(faceCloud);
                item->UpdateTreeLabel();
            }
        }
    }

    void Finish()
    {
        // Either pointer stays null when no face supplied points of its kind.
        if (m_combinedCloud)
            m_combinedCloud->UpdateGeometry();
        if (m_combinedGroup)
            m_combinedGroup->UpdateGeometry();
    }

private:
    // The face's cloud joins the job: as a cloud of its own, or into the combined cloud.
    void TakeCloud(InspAutoFilterJob& job, std::unique_ptr<Cloud> cloud, BlobRef& reference, bool& made)
    {
        if (m_settings.m_nGrouping != InspAutoFilter::Settings::combined) {
            // release() gives the cloud up to the collection; from here on it is reached through
            // the returned pointer.
            Cloud* added = AddNamed(m_document, cloud.release(),
                                    Numbered(BKWLang.Get("InspAutoFilteredCloud-%d"), job.GetFaceId()));
            added->SetVisible(true, false);
            added->UpdateGeometry();
            // The bucket needs a reference to the object in the database, so this is taken after
            // the cloud has been added.
            reference = added->GetRef();
            made = true;
            return;
        }
        if (!m_combinedCloud) {
            m_combinedCloud = AddNamed(m_document, new Cloud, BKWLang.Get("InspAutoFilteredCloud"));
            m_combinedCloud->SetVisible(true, false);
        }
        // The local cloud object is destroyed on return; what was transferred lives on in the
        // combined cloud.
        cloud->TransferBlocksTo(*m_combinedCloud);
    }

    CTDoc& m_document;
    const InspAutoFilter::Settings& m_settings;
    FaceItems& m_items;
    // Both combined objects belong to the document's collection. The pointers are kept across
    // TakeJob calls so that all faces of a run meet in the same object.
    Cloud* m_combinedCloud = nullptr;
    Container* m_combinedGroup = nullptr;
};
} // namespace

InspAutoFilter::InspAutoFilter() : m_settings(std::make_unique<Settings>()) {}

// The settings are copied into a record of their own, so changing one filter does not affect the
// other.
InspAutoFilter::InspAutoFilter(const InspAutoFilter& other)
    : CObject(), m_settings(std::make_unique<Settings>(*other.m_settings))
{
}

InspAutoFilter& InspAutoFilter::operator=(const InspAutoFilter& other)
{
    *m_settings = *other.m_settings;
    return *this;
}

// Defined here because the header only declares Settings, and unique_ptr needs the complete type
// to delete it.
InspAutoFilter::~InspAutoFilter() = default;

void InspAutoFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_settings->Serialize(ar);
}

void InspAutoFilter::Run(const BKWObArray<CollectionRef>& picks)
{
    const int mode = m_settings->m_nMode;
    CTDoc* document = GetCurrentDoc();
    if ((mode != Settings::featureInspection && mode != Settings::faces) || picks.GetSize() == 0 || !document)
        return;
    CollectionArray& database = document->GetDatabase();
    std::vector<Cloud*> clouds;
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        // Only cloud references matter at this point; the jobs get the full list of picks, point
        // references included.
        const auto* reference = dynamic_cast<const BlobRef*>(picks.GetAt(i));
        auto* cloud = reference ? dynamic_cast<Cloud*>(database.GetBlob(*reference)) : nullptr;
        // A cloud picked twice is listed once, which saves building its index a second time.
        if (cloud && cloud->CountPoints() > 0 && std::find(clouds.begin(), clouds.end(), cloud) == clouds.end())
            clouds.push_back(cloud);
    }

    // Must come before the gathering, which fills the table again through TakeFaces.
    ClearSharedEdgeCounts();
    CDWordArray faceIds;
    FaceItems faceItems;
    // Declared before the aggregator and so destroyed after it, because the jobs hold a pointer to
    // this map.
    CloudQueryMap cloudQueries;
    JobAggregator aggregator;
    {
        // The enclosing block closes this progress display before the aggregator opens its own
        // status dialog.
        BKWProgress progress(BKWLang.Get("Inspection Auto Filter"));
        progress.SetMsg(BKWLang.Get("initializing"));
        progress.Update(0, 100);
        if (mode == Settings::featureInspection) {
            GatherFeatureFaces(*document, faceIds, faceItems);
        } else if (m_faceIds.GetSize() != 0) {
            // Works on a copy, so removing repeats below leaves the chosen list as it was.
            Append(faceIds, m_faceIds);
        } else {
            std::vector<CadFace> all;
            CWordArray words;
            document->GetAllFaces(all, words);
            for (const CadFace& face : all)
                faceIds.Add(face.surface->GetBrep()->GetFaceId(face.face));
        }
        // A face used by both a datum and a check appears twice here; without this it would get
        // two jobs and its points would be delivered twice.
        ObArrayHelper::RemoveDuplicates(faceIds);
        if (faceIds.GetSize() == 0)
            return;

        progress.SetMsg("preparing cloud search indices...");
        progress.Update(0, long(clouds.size()));
        for (size_t i = 0; i < clouds.size(); ++i) {
            auto query = std::make_unique<CloudSpatialQuery>(*clouds[i], m_settings->m_thinning);
            query->Build();
            cloudQueries[clouds[i]] = std::move(query);
            progress.Update(long(i + 1), long(clouds.size()));
            ProcessWaitingMessages();
        }

        for (INT_PTR i = 0; i < faceIds.GetSize(); ++i) {
            CDWordArray one;
            one.Add(faceIds[i]);
            std::vector<CadFace> faces;
            CWordArray words;
            document->FindFacesByIds(one, faces, words);
            // An id that no longer leads to a face gets no job, so there may be fewer jobs than
            // ids.
            if (faces.empty() || words.GetSize() == 0 || !faces.front().surface)
                continue;
            auto* job = new InspAutoFilterJob(faces.front(), picks, *this);
            job->SetCloudQueries(&cloudQueries);
            aggregator.AddJob(job);
            progress.Update(long(i + 1), long(faceIds.GetSize()));
            ProcessWaitingMessages();
        }
    }
    // Cleared so that after the run the flag tells only whether the jobs were stopped.
    StopNow = 0;
    if (aggregator.GetJobCount() > 0) {
        aggregator.PopStatusDialog(BKWLang.Get("Inspection Auto Filter"));
        aggregator.SetParallelProcessLimit(1);
        aggregator.RunJobsAndWaitTillComplete(0);
    }
    // The indices serve only the jobs; extraction works on their finished results.
    cloudQueries.clear();
    // The question appears only after a stop. Any answer but Yes returns before a bucket is
    // emptied or an object created.
    if (StopNow &&
        AfxMessageBox(
            BKWLang.Get("Inspection Auto-Filter Cancelled.  Do you want to retain the partial filtered results?"),
            MB_YESNO) != IDYES)
        return;

    BKWProgress progress(BKWLang.Get("Inspection Auto Filter"));
    progress.SetMsg(BKWLang.Get("Extracting filtered results"));
    progress.Update(0, aggregator.GetJobCount());
    // All buckets are emptied before the first job is extracted. Several faces can feed one
    // bucket, so emptying it inside TakeJob would wipe out the points of earlier faces. An item
    // listed under several faces is simply emptied again.
    if (mode == Settings::featureInspection)
        for (auto& [id, items] : faceItems)
            for (DatabaseItem* item : items)
                if (PointBucket* bucket = BucketOf(item))
                    bucket->DeleteAll();
    Extraction extraction(*document, *m_settings, faceItems);
    for (int i = 0; i < aggregator.GetJobCount(); ++i) {
        // The cast holds because the loop above adds no other kind of job to this aggregator.
        extraction.TakeJob(*static_cast<InspAutoFilterJob*>(aggregator.GetJob(i)));
        progress.Update(i + 1, aggregator.GetJobCount());
    }
    // Must follow the last TakeJob, when the combined cloud and group have all their points.
    extraction.Finish();
    document->DeferUpdateAll();
}
