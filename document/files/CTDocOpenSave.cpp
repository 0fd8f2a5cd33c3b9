// New, open, save and close: the document's side of the job file's life.
#include "document/CTDoc.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "document/guide/Guide.h"

#include <unistd.h>

#include <exception>
#include <functional>
#include <new>
#include <initializer_list>
#include <utility>

#include "document/CTDocParts.h"
#include "document/JobWindowObserver.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionReports.h"
#include "document/files/BackupWrapper.h"
#include "document/files/FileLock.h"
#include "document/files/JobFileVersion.h"
#include "document/files/MemoryAllowed.h"
#include "document/measuring/BigEntry.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/dialogs/DBig.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MonitorDuration.h"
#include "platform/archive/CArchive.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "relationships/Relationship.h"
#include "reports/CalloutWrapper.h"

// If the base class refuses, nothing is set up. The windows are told about the preset views last,
// when CreatePresetViews has already run.
BOOL CTDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetUpNewJob();
    SetModifiedFlag(FALSE); // what a new job starts with is no change
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnPresetViewsChanged(); });
    return TRUE;
}

// Fills an emptied document with what a job starts with. The order counts: the default collection
// has to exist before the folders are synchronized with it and before the world frame is added.
void CTDoc::SetUpNewJob()
{
    m_strJobPassword.Empty();
    bool keepQuickReportPage = false;
    SetDefaults(keepQuickReportPage);
    m_pCollections->CreateDefaultCollection();
    m_pCollectionFolders->Synchronize();
    m_pCollectionFolders->InitRoot();
    m_pCollectionFolders->SetExpanded(true);
    LogFileEvent("New File (with %s)");
    m_strCurrentGroupName = "Main";
    BlobRef world;
    // The new frame becomes the working frame at once, so a new job never starts without one.
    ApplyWorkingFrame(AddNamedFrame(world, Transform(), "WORLD"));
    CreateDefaultWatchWindows();
    AddDefaultGridOptions();
    m_pScaleBars->m_types.Add(new ScaleBarType);
    m_hiddenPointBars.Add(new HiddenPointBar);
    CreatePresetViews();
    m_pUndoInstrument->Invalidate();
    NameClusterSessionJob();
    m_bQuickReportRestorePending = 1;
}

// The text passed in is both the key for the translation and a format with one "%s" for the
// program version. A new event text therefore needs exactly that one placeholder.
void CTDoc::LogFileEvent(const char* event)
{
    CString text;
    text.Format(BKWLang.Get(event), ProgramVersionText());
    char user[256] = {};
    char computer[256] = {};
    // Without a login name, as in a process with no terminal, neither the user nor the computer is
    // added and the entry holds only the event.
    if (getlogin_r(user, sizeof user) == 0 && user[0]) {
        text += BKWLang.Get("  User: ") + user;
        // One byte less than the buffer is offered, so the zero that the initializer put in the
        // last byte ends even a name that was cut off.
        if (gethostname(computer, sizeof computer - 1) == 0 && computer[0])
            text += BKWLang.Get("  Computer:") + computer;
    }
    AddLogEntry(text, LogEntry::eFileEvent);
}

// Works in three stages: read into the side document, swap the contents, then run the fix-ups on
// this document. Each failure returns before the swap. After the swap the local document holds the
// former contents and takes them with it when the function ends.
BOOL CTDoc::OnOpenDocument(LPCTSTR path)
{
    // The file is read into a document of its own, so that a file that cannot be read, a refused
    // password or a "No" to the newer-version question leaves the open job as it was.
    CTDoc loaded;
    // The side document must know that it belongs to an incoming job before it reads, as its own
    // methods test this flag too.
    loaded.m_bIncomingJob = m_bIncomingJob;
    loaded.m_bBulkOperation = 1;
    // Opening a FIFO waits for a writer, and a device may never end.
    if (platform::PathExists(path) && !platform::IsRegularFile(path)) {
        AfxMessageBox(CString("Unable to read \"") + path + "\".\nIt is not a job file: it is no regular file.",
                      MB_OK | MB_ICONERROR);
        return FALSE;
    }
    try {
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load, CArchive::kFileArchiveBuffer);
        ar.m_pDocument = &loaded;
        loaded.Serialize(ar);
        // What follows a job of a known format was not written with it: a file of zeros reads as
        // a short job of format 0, another kind of file may read as a job of garbage.
        if (loaded.GetLoadedVersion() <= kJobFileVersion && ar.BytesLeft() > 0) {
            CString message;
            message.Format("It is not a job file, or it is damaged: %llu bytes follow the end of the job.",
                           static_cast<unsigned long long>(ar.BytesLeft()));
            // Caught by the CException branch below, which puts the path before this text, so the
            // operator sees one message.
            throw CArchiveException(CArchiveException::genericException, message);
        }
        // The handlers below run from the special to the general. CUserException has to come
        // first, or the operator would be told a second time about something the reader has
        // already reported.
        ar.Close();
    } catch (const CUserException&) {
        return FALSE; // the reader has told the operator why
    } catch (const CException& e) {
        AfxMessageBox(CString("Unable to read \"") + path + "\".\n" + e.GetErrorMessage(), MB_OK | MB_ICONERROR);
        return FALSE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(CString("Unable to read \"") + path + "\".\n" + DescribeJobOutOfMemory(), MB_OK | MB_ICONERROR);
        return FALSE;
    } catch (const std::exception& e) {
        AfxMessageBox(CString("Unable to read \"") + path + "\".\n" + e.what(), MB_OK | MB_ICONERROR);
        return FALSE;
    } catch (...) {
        AfxMessageBox(CString("Unable to read \"") + path + "\".", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // Done while the record is still in the side document; the job password moves over in the swap
    // below.
    loaded.UpgradeStoredPasswordRecord(FileLock::FileOf(path));
    // Neither this flag nor the incoming flag is part of the swap, so it is set here on this
    // document. PrepareLoadedJob clears it again.
    m_bBulkOperation = 1;
    if (!IsIncomingJob()) {
        // These windows, bars and dialogs show the former contents and have to let go of them
        // before the swap. An incoming job has none of its own.
        RefreshAfterDelete(); // the job shown so far goes with the document read on the side
        CloseMeasurementWindows();
        CloseDialogTrackers();
    }
    SwapJobContents(loaded);
    SetModifiedFlag(FALSE); // as read; the fix-ups below mark what they change
    RemoveStaleSaveFile(path);
    m_pFileLock->Lock(path);
    SetPathName(path);
    MonitorDuration timing("OnOpenDocument");
    // The log is swapped along with the contents, so the entry lands in the log of the job just
    // opened. Written before the swap, it would vanish with the former one.
    LogFileEvent("File Opened (with %s)");
    PrepareLoadedJob();
    if (!IsIncomingJob()) {
        BeginClusterSession();
        JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnPresetViewsChanged(); });
    }
    return TRUE;
}

// Fix-ups for a job that has just been swapped in. Bulk operation stays on until they have changed
// the objects, and the messages about upgraded objects wait until it is off.
void CTDoc::PrepareLoadedJob()
{
    // Surfaces that could not be read go first, so that BuildSurfaceFeatureShapes below does not
    // meet them.
    DropUnreadableSurfaces();
    RecallInstruments();
    ConvertLegacyBSplines();
    const bool upgraded = RemoveObsoleteObjects();
    // Files with a version below 84 and measurements copies have their targets and measurements
    // matched up again. A file of version 84 or later that is no such copy is taken as it was
    // read.
    if (GetLoadedVersion() < 84 || m_bMeasurementsCopy)
        SyncTargetsAndMeasurements();
    // The references wait until the obsolete objects have been removed or replaced, so they are
    // resolved against the objects that remain.
    for (unsigned long c = 0; c < GetDatabase().GetSize(); ++c)
        GetDatabase().GetAt(c)->GetCallouts().ResolvePendingReferences();
    // The flag came over from the file in the swap and counts for this one opening. If it stayed
    // set, RefreshAfterDelete and DeleteContents would go on skipping the reset of the guide.
    m_bMeasurementsCopy = 0;
    // The result is the number of shapes that failed, so zero skips the warning. A failure is
    // reported but does not stop the opening.
    if (const int failures = BuildSurfaceFeatureShapes()) {
        CString text;
        text.Format("%s (%d instances)", BKWLang.Get("WARNING - Unable to initialize Analysis Shape").GetString(),
                    failures);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    m_bBulkOperation = 0;
    if (upgraded) {
        CString message;
        message.Format("%s\n%s\n%s", BKWLang.Get("Object Upgrade!").GetString(),
                       BKWLang.Get("This file contained some obsolete objects.").GetString(),
                       BKWLang.Get("These objects were either replaced with current entities or removed- Please save "
                                   "this file!")
                           .GetString());
        AfxMessageBox(message, MB_OK);
    }
    if (!IsIncomingJob()) {
        m_bQuickReportRestorePending = 1;
        m_pCallouts->OnDocumentOpened();
    }
    if (!m_bEmbeddedPlansUpgraded) {
        if (MarkSubroutinePlans())
            AfxMessageBox(BKWLang.Get("One or more embedded MPs are subroutines and have been upgraded in the VX "
                                      "TreeBar.") +
                              "\n" + BKWLang.Get("Please save this file to retain these changes."),
                          MB_OK);
        // Set even when no plan had to be marked, so the check is not repeated for this job.
        m_bEmbeddedPlansUpgraded = 1;
    }
}

// A save that was killed halfway leaves its temporary file. A save in progress holds its own, and
// a job that another program holds is left alone.
void CTDoc::RemoveStaleSaveFile(const CString& path)
{
    const CString file = FileLock::FileOf(path); // saves write beside the file a link names
    if (FileLock::IsLockedElsewhere(file))
        return;
    // Each leftover is judged by itself: one that is held, is no regular file or cannot be removed
    // does not keep the others from being cleared. A failed removal does not disturb the opening
    // either.
    for (const CString& temporary : platform::SaveTemporary::FindAll(file)) {
        if (!platform::IsRegularFile(temporary) || FileLock::IsLockedElsewhere(temporary))
            continue;
        try {
            CFile::Remove(temporary);
        } catch (const CFileException&) {
            // the next start tries again
        }
    }
}

// A job another program holds is not written: whether it is held is asked at each save, of the
// file a link names, which is the file written. The job's own lock is held through the save and
// passes to the new file as it takes the job's place.
BOOL CTDoc::OnSaveDocument(LPCTSTR path)
{
    if (!CheckRight(SecurityRight::SaveJobs))
        return FALSE;
    UpdateAllViews(nullptr, ViewHint::EndSelectionMode);
    // The program's current transform settings are put into the job just before it is written.
    // Without program services the job keeps the values it has.
    if (const ProgramServices* program = ProgramServices::Get()) {
        m_nJobTransformCoordinates = program->GetTransformCoordinates();
        m_nJobTransformRotation = program->GetTransformRotation();
    }
    // If the path is a link "a.dov" to "b.dov", the locks and the writing concern "b.dov", while
    // the log and the document's path go on using "a.dov".
    const CString target = FileLock::FileOf(path);
    // Programs that only read the job hold it too: they keep none of its holder's saves from it.
    const auto refuseIfHeldElsewhere = [&] {
        // A lock that this document holds as holder is no obstacle, which is the usual case when
        // an open job is saved again. The lock held elsewhere matters only when it is not our own.
        if (m_pFileLock->HoldsAsHolder(target) || !FileLock::IsLockedElsewhere(target))
            return;
        const CString holder = FileLock::HolderOf(target);
        throw CFileException(CFileException::sharingViolation,
                             holder.IsEmpty() ? CString("The file is open in another program.")
                                              : "The file is open in another program: " + holder + " holds it.",
                             target);
    };
    // A copy leaves the job's path and lock where they are.
    const bool copy = m_bSavingCopy;
    // Stays empty for a copy, so no lock is handed over. The lambda refers to the local target, so
    // it must not be kept beyond this call.
    std::function<void(int)> takeLock;
    if (!copy)
        takeLock = [&](int heldFile) { m_pFileLock->Adopt(heldFile, target); };
    CString logText;
    CString why;
    // On failure the path and the modified state are not touched here; the reason comes back in
    // the last argument and goes into the log.
    if (!WriteDocumentFile(target, refuseIfHeldElsewhere, takeLock, &why)) {
        logText.Format("%s %s", BKWLang.Get("FAILED Document Save to"), path);
        // The entry keeps the reason the save was told.
        CStringArray lines;
        lines.Add(why);
        AddLogEntryWithLines(logText, lines, LogEntry::eFileEvent);
        return FALSE;
    }
    logText.Format("%s %s", BKWLang.Get("Document Saved to"), path);
    // Added after the writing, so the file just saved does not contain the entry about its own
    // save; the next save will.
    AddLogEntry(logText, LogEntry::eFileEvent);
    if (!copy)
        SetPathName(path);
    return TRUE;
}

// Only chooses the name. The rights check, the lock test, the logging and the change of the
// document's path are all left to OnSaveDocument. A cancelled dialog changes nothing.
void CTDoc::OnFileSaveAs()
{
    platform::FileDialogRequest request;
    request.open = false;
    request.title = BKWLang.Get("Save as...");
    request.defaultExt = "dov";
    request.filters = {{"Veltrane File (*.dov)", "*.dov"}, {"All Files (*.*)", "*.*"}};
    if (!GetPathName().IsEmpty())
        request.fileName = GetPathName();
    if (!platform::UiHost::Get().ChooseFile(request) || request.paths.empty())
        return;
    OnSaveDocument(request.paths.front());
}

// The declined pointer may be null. It lets the caller tell a "No" to the overwrite question from
// a failed save, as both return false.
bool CTDoc::SaveAsTemplate(const CString& path, bool* declined)
{
    if (declined)
        *declined = false;
    CString logText;
    // The quote opened at the end of the translated text is closed by the one in the format. The
    // entry is made before the question is asked, so a declined attempt is logged too.
    logText.Format("%s%s'", BKWLang.Get("Saving Job Template '"), path);
    AddLogEntry(logText, LogEntry::eOperation);
    // The path is noted because a template must not become the job's own file: it is put back
    // after the save, whether that worked or not.
    CString remembered = GetPathName();
    // What is no regular file is neither asked about nor made writable or read-only.
    if (const CString reason = platform::ReplacingFile::NoRegularFile(path); !reason.IsEmpty()) {
        AfxMessageBox(CString("Unable to write \"") + path + "\".\n" + path + ": " + reason, MB_OK | MB_ICONERROR);
        return false;
    }
    if (platform::FileExists(path)) {
        CString question;
        question.Format("%s %s?", BKWLang.Get("Are you sure you wish to overwrite"), path);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            if (declined)
                *declined = true;
            return false;
        }
        // An earlier template was left read-only by this method, so the mark has to come off
        // before the file can be replaced.
        platform::SetReadOnly(path, false);
    }
    // The base class is called directly, which passes by the lock handover and the copying of
    // transform settings done in this class's OnSaveDocument.
    bool saved = CDocument::OnSaveDocument(path) != FALSE;
    // Also done after a failed save: if the earlier template is still there, it gets back the
    // protection that was taken off above.
    if (platform::FileExists(path))
        platform::SetReadOnly(path, true);
    if (!remembered.IsEmpty())
        SetPathName(remembered);
    return saved;
}

bool CTDoc::IsFileLocked() const { return m_pFileLock->IsLocked(); }

// Called both by OnOpenDocument, before the swap, and by DeleteContents. The program services may
// be absent, so each use of them is guarded.
void CTDoc::RefreshAfterDelete()
{
    // Only the job the program shows has bars and restore points of its own; a document read on
    // the side (an open in progress, a measurements copy) lets go of nothing.
    if (GetCurrentDoc() != this)
        return;
    // A measurements copy replaces the contents while the guide is in use, so the guide keeps its
    // state.
    if (m_pGuide && !m_bMeasurementsCopy)
        m_pGuide->Reset();
    ProgramServices* program = ProgramServices::Get();
    if (program)
        program->DeleteIdleCurrentPlan();
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnJobContentsDeleted(); });
    if (program)
        program->GetBackups().ClearRestorePoints();
}

// The result is the number of collection entries, empty ones included, and not the number of
// annotations deleted.
int CTDoc::DeleteAllAnnotations()
{
    // A job whose reading failed may hold empty collection entries.
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c)
        if (Collection* collection = m_pCollections->GetAt(c))
            collection->GetAnnotations().DeleteAll();
    return int(m_pCollections->GetSize());
}

// The windows are told when the base class has finished closing. Nothing after the base call uses
// a member of this document.
void CTDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnJobClosed(); });
}

// Empties the document in the order of dependence: first what shows or edits the contents, then
// what refers to objects, then the collections themselves. New content that points into a
// collection has to be released before the collections are deleted.
void CTDoc::DeleteContents()
{
    // The editors refer to the job's annotations, which go below.
    if (m_pGDTEditorMgr)
        m_pGDTEditorMgr->CloseAllEditors();
    if (!IsIncomingJob())
        RefreshAfterDelete();
    // Held until all lists are empty, so that code taking the same lock never sees a half-emptied
    // job. An early return added in between would have to unlock it.
    m_processLock.Lock();
    // An open move or copy dialog would go on to move objects of the next job.
    for (DTransCopyObjectsHandler* tracker :
         std::initializer_list<DTransCopyObjectsHandler*>{m_pMoveHandler.get(), m_pCopyHandler.get()})
        if (tracker)
            tracker->CloseDialog();
    CloseMeasurementWindows();
    // The cluster dialog works on this job.
    if (m_pClusterDialog)
        m_pClusterDialog->DestroyWindow();
    // Cleared at once, so that no later step reaches the destroyed dialog through this pointer.
    m_pClusterDialog = nullptr;
    CloseDialogTrackers();
    m_pCallouts->SetCalloutViewActive(false);
    // The lock is given up before the path is emptied, and from here on other programs may hold
    // the file.
    m_pFileLock->Unlock();
    m_strPathName.Empty();
    m_pJobLog->Clear();
    m_pMeasWizards->DeleteAll();
    // Reaches the annotations through the collections, so it has to run before the collections are
    // deleted further down.
    DeleteAllAnnotations();
    m_quickReportItems.DeleteAll();
    m_pJobReports->DeleteAll();
    m_nQuickReportPage = -1;
    m_pUndoInstrument->Invalidate();
    // The remembered targets belong to measurements in the collections, so they are let go first.
    m_pLastMeasuredTarget.reset();
    m_pPreviousMeasuredTarget.reset();
    m_pCollections->DeleteAll();
    m_quickReportRelationships.clear();
    m_pCollectionFolders->DeleteAll();
    m_hiddenPointBars.DeleteAll();
    m_gridOptions.DeleteAll();
    m_textBoxes.DeleteAll();
    m_fitReportItems.DeleteAll();
    m_readoutBuffer.DeleteAll();
    m_presetViews.RemoveAll();
    m_watchConfigurations.DeleteAll();
    m_pScaleBars->RemoveAll();
    m_strJobPassword.Empty();
    m_processLock.Unlock();
    // An empty job numbers its faces from 1 again. A job read from a file brings its own counter
    // in the swap, and MergeJob continues from whatever stands here.
    m_nNextFaceId = 1;
    if (m_pGuide && !m_bMeasurementsCopy && !IsIncomingJob())
        m_pGuide->Reset();
}

// Exchanges what belongs to the job and leaves what belongs to the document object: the path, the
// file lock, and the incoming and bulk flags. A new job setting needs its line here, or opening a
// file would leave the former job's value in place.
void CTDoc::SwapJobContents(CTDoc& other)
{
    using std::swap;
    swap(m_strJobPassword, other.m_strJobPassword);
    swap(m_nQuickReportPage, other.m_nQuickReportPage);
    swap(m_pCloudDisplayProps, other.m_pCloudDisplayProps);
    swap(m_pCloudThinner, other.m_pCloudThinner);
    swap(m_bEmbeddedPlanOption, other.m_bEmbeddedPlanOption);
    swap(m_bDrawSilhouettes, other.m_bDrawSilhouettes);
    swap(m_bFitImmediately, other.m_bFitImmediately);
    swap(m_pFitProfiles, other.m_pFitProfiles);
    swap(m_pHomeView, other.m_pHomeView);
    swap(m_nJobOption65, other.m_nJobOption65);
    swap(m_wFileReserved, other.m_wFileReserved);
    swap(m_strFileReservedA, other.m_strFileReservedA);
    swap(m_strFileReservedB, other.m_strFileReservedB);
    swap(m_strFileProgramVersion, other.m_strFileProgramVersion);
    swap(m_userInteractionMode, other.m_userInteractionMode);
    swap(m_pTessOptions, other.m_pTessOptions);
    swap(m_pColorObOpt, other.m_pColorObOpt);
    swap(m_nJobOption40, other.m_nJobOption40);
    swap(m_pVectorGroupDisplayOpt, other.m_pVectorGroupDisplayOpt);
    swap(m_pSurfProjOpts, other.m_pSurfProjOpts);
    // Copied one way, unlike the swaps around it: the other document keeps its names as well.
    m_objectSourceNames.Copy(other.m_objectSourceNames);
    swap(m_bMoveObjectsWithInstrument, other.m_bMoveObjectsWithInstrument);
    swap(m_nDecimalPlaces, other.m_nDecimalPlaces);
    swap(m_nViewAnimationSteps, other.m_nViewAnimationSteps);
    swap(m_nJobTransformCoordinates, other.m_nJobTransformCoordinates);
    swap(m_nJobTransformRotation, other.m_nJobTransformRotation);
    swap(m_optimizationParameters, other.m_optimizationParameters);
    swap(m_dUncertaintyTolerance, other.m_dUncertaintyTolerance);
    swap(m_nPointDisplayLimit, other.m_nPointDisplayLimit);
    swap(m_bMonochromeHtmlReports, other.m_bMonochromeHtmlReports);
    swap(m_bDimSurfaceBackSides, other.m_bDimSurfaceBackSides);
    swap(m_nBigWindowCacheSize, other.m_nBigWindowCacheSize);
    swap(m_bDistanceFromReference, other.m_bDistanceFromReference);
    swap(m_strReferenceGroupName, other.m_strReferenceGroupName);
    swap(m_strReferenceTargetName, other.m_strReferenceTargetName);
    swap(m_nSensitivitySamples, other.m_nSensitivitySamples);
    swap(m_nConfidenceIndex, other.m_nConfidenceIndex);
    swap(m_dUncertaintyFieldScale, other.m_dUncertaintyFieldScale);
    swap(m_dCloudRadiusRatio, other.m_dCloudRadiusRatio);
    swap(m_bDrawUncertaintyLines, other.m_bDrawUncertaintyLines);
    swap(m_bApplyGaussian, other.m_bApplyGaussian);
    swap(m_dAngularPointingTolerance, other.m_dAngularPointingTolerance);
    swap(m_bIgnoreDistanceMeasurements, other.m_bIgnoreDistanceMeasurements);
    swap(m_pToleranceColorZones, other.m_pToleranceColorZones);
    swap(m_pCTESettings, other.m_pCTESettings);
    swap(m_strWorkingFrameName, other.m_strWorkingFrameName);
    swap(m_nJobOptionWord, other.m_nJobOptionWord);
    swap(m_dJobOption19, other.m_dJobOption19);
    swap(m_frameAxisLengths, other.m_frameAxisLengths);
    swap(m_pWorkingColor, other.m_pWorkingColor);
    swap(m_strCurrentGroupName, other.m_strCurrentGroupName);
    swap(m_pShotGraphics, other.m_pShotGraphics);
    swap(m_bTemperatureCelsius, other.m_bTemperatureCelsius);
    swap(m_bViewRelativeToWorkingFrame, other.m_bViewRelativeToWorkingFrame);
    swap(m_bPointLabelFlag, other.m_bPointLabelFlag);
    swap(m_bShowInstrumentShots, other.m_bShowInstrumentShots);
    swap(m_bShowUncertaintyFields, other.m_bShowUncertaintyFields);
    swap(m_nJobOption12, other.m_nJobOption12);
    swap(m_labelFont, other.m_labelFont);
    swap(m_labelFontColor, other.m_labelFontColor);
    swap(m_nWatchPrecision, other.m_nWatchPrecision);
    swap(m_dJobOption32, other.m_dJobOption32);
    swap(m_nJobOption32A, other.m_nJobOption32A);
    swap(m_bWriteCADImportLog, other.m_bWriteCADImportLog);
    swap(m_nJobOptions20, other.m_nJobOptions20);
    swap(m_bRemoveLegacyProps, other.m_bRemoveLegacyProps);
    swap(m_inspAutoFilterSettings, other.m_inspAutoFilterSettings);
    // The counter has to travel with the surfaces it numbered, or new faces could repeat ids
    // already in the loaded job.
    swap(m_nNextFaceId, other.m_nNextFaceId);
    swap(m_bEmbeddedPlansUpgraded, other.m_bEmbeddedPlansUpgraded);
    // PrepareLoadedJob runs on this document after the swap and decides by this version which
    // fix-ups are needed.
    swap(m_nLoadedVersion, other.m_nLoadedVersion);
    swap(m_bMeasurementsCopy, other.m_bMeasurementsCopy);
    swap(m_nUnits, other.m_nUnits);
    swap(m_pendingFeatureUpdates, other.m_pendingFeatureUpdates);
    swap(m_bShowInstruments, other.m_bShowInstruments);
    swap(m_bShowObjectLabels, other.m_bShowObjectLabels);
    swap(m_bShowPointLabels, other.m_bShowPointLabels);
    swap(m_bUseFullNames, other.m_bUseFullNames);
    swap(m_dTargetIconRadius, other.m_dTargetIconRadius);
    swap(m_bFixTargetSize, other.m_bFixTargetSize);
    swap(m_nTargetSizePixels, other.m_nTargetSizePixels);
    swap(m_dLineArrowSizeFactor, other.m_dLineArrowSizeFactor);
    swap(m_bFrontOfSphereRotation, other.m_bFrontOfSphereRotation);
    swap(m_lights, other.m_lights);
    swap(m_pUserDefaults, other.m_pUserDefaults);
    swap(m_nPriorMeasurementMode, other.m_nPriorMeasurementMode);
    swap(m_pJobLog, other.m_pJobLog);
    swap(m_pWorkingFrameRef, other.m_pWorkingFrameRef);
    swap(m_bShowPoints, other.m_bShowPoints);
    swap(m_pCollections, other.m_pCollections);
    swap(m_pCollectionFolders, other.m_pCollectionFolders);
    swap(m_pCallouts, other.m_pCallouts);
    swap(m_pLayerManager, other.m_pLayerManager);

    // Lists and records that know their document move element by element.
    auto moveList = [](auto& to, auto& from) {
        to.DeleteAll();
        for (unsigned long i = 0; i < from.GetSize(); ++i)
            to.Add(from.GetAt(i));
        from.RemoveAll();
    };
    moveList(m_quickReportItems, other.m_quickReportItems);
    moveList(m_geomRelTypes, other.m_geomRelTypes);
    // The views are copied, so the other document keeps its own until it goes.
    m_presetViews.CopyFrom(other.m_presetViews);
    moveList(m_watchConfigurations, other.m_watchConfigurations);
    moveList(m_hiddenPointBars, other.m_hiddenPointBars);
    moveList(m_fitReportItems, other.m_fitReportItems);
    moveList(m_textBoxes, other.m_textBoxes);
    moveList(m_gridOptions, other.m_gridOptions);
    moveList(m_pScaleBars->m_bars, other.m_pScaleBars->m_bars);
    moveList(m_pScaleBars->m_types, other.m_pScaleBars->m_types);
    // The module itself stays with its document and only its data moves, by writing it to memory
    // and reading it back. Any field its Serialize leaves out does not come across.
    CMemFile strakel;
    {
        CArchive out(&strakel, CArchive::store);
        other.m_pStrakelModule->Serialize(out);
        // Closing writes out what the archive still buffers, so the memory file is complete before
        // it is read.
        out.Close();
    }
    // After the writing the position stands at the end; reading from there would find nothing.
    strakel.SeekToBegin();
    CArchive in(&strakel, CArchive::load);
    m_pStrakelModule->Serialize(in);

    // The swapped collections and folders still name the document they came from. Left so, they
    // would refer to the side document, which ends with OnOpenDocument.
    m_pCollections->SetDocument(this);
    m_pCollectionFolders->SetDocument(this);
    // The selection is not swapped, so it still points at the former database and has to be given
    // the one this document owns now.
    m_pSelection->SetDatabase(m_pCollections.get());
    // The other document needs the same care: it lives on for a while with the former contents,
    // and clearing them must not reach into this document.
    other.m_pCollections->SetDocument(&other);
    other.m_pCollectionFolders->SetDocument(&other);
    other.m_pSelection->SetDatabase(other.m_pCollections.get());
}
