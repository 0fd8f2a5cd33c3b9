/*
 * Builds and tears down the job document, and keeps what it owns consistent while the job changes.
 * The constructor makes the parts, links them to the document and maps menu commands; the
 * destructor releases them in a set order. In between, notices about removed, moved or merged
 * collections, instruments and objects arrive here and are passed on to the holders of references:
 * dialogs, wizards, handlers, callouts and watch items. Redraw requests go out to the job windows
 * and views. Dialog pointers may be null at any time, so they are tested before use.
 */
#include "document/CTDoc.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "document/guide/Guide.h"

#include "document/CTDocParts.h"
#include "document/JobWindowObserver.h"
#include "document/ProgramServices.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/files/BackupWrapper.h"
#include "document/files/CADFlags.h"
#include "document/files/MergeHelper.h"
#include "document/inspection/DQuickAlign.h"
#include "document/measuring/BigEntry.h"
#include "document/measuring/WatchItemNotices.h"
#include "document/selection/SelectionWrapper.h"
#include "document/settings/VXLayerManager.h"
#include "document/surfaces/ShapeManager.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "fitting/BestFitOperationWrapper.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/BuildWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/WatchItem.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/dialogs/DBig.h"
#include "instruments/dialogs/DBuild.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "instruments/dialogs/DSyncMeasPoll.h"
#include "instruments/dialogs/StreamAutoMeasDialog.h"
#include "instruments/modes/DSlaveObjsToMultInstUpdates.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/DNewCollection.h"
#include "objects/FramesByPointsAndVectors.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/PlanWorkbooks.h"
#include "relationships/Relationship.h"
#include "reports/CalloutWrapper.h"
#include "reports/VXReport.h"
#include "res/resource.h"

// Creation by runtime class needs a constructor without arguments, so anything a part needs must
// be set up inside the constructor.
IMPLEMENT_DYNCREATE(CTDoc, CDocument)

namespace
{
// Not owned. It is consulted only when there is no application object; otherwise the main frame
// decides which job is current.
CTDoc* currentDoc = nullptr;
}

CTDoc* GetCurrentDoc()
{
    // The main frame's active document; none while there is no main frame. Without an application
    // (the job library run on its own) there is no main window to hold the job: the job that lives
    // on its own, if any.
    if (!AfxGetApp())
        return currentDoc;
    // Both casts can give null: the main window may be missing or of another type, and the active
    // document may not be a CTDoc. Callers must therefore test the result.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        return dynamic_cast<CTDoc*>(frame->GetActiveDocument());
    // With an application but no main frame there is no current job, even if SetCurrentDoc has
    // named one.
    return nullptr;
}

// The caller keeps ownership. A document that is destroyed while it is named here clears the
// pointer itself.
void SetCurrentDoc(CTDoc* document)
{
    currentDoc = document;
}

// The owned objects are made in declaration order (the order of this list).
CTDoc::CTDoc()
    : m_pGuide(std::make_unique<Guide>(*this)), m_pCollections(std::make_unique<CollectionArray>()),
      m_pCollectionFolders(std::make_unique<CollectionFolder>()), m_pJobReports(std::make_unique<CollectionReports>()),
      m_pGDTEditorMgr(std::make_unique<GDTEditorMgr>()), m_pSelection(std::make_unique<SelectionWrapper>()),
      m_pCribSheetHandler(std::make_unique<CribSheetProcessHandler>(*this)),
      m_pProjectorRouter(std::make_unique<ProjectorRouter>(*this)), m_pRobotWrapper(std::make_unique<VXRobotWrapper>()),
      m_pCloudDisplayProps(std::make_unique<CloudDisplayProps>()), m_pCloudThinner(std::make_unique<CloudThinner>()),
      m_pWatchArrows(std::make_unique<WatchArrowWrapper>()), m_pFitProfiles(std::make_unique<GFitProfileWrapper>()),
      m_pFileLock(std::make_unique<FileLock>()), m_pHomeView(std::make_unique<PresetView>()),
      m_pMeasWizards(std::make_unique<IMeasWrap>(this)), m_pJobLog(std::make_unique<LogWrapper>()),
      m_pGenFitModule(std::make_unique<GenFitModuleWrapper>()),
      m_pStrakelModule(std::make_unique<StrakelModuleWrapper>(this)),
      m_pKelvorModule(std::make_unique<KelvorModuleWrapper>(this)),
      m_pTessOptions(std::make_unique<TessOptions>()), m_pColorObOpt(std::make_unique<ColorObOpt>()),
      m_pVectorGroupDisplayOpt(std::make_unique<VectorContainerDisplayOpt>()),
      m_pSurfProjOpts(std::make_unique<SurfProjOpts>()), m_openWorkbooks(std::make_unique<PlanWorkbooks>()),
      m_pCADFlags(std::make_unique<CADFlags>()),
      m_pFramesByPointsAndVectors(std::make_unique<FramesByPointsAndVectors>()),
      m_pInspectionInstrument(std::make_unique<InstrumentRef>()),
      m_pShapeManager(std::make_unique<ShapeManager>(*this)),
      m_pLayerManager(std::make_unique<VXLayerManager>()), m_pUndoInstrument(std::make_unique<InstrumentRef>()),
      m_pCallouts(std::make_unique<CalloutWrapper>()), m_pScaleBars(std::make_unique<ScaleBarWrapper>(this)),
      m_pUserDefaults(std::make_unique<UserDefaultParameters>()),
      m_pBuildWrapper(std::make_unique<BuildWrapper>(*this)),
      m_pPrintDevice(std::make_unique<CGXPrintDevice>()), m_pLastBestFit(std::make_unique<BestFitOperationWrapper>()),
      m_pToleranceColorZones(std::make_unique<ToleranceColorZones>()), m_pCTESettings(std::make_unique<CTESettings>()),
      m_pWorkingFrameRef(std::make_unique<BlobRef>()), m_pWorkingColor(std::make_unique<WorkingColorWrapper>()),
      m_pShotGraphics(std::make_unique<ShotGraphicsOptions>()),
      m_pCopyHandler(std::make_unique<DTransCopyObjectsHandler>(*this)),
      m_pMoveHandler(std::make_unique<DTransMoveObjectsHandler>(*this)),
      m_inspAutoFilterSettings(std::make_unique<InspAutoFilter::Settings>())
{
    // These parts are made without a reference to the job or its database, so they are linked
    // here, once all of them exist.
    m_pRobotWrapper->SetDocument(this);
    m_pCollections->SetDocument(this);
    m_pCollectionFolders->SetDocument(this);
    m_pSelection->SetDatabase(m_pCollections.get());
    bool keepQuickReportPage = false;
    SetDefaults(keepQuickReportPage);
    SetLabelFont("Lucida Sans Unicode", 11);
    // Assigned after SetDefaults, so these starting values hold whatever that call has stored.
    m_bViewUpdatePending = false;
    m_bTreeUpdatePending = false;
    m_bQuickReportRestorePending = 0;
    m_bMeasurementsChanged = 1;
    MapCommand(ID_FILE_SAVE_AS, &CTDoc::OnFileSaveAs);
    MapCommand(ID_FILE_SEND_MAIL, &CDocument::OnFileSendMail);
    // An update handler sets the state of its menu entry, so the command and its update are mapped
    // under the same id.
    MapUpdate(ID_FILE_SEND_MAIL, &CDocument::OnUpdateFileSendMail);
    MapCommand(ID_RESTORE_QUICK_REPORTS, &CTDoc::OnRefreshQuickReports);
    // The password commands go through the virtual operations.
    MapCommand(ID_FILE_SET_PASSWORD, [this] { SetJobPassword(); });
    MapCommand(ID_FILE_REMOVE_PASSWORD, [this] { RemoveJobPassword(); });
    MapUpdate(ID_FILE_REMOVE_PASSWORD, &CTDoc::OnUpdateRemovePassword);
    MapCommand(ID_INSTRUMENT_LOCATE_UNDO, [this] { UndoLastLocate(); });
    MapUpdate(ID_INSTRUMENT_LOCATE_UNDO, &CTDoc::OnUpdateUndoLastLocate);
    MapCommand(ID_FILE_AUTO_IMPORT, [this] { OnAutoImport(); });
    // One handler serves four formats. The id is captured by value because the loop variable is
    // gone by the time the command runs.
    for (UINT id : {ID_FILE_IMPORT_IGES, ID_FILE_IMPORT_STEP, ID_FILE_IMPORT_SAT, ID_FILE_IMPORT_VDA})
        MapCommand(id, [this, id] { OnImportCadFiles(id); });
    MapCommand(ID_FILE_IMPORT_JOB, [this] { OnImportJobFile(); });
    MapCommand(ID_FILE_IMPORT_ASCII_PREDEFINED, [this] { OnImportTextFile(); });
    MapCommand(ID_FILE_IMPORT_LEVEL_MEASUREMENTS, [this] { ImportLevelMeasurements(); });
    MapCommand(ID_FILE_IMPORT_DMIS, [this] { OnImportDMIS(); });
    MapCommand(ID_FILE_IMPORT_IJK, [this] { ImportIJKFile(); });
    MapCommand(ID_FILE_IMPORT_IMETRIC, [this] { OnImportIMETRIC(); });
    MapCommand(ID_FILE_IMPORT_AIMS_TDF, [this] { ImportAIMSTDF(); });
    MapCommand(ID_FILE_IMPORT_POINTS_WITH_OFFSETS, [this] { OnImportPointsWithOffsets(); });
    MapCommand(ID_FILE_IMPORT_XYZ_AND_OFFSET_FILES, [this] { OnImportXYZAndOffsetFiles(); });
    MapCommand(ID_FILE_IMPORT_POLYWORKS, [this] { OnImportPolyworks(); });
    MapCommand(ID_EDIT_PASTE_CLIPBOARD_POINTS, [this] { PasteClipboardPoints(); });
    MapUpdate(ID_EDIT_PASTE_CLIPBOARD_POINTS, &CTDoc::OnUpdatePasteClipboardPoints);
    MapCommand(ID_FILE_IMPORT_CAD_VIA_APEX, [this] { OnImportCADViaAPEX(); });
    // The active collection is looked up when the command runs, not when it is mapped, so a later
    // change of active collection is respected.
    MapCommand(ID_SCRIPT_CREATE_EMBEDDED_MP, [this] { NewEmbeddedMP(GetDatabase().GetActiveCollection()); });
    for (UINT id : {ID_FILE_IMPORT_CATIA_V4, ID_FILE_IMPORT_CATIA_V5, ID_FILE_IMPORT_CATIA_CGR, ID_FILE_IMPORT_UNIGRAPHICS,
                    ID_FILE_IMPORT_PROENGINEER})
        MapCommand(id, [this, id] { OnImportNativeCADFile(id); });
}

CTDoc::~CTDoc()
{
    // This must be asked before currentDoc is cleared below: without an application GetCurrentDoc
    // returns that very pointer, and the job would no longer recognise itself when the old backups
    // are due for removal.
    const bool programJob = GetCurrentDoc() == this;
    // The dialog is closed while its wrapper and the job's collections still exist; the wrapper
    // itself goes further down.
    if (DBuild* dialog = m_pBuildWrapper->GetDialog())
        dialog->DestroyWindow();
    // Another document may be the current one, for instance when this one was read on the side,
    // and then the pointer must stay.
    if (currentDoc == this)
        currentDoc = nullptr;
    // Runs while every owned part still exists. Called from a destructor, it reaches the version
    // of this class or its base, never an override in a derived class.
    DeleteContents();
    // The owned objects go in this order; what is left follows in reverse declaration order.
    m_pJobReports.reset();
    m_pMeasWizards.reset();
    m_pJobLog.reset();
    m_pTessOptions.reset();
    m_pColorObOpt.reset();
    m_pVectorGroupDisplayOpt.reset();
    m_pSurfProjOpts.reset();
    m_pCADFlags.reset();
    m_pFramesByPointsAndVectors.reset();
    m_pUserDefaults.reset();
    m_pBuildWrapper.reset();
    m_pWorkingColor.reset();
    m_pPrintDevice.reset();
    m_pHomeView.reset();
    m_pFileLock.reset();
    m_pFitProfiles.reset();
    m_pCollectionFolders.reset();
    m_pCollections.reset();
    m_pWorkingFrameRef.reset();
    m_pInspectionInstrument.reset();
    m_pSelection.reset();
    m_pUndoInstrument.reset();
    // The constructor does not make these two targets, so they may still be empty; resetting an
    // empty pointer does nothing.
    m_pLastMeasuredTarget.reset();
    m_pPreviousMeasuredTarget.reset();
    m_pCallouts.reset();
    m_pCopyHandler.reset();
    m_pMoveHandler.reset();
    m_pGenFitModule.reset();
    m_pStrakelModule.reset();
    m_pKelvorModule.reset();
    // Surfaces leaving the job tell the shape manager; it goes after them.
    m_pShapeManager.reset();
    m_pLayerManager.reset();
    m_pCribSheetHandler.reset();
    m_pProjectorRouter.reset();
    m_pCloudDisplayProps.reset();
    // Only the program's job ends the backups; a job read on the side or a copy does not.
    if (ProgramServices* program = ProgramServices::Get(); program && programJob)
        program->GetBackups().RemoveOldBackups();
    m_pRobotWrapper.reset();
    m_pShotGraphics.reset();
    m_pScaleBars.reset();
    m_pWatchArrows.reset();
    m_pLastBestFit.reset();
    m_pGDTEditorMgr.reset();
    // This buffer is held by a raw pointer and so needs its own delete, which does nothing on
    // null. Clearing the pointer keeps later teardown steps from seeing the freed buffer.
    delete m_pDatumAlignBuffer;
    m_pDatumAlignBuffer = nullptr;
    m_pToleranceColorZones.reset();
    m_pGuide.reset();
    m_pCTESettings.reset();
    m_pCloudThinner.reset();
}

// The window pointers are copied into a list before the first window is destroyed, so a member
// that is cleared during the loop does not alter what is being walked.
void CTDoc::CloseMeasurementWindows()
{
    // Each window clears its own pointer as it goes.
    for (CWnd* window : std::initializer_list<CWnd*>{m_pViewWindowA, m_pViewWindowB, m_pTheoMonitor,
                                                     m_pModelessWindowA, m_pModelessWindowB, m_pModelessWindowC,
                                                     m_pMultiMeasureDialog, m_pStreamAutoMeasDialog})
        if (window)
            window->DestroyWindow();
    // This dialog is reached through its tracker instead of a window member, so it cannot stand in
    // the list above.
    m_multiInstrumentTracker.CloseDialog();
}

// The dialogs of the trackers hold references into the job's collections.
void CTDoc::CloseDialogTrackers()
{
    // A new tracker whose dialog refers to the job's collections belongs in this list too;
    // otherwise its dialog could outlive the things it refers to.
    for (ModelessDialogTracker* tracker : {&m_fitQueryReportTracker, &m_compositeCoreTracker, &m_multiInstrumentTracker,
                                           &m_quickAlignTracker})
        tracker->CloseDialog();
}

void CTDoc::UpdateTree()
{
    // The notice carries no document, only a flag: false here, true in RepaintTree. That flag is
    // the whole difference between the two operations.
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnTreeRefresh(false); });
}

void CTDoc::UpdateView()
{
    // The null sender means that no view is left out of the redraw.
    UpdateAllViews(nullptr, ViewHint::Redraw);
}

void CTDoc::UpdateTreeAndView()
{
    UpdateTree();
    UpdateView();
}

void CTDoc::RepaintTree()
{
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnTreeRefresh(true); });
}

void CTDoc::RepaintTreeAndUpdateView()
{
    RepaintTree();
    UpdateView();
}

// The caption belongs to the main frame, which reads it from the document when it draws.
void CTDoc::RefreshMainFrameCaption(bool refreshTreeBar)
{
    JobWindowObserver::NotifyAll(
        [refreshTreeBar](JobWindowObserver& window) { window.OnWorkingFrameChanged(refreshTreeBar); });
}

// Returns false, with the job unchanged, when the dialog is cancelled; the collection is not
// created until the user has confirmed.
bool CTDoc::NewCollection()
{
    CString proposal;
    // The proposal continues from the name of the last collection in the list. The size is tested
    // first because an empty job has no last entry to read.
    if (m_pCollections->GetSize() != 0)
        proposal = m_pCollections->GetAt(m_pCollections->GetUpperBound())->GetName();
    StringHelper::IncrementAlpha(proposal);
    DNewCollection dialog;
    // The incremented name may already belong to an earlier collection, so it is made unique
    // before it is offered.
    dialog.m_strName = m_pCollections->MakeUniqueCollectionName(proposal);
    DlgFontCode::PreModalWithFont(&dialog, DNewCollection::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    auto* collection = new Collection;
    // Made unique a second time, because the user may have typed a name that is already in use.
    collection->SetName(m_pCollections->MakeUniqueCollectionName(dialog.m_strName));
    // The returned reference tells where the collection now stands, which is what activating it
    // needs.
    CollectionRef added = m_pCollections->AddCollection(collection);
    if (dialog.m_bSetDefault)
        m_pCollections->SetActiveCollection(added);
    UpdateTree();
    return true;
}

// Reports one item using the templates of the active collection. A null item, an item without a
// report table or a job without a valid active collection gives false before any report is built.
bool CTDoc::QuickReportItem(DatabaseItem* item, int first, int second)
{
    CWaitCursor wait;
    // A job read from a file may have no collection to hold the report.
    if (!item || !item->HasReportTable() || !m_pCollections->IsValidCollection(m_pCollections->GetActiveCollectionRef()))
        return false;
    VXReport report;
    // The active collection is dereferenced here, which is why its reference was checked above.
    report.SetOwnerList(&m_pCollections->GetActiveCollection()->GetReportTemplates());
    // Generate runs only if the item was accepted; a failure of either step is returned as false.
    return report.AddItem(item) && report.Generate(first, second);
}

// Resolves the collection name first, then looks for the object of the given kind inside it. On
// failure the caller's reference is left untouched, since it is written only after both lookups
// succeed.
bool CTDoc::FindObject(const CString& collection, const CString& name, const CRuntimeClass* kind, BlobRef& found)
{
    CollectionRef collectionRef;
    if (!m_pCollections->FindCollection(collection, collectionRef))
        return false;
    // An index has meaning only within its collection, so the two are joined into one reference
    // for the caller.
    BlobIndex index;
    if (!m_pCollections->GetCollection(collectionRef)->GetBlobs().FindByName(name, index, kind))
        return false;
    found = BlobRef(collectionRef, index);
    return true;
}

void CTDoc::OnItemDeleting(DatabaseItem* item)
{
    // The guide is gone once the destructor has reset it, so it is tested before it is told.
    if (m_pGuide)
        m_pGuide->OnItemDeleting(item);
    JobWindowObserver::NotifyAll([item](JobWindowObserver& window) { window.OnItemReleased(item); });
}

// Brings every reference held here into line with the shortened collection list. An adjusting call
// does two jobs: it returns true for a reference into the removed collection, and it moves later
// ones down. With collection 1 removed, a reference into collection 3 has to become one into
// collection 2.
void CTDoc::OnCollectionRemoved(const CollectionRef& removed)
{
    // An unset working frame refers to no collection, so it is neither adjusted nor replaced.
    if (m_pWorkingFrameRef->IsValid() && m_pWorkingFrameRef->AdjustForRemovedCollection(removed))
        ReplaceRemovedWorkingFrame();
    // The master-slave window goes with the collection of either of its instruments.
    if (m_pViewWindowA) {
        // Both calls are made before the results are combined. Written directly into the
        // condition, the second would be skipped whenever the first returned true, and the slave's
        // reference would stay unadjusted.
        const bool masterGone = m_pViewWindowA->m_master.AdjustForRemovedCollection(removed);
        const bool slaveGone = m_pViewWindowA->m_slave.AdjustForRemovedCollection(removed);
        if (masterGone || slaveGone)
            m_pViewWindowA->DestroyWindow();
    }
    if (DQuickAlign* quickAlign = GetQuickAlign())
        quickAlign->OnCollectionRemoved(removed);
    // The tracker can hold other kinds of dialog, so the cast selects this one and gives null when
    // it is not the one open.
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnCollectionRemoved(removed);
    m_pMeasWizards->OnCollectionRemoved(removed);
    // "Undo Last Locate" forgets an instrument that went with its collection.
    if (m_pUndoInstrument->AdjustForRemovedCollection(removed))
        m_pUndoInstrument->Invalidate();
    if (StreamAutoMeasDialog* stream = GetStreamAutoMeas())
        stream->OnCollectionRemoved(removed);
    if (m_pViewWindowB)
        m_pViewWindowB->OnCollectionRemoved(removed);
    m_pCribSheetHandler->OnCollectionRemoved(removed);
    m_pCallouts->OnCollectionRemoved(removed);
    // The folders' entries of the later collections move down with them.
    m_pCollectionFolders->OnCollectionRemoved(removed);
    m_pMoveHandler->OnCollectionRemoved(removed);
    m_pCopyHandler->OnCollectionRemoved(removed);
    // The job windows also get the collection list, so that they can judge their open quick
    // reports against the collections that remain.
    JobWindowObserver::NotifyAll([&](JobWindowObserver& window) {
        window.CloseQuickReportsOfRemovedCollection(removed, *m_pCollections);
    });
    // Watch items may report in a frame of the removed collection, so each of them is told as
    // well.
    ForEachWatchItem(*this, [&removed](WatchItem& item) { item.OnReportingFrameRemoved(removed); });
}

// Follows the same pattern as the removal of a collection, for a single instrument. The result is
// the crib-sheet handler's answer and says nothing about the other holders.
bool CTDoc::OnInstrumentRemoved(const InstrumentRef& removed)
{
    if (DQuickAlign* quickAlign = GetQuickAlign())
        quickAlign->OnInstrumentRemoved(removed);
    // The master-slave window goes with either of its instruments; the other's reference follows.
    if (m_pViewWindowA) {
        // Stored separately so that both references are adjusted, even when the first already
        // decides that the window must close.
        const bool masterGone = m_pViewWindowA->m_master.AdjustForRemoval(removed);
        const bool slaveGone = m_pViewWindowA->m_slave.AdjustForRemoval(removed);
        if (masterGone || slaveGone)
            m_pViewWindowA->DestroyWindow();
    }
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnInstrumentRemoved(removed);
    // The undo of the last best fit keeps the instruments it moved; a removed one leaves the record.
    BKWObArray<InstrumentRef>& fitted = m_pLastBestFit->m_instruments;
    // Walks backwards because entries are deleted on the way. With three entries, deleting at 1
    // moves the old entry 2 into its place, and that one has already been adjusted. An empty list
    // ends the loop at once, without the unsigned index being used.
    for (unsigned long i = fitted.GetSize(); i-- > 0;)
        if (fitted[i].AdjustForRemoval(removed))
            fitted.DeleteAt(i);
    m_pMeasWizards->OnInstrumentRemoved(removed);
    if (StreamAutoMeasDialog* stream = GetStreamAutoMeas())
        stream->OnInstrumentRemoved(removed);
    if (m_pViewWindowB)
        m_pViewWindowB->OnInstrumentRemoved(removed);
    // Once the instrument is gone there is no locate left to undo, so the reference is made
    // invalid; a surviving one has just been adjusted and stays in use.
    if (m_pUndoInstrument->AdjustForRemoval(removed))
        m_pUndoInstrument->Invalidate();
    // Told last because its answer is the function's result; returning earlier would leave later
    // holders with stale references.
    return m_pCribSheetHandler->OnInstrumentRemoved(removed);
}

// The instrument still exists under a new reference, so nothing is closed or dropped here: the
// holders only exchange the old reference for the new one.
void CTDoc::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    if (DQuickAlign* quickAlign = GetQuickAlign())
        quickAlign->OnInstrumentMoved(from, to);
    if (m_pViewWindowA) {
        // The master and the slave are redirected separately, since either may be the instrument
        // that moved.
        m_pViewWindowA->m_master.Redirect(from, to);
        m_pViewWindowA->m_slave.Redirect(from, to);
    }
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnInstrumentMoved(from, to);
    BKWObArray<InstrumentRef>& fitted = m_pLastBestFit->m_instruments;
    // No entry is deleted in this case, so a plain forward loop is enough.
    for (unsigned long i = 0; i < fitted.GetSize(); ++i)
        fitted[i].Redirect(from, to);
    m_pMeasWizards->OnInstrumentMoved(from, to);
    if (StreamAutoMeasDialog* stream = GetStreamAutoMeas())
        stream->OnInstrumentMoved(from, to);
    if (m_pViewWindowB)
        m_pViewWindowB->OnInstrumentMoved(from, to);
    m_pCribSheetHandler->OnInstrumentMoved(from, to);
    // Keeps "Undo Last Locate" pointing at the same instrument after its move.
    m_pUndoInstrument->Redirect(from, to);
}
void CTDoc::OnMeasurementRemoved(const MeasurementRef&) {}

// Tells every holder of an object reference that the object is gone. OnObjectMoved serves the same
// holders, so a new holder has to be added to both.
void CTDoc::OnObjectRemoved(const BlobRef& removed)
{
    // The working frame is replaced before the others are told, so that the job already has its
    // new frame when they react.
    if (m_pWorkingFrameRef->AdjustForRemovedItem(removed))
        ReplaceRemovedWorkingFrame();
    if (DQuickAlign* quickAlign = GetQuickAlign())
        quickAlign->OnObjectRemoved(removed);
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnObjectRemoved(removed);
    // The wizards are owned by the document, so they need no null test here, unlike the dialogs,
    // which may be closed.
    m_pMeasWizards->OnBlobRemoved(removed);
    if (StreamAutoMeasDialog* stream = GetStreamAutoMeas())
        stream->OnBlobRemoved(removed);
    m_pMoveHandler->OnBlobRemoved(removed);
    m_pCopyHandler->OnBlobRemoved(removed);
    // An object can be the frame in which a watch item reports, so the watch items hear of its
    // removal too.
    ForEachWatchItem(*this, [&removed](WatchItem& item) { item.OnReportingFrameObjectRemoved(removed); });
}

// The counterpart of OnObjectRemoved for an object that lives on under another reference; the
// working frame is redirected, not replaced by a different one.
void CTDoc::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    m_pWorkingFrameRef->Replace(from, to);
    if (DQuickAlign* quickAlign = GetQuickAlign())
        quickAlign->OnObjectMoved(from, to);
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnObjectMoved(from, to);
    m_pMeasWizards->OnBlobMoved(from, to);
    if (StreamAutoMeasDialog* stream = GetStreamAutoMeas())
        stream->OnBlobMoved(from, to);
    m_pCopyHandler->OnBlobMoved(from, to);
    m_pMoveHandler->OnBlobMoved(from, to);
    // Redirecting the reporting frame lets the watch items go on reporting in the same object.
    ForEachWatchItem(*this, [&from, &to](WatchItem& item) { item.RedirectReportingFrame(from, to); });
}

// A change leaves references valid, so the holders that merely keep a reference are not told; only
// the watch items are.
void CTDoc::OnObjectChanged(const BlobRef& changed)
{
    ForEachWatchItem(*this, [&changed](WatchItem& item) { item.OnObjectChanged(changed); });
}

void CTDoc::OnTargetRemoved(const TargetRemoval& removed) { m_pMeasWizards->OnTargetRemoved(removed); }
void CTDoc::OnTargetsReordered(const TargetRef& first, const TargetIndex& second)
{
    // The wizards receive the new order as a swap of two targets, so an order changed by several
    // swaps needs one notice for each.
    m_pMeasWizards->OnTargetsSwapped(first, second);
}

void CTDoc::OnCalloutViewRemoved(const CalloutViewRef& removed) { m_pCallouts->OnCalloutViewRemoved(removed); }
void CTDoc::OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to)
{
    // Callout views are kept track of by the callout wrapper alone, so neither of these two
    // notices goes further.
    m_pCallouts->OnCalloutViewMoved(from, to);
}

// Collections can get new positions in a merge, so stored references are translated through the
// merge tables. Each holder should be converted once per merge: a second pass would take an
// already translated index for an old one and could lead to the wrong collection.
void CTDoc::OnJobMerged(MergeHelper& tables)
{
    // Converted in place: the document keeps the same reference object and only its contents
    // change.
    tables.ConvertCollectionRef(*m_pWorkingFrameRef);
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(m_multiInstrumentTracker.GetDlg()))
        mover->OnJobMerged(tables);
    m_pMeasWizards->RemapCollectionIndices(tables);
    m_pCollectionFolders->ApplyMerge(tables);
    // Watch items hold references of their own, outside the document's members, and are therefore
    // visited one by one.
    ForEachWatchItem(*this, [&tables](WatchItem& item) { item.ConvertReferences(tables); });
}
