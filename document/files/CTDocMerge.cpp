// Merging another job file into the open job: the incoming job is read into a second document,
// brought to this job's unit and working frame, and its collections, folders, layers and stored
// views move over under names that do not clash.
#include "document/CTDoc.h"

#include "document/ProgramRights.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/DVXImportFilter.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/settings/VXLayerManager.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
// Keeps what follows the last slash of either kind, so "C:\jobs\wing.dov" gives "wing.dov". A path
// without a slash comes back whole.
CString MergeFileName(const CString& path)
{
    const std::string text = path.GetString();
    const size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? path : CString(text.substr(slash + 1).c_str());
}

// Gives an empty string when the job has no working frame object, so the report line in MergeJob
// can be formatted either way.
CString MergeWorkingFrameName(const CTDoc& document)
{
    const Blob* frame = document.GetWorkingFrameObject();
    return frame ? frame->GetName() : CString();
}

// Every layer of the incoming job becomes a new layer of this job, named with the file's name.
void MergeLayers(LayerManager& incoming, LayerManager& target, const CString& suffix, MergeHelper& tables)
{
    // Each entry pairs the old layer number and name with the new ones. MergeMoveObject and the
    // callout remapping look layers up in this table later, so it has to be complete before the
    // first object is touched.
    for (unsigned long i = 0; i < incoming.m_layers.GetSize(); ++i) {
        const LayerItem& layer = incoming.m_layers[i];
        auto* conversion = new LayerConv;
        conversion->m_oldLayer = layer.m_nId;
        conversion->m_oldName = layer.m_strName;
        conversion->m_newLayer = target.AddSuffixedLayer(layer, suffix);
        unsigned long index = 0;
        // The name is read back from the target instead of being put together here, so the table
        // holds what AddSuffixedLayer really stored. If the new number is not found, the new name
        // stays as LayerConv set it.
        if (target.FindLayerIndex(conversion->m_newLayer, index))
            conversion->m_newName = target.m_layers[index].m_strName;
        tables.m_layers.Add(conversion);
    }
}

// Brings one incoming object to its place in this job and points it at the new layers. It needs
// the filled layer table, and a motion already expressed in this job's unit.
void MergeMoveObject(Blob& object, const Transform& motion, const MergeHelper& tables)
{
    // A container is moved through its targets; everything else goes through the three-step move,
    // where BeginMove has to come before MoveFromOriginal and EndMove closes it.
    if (auto* group = dynamic_cast<Container*>(&object)) {
        group->TransformTargets(motion);
    } else {
        object.BeginMove();
        object.MoveFromOriginal(motion);
        object.EndMove();
    }
    // NameCompare gives non-zero for names that match. SetUpNewJob gives each new job a frame
    // called "WORLD", so an incoming one is renamed to "WORLD (imported)" to tell the two apart.
    if (dynamic_cast<Frame*>(&object) && StringHelper::NameCompare(object.GetName(), "WORLD"))
        object.SetName(object.GetName() + " (imported)");
    object.GetLayerData().RemapLayers(tables);
}
} // namespace

// The dialog works directly on the incoming document, so it must run before MergeJob starts moving
// collections out of it. Any answer but OK gives false, and the merge ends there.
bool CTDoc::ShowImportFilterDialog(CTDoc& incoming)
{
    DVXImportFilter dialog(&incoming);
    DlgFontCode::PreModalWithFont(&dialog, DVXImportFilter::IDD);
    return dialog.DoModal() == IDOK;
}

// The result of MergeJob is not needed here: it shows its own message when the file cannot be
// opened, and a declined filter dialog needs none.
void CTDoc::OnImportJobFile()
{
    if (!CheckRight(SecurityRight::ImportFiles))
        return;
    CFileDialog dialog(TRUE, "dov", "*.dov", OFN_ENABLESIZING, "Veltrane Model (*.dov)|*.dov|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
    MergeJob(dialog.GetPathName(), true);
}

// Returns false if the file cannot be opened or the filter dialog is declined; up to that point
// only the incoming document has been worked on. With filter false the dialog is skipped and
// everything in the file is merged.
bool CTDoc::MergeJob(const CString& path, bool filter)
{
    auto incoming = std::make_unique<CTDoc>();
    // Must be set before the file is opened: OnOpenDocument and PrepareLoadedJob test it to leave
    // the windows, the cluster session and the quick report of the shown job alone.
    incoming->SetIncomingJob();
    BKWProgress progress(BKWLang.Get("Loading incoming VX job...").GetString(), 0);
    if (!incoming->OnOpenDocument(path)) {
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Could not open the incoming document for merging!"), MB_OK);
        return false;
    }
    CollectionFolder& incomingRoot = incoming->GetRootFolder();
    incomingRoot.SetDocument(incoming.get());
    // The frame's transform and name are taken while the incoming job is still whole. Further down
    // its collections leave it, and the frame object goes with them.
    Transform incomingWorldToWorking = incoming->GetWorkingTransformInverse();
    const CString incomingFrameName = MergeWorkingFrameName(*incoming);
    progress.Kill();

    if (filter && !ShowImportFilterDialog(*incoming))
        return false;

    // From here on the merge runs to its end.
    progress.Start(BKWLang.Get("Merging VX Objects...").GetString());
    if (incoming->m_nUnits != m_nUnits) {
        progress.SetMsg(BKWLang.Get("Converting units to current job units...").GetString());
        const double factor = UnitConversionFactor(incoming->m_nUnits, m_nUnits);
        // Scaling comes before the alignment because the motion is built in this job's unit. With
        // a factor of 25.4, a kept translation of (1, 0, 2) becomes (25.4, 0, 50.8); the rotation
        // has no unit and stays.
        incoming->ScaleEntireModel(factor);
        incoming->m_nUnits = m_nUnits;
        // The kept working frame in the new unit too, or the alignment would mix the two units.
        incomingWorldToWorking.SetTranslation(incomingWorldToWorking.GetTranslation() * factor);
    }
    // The new face ids come from this job's counter, so they are unique in the merged job.
    progress.SetMsg(BKWLang.Get("Assigning new Surface Face IDs...").GetString());
    incoming->m_nNextFaceId = m_nNextFaceId;
    incoming->RenumberSurfaceFaces(nullptr);
    // The advanced counter is taken back, so the next face made in this job gets an id after those
    // of the imported faces.
    m_nNextFaceId = incoming->m_nNextFaceId;

    progress.SetMsg(BKWLang.Get("Aligning incoming VX job's working frame with current working frame...").GetString());
    CStringArray report;
    report.Add(BKWLang.Get("Incoming Job's Collection  ==>  New Collection in combined job."));
    const CString suffix = MergeFileName(path);
    // Old and new names and numbers of layers and collections. The folders, collections, callouts
    // and objects are all remapped from this one table.
    MergeHelper tables;
    MergeLayers(incoming->GetLayerManager(), GetLayerManager(), suffix, tables);

    CollectionArray& source = incoming->GetDatabase();
    CollectionArray& target = GetDatabase();
    std::vector<Collection*> moved;
    for (unsigned long i = 0; i < source.GetSize(); ++i) {
        Collection* collection = source.GetAt(i);
        auto* conversion = new ColConv;
        // The old name and index are noted first, because AddCollection and SetName below replace
        // them. The unique name is also asked for before the collection is added, so that it
        // cannot clash with itself.
        conversion->m_oldName = collection->GetName();
        conversion->m_oldIndex = collection->GetIndex();
        conversion->m_newName = target.MakeUniqueCollectionName(collection->GetName());
        conversion->m_newIndex = target.AddCollection(collection).GetCollectionIndex();
        collection->SetName(conversion->m_newName);
        CString line;
        line.Format("    %s  ==>  %s", conversion->m_oldName.GetString(), conversion->m_newName.GetString());
        report.Add(line);
        tables.m_collections.Add(conversion);
        moved.push_back(collection);
    }
    // Until this line both arrays hold the same pointers. RemoveAll lets go of them without
    // deleting; otherwise the collections would be destroyed under this job when the incoming
    // document goes.
    source.RemoveAll(); // the collections belong to this job now

    // The incoming folders take over the new names and indices first, and are then absorbed. The
    // other way round, their old references would stand among this job's folders.
    incomingRoot.ApplyMerge(tables);
    GetRootFolder().AbsorbFolder(incomingRoot);

    // Read from right to left: incoming world to incoming working frame, then from this job's
    // working frame to its world. With unrotated frames at x = 10 in the incoming job and x = 100
    // here, a point at x = 12 lies 2 from its frame and ends at x = 102.
    Transform motion = m_workingTransform * incomingWorldToWorking;
    motion.Normalize();
    CString aligning;
    aligning.Format("Aligning current working frame: '%s' with incoming job's working frame: '%s'",
                    MergeWorkingFrameName(*this).GetString(), incomingFrameName.GetString());
    report.Add(aligning);

    const long total = long(target.CountInstruments()) + long(target.CountBlobs());
    long position = 0;
    const bool linked = m_instrumentLinksPermitted && HasRight(SecurityRight::Measure);
    // A second loop, because a collection may refer to another one: remapping can start only when
    // the table holds every moved collection.
    for (Collection* collection : moved) {
        collection->RemapCollectionIndices(tables);
        collection->RemapCalloutLayerNames(tables);
        CollectionInstruments& instruments = collection->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = *instruments.BKWObArray<Instrument>::GetAt(i);
            // The motion is applied on the left, as it acts in world coordinates on the old
            // placement. The model is loaded and posed only after the new placement is set.
            Transform placement = motion * instrument.GetPlacement();
            placement.Normalize();
            instrument.SetPlacement(placement);
            LoadInstrumentModel(&instrument, false); // the incoming job's reading left it out
            instrument.UpdateModelPose();
            if (linked)
                instrument.CreateListeningSocket();
            CString line;
            line.Format("%s  (%d measurements)", instrument.GetFullName().GetString(),
                        int(instrument.GetMeasurements().GetSize()));
            report.Add(line);
            progress.Update(++position, total);
        }
        CollectionBlobs& objects = collection->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob& object = *objects.BKWObArray<Blob>::GetAt(i);
            MergeMoveObject(object, motion, tables);
            object.UpdateGeometry();
            progress.Update(++position, total);
        }
        CollectionCallouts& callouts = collection->GetCallouts();
        // The stored viewpoints move with the objects, so each callout page still looks at the
        // same thing.
        for (unsigned long i = 0; i < callouts.GetSize(); ++i)
            callouts.BKWObArray<CalloutPageView>::GetAt(i)->m_viewpoint.ApplyTransform(motion);
    }
    // MergeLayers made a new layer for each incoming one, used or not. This has to wait until the
    // objects are remapped, since before that the new layers hold none of them.
    DeleteEmptyLayers();

    // Stored views: a name this job has already keeps this job's view.
    PresetViewArray& incomingViews = incoming->m_presetViews;
    for (INT_PTR i = 0; i < incomingViews.GetSize(); ++i) {
        const PresetView& view = *incomingViews.GetAt(i);
        bool taken = false;
        // The size is read anew for each incoming view, so views added by this loop count too: of
        // two incoming views with the same name, only the first is added.
        for (INT_PTR own = 0; own < m_presetViews.GetSize() && !taken; ++own)
            taken = StringHelper::NameCompare(m_presetViews.GetAt(own)->m_strName, view.m_strName) != 0;
        if (taken)
            continue;
        m_presetViews.AddCopy(view);
        // The copy just added is the last one in the list. It is moved there, and the incoming
        // view stays as it was.
        m_presetViews.GetAt(m_presetViews.GetSize() - 1)->ApplyTransform(motion);
    }
    progress.Kill();

    CString title;
    title.Format(BKWLang.Get("Imported (merged) VX job: %s").GetString(), path.GetString());
    AddLogEntryWithLines(title, report, LogEntry::eFileEvent);
    SyncTargetsAndMeasurements();
    SetModifiedFlag(TRUE);
    RefreshMainFrameCaption(true);
    UpdateView();
    return true;
}
