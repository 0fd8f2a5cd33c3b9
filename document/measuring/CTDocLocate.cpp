// Locating instruments: by measuring nominals, frame to frame and by best fit of two groups; a batch of
// points handed to an instrument; and the undo of the last locate.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DBatchMeasure.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Accepts null as well as an outdated reference, so the commands below can pass on a pick directly
// and test only the result.
Instrument* InstrumentOf(const CollectionArray& database, const InstrumentRef* reference)
{
    return reference && database.IsValidInstrumentRef(*reference) ? database.GetInstrument(*reference) : nullptr;
}

// The same for point groups: a valid object that is not a group also gives nullptr.
Container* GroupOf(const CollectionArray& database, const BlobRef* reference)
{
    return reference && database.IsValidGroupRef(*reference) ? database.GetTargetGroup(*reference) : nullptr;
}

Blob* ObjectOf(const CollectionArray& database, const BlobRef* reference)
{
    return reference && database.IsValidBlobRef(*reference) ? database.GetBlob(*reference) : nullptr;
}

// Four commands are registered here, each run once its picks are complete.
const bool g_locateBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentLocateTransformToPartMeasureNominalPoints",
                              [](SelectionBodyCall& call) { call.doc.LocateInstrumentByNominals(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLocateTransformToPartFrameToFrame",
                              [](SelectionBodyCall& call) { call.doc.LocateInstrumentFrameToFrame(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLocateTransformToPartBestFit",
                              [](SelectionBodyCall& call) { call.doc.LocateInstrumentByBestFit(); });
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfPoints",
                              [](SelectionBodyCall& call) { call.doc.MeasureBatchOfPoints(); });
    return true;
}();
} // namespace

// One instrument is remembered, and each new locate replaces the one before, so undo reaches back
// a single locate.
void CTDoc::RecordLastLocated(const InstrumentRef& instrument)
{
    *m_pUndoInstrument = instrument;
}

// Pick 0 is the instrument and pick 1 the group of nominals. The picks are read after selection
// mode has ended, so ending it must leave them in place.
void CTDoc::LocateInstrumentByNominals()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    BlobRef* nominals = m_pSelection->GetSelectedBlobRef(1);
    Collection* active = database.GetActiveCollection();
    if (!active || !InstrumentOf(database, instrument) || !GroupOf(database, nominals))
        return;
    // The name is made unique within the active collection, which is why having no active
    // collection ends the command.
    const CString groupName = active->GetBlobs().MakeUniqueGroupName(BKWLang.Get("LocateInstMeas1"), FALSE);
    OpenLocateByNominals(*instrument, *nominals, groupName, 0.0, -1, 0, nullptr);
}

// Opens the locating window for one instrument. The instrument itself holds the pointer to its
// open window, so different instruments can be located side by side but the same one not twice.
bool CTDoc::OpenLocateByNominals(const InstrumentRef& instrumentRef, const BlobRef& nominals,
                                 const CString& groupName, double tolerance, int resultTag, int autoMeasure,
                                 const CollectionRef* collection)
{
    Instrument* instrument = InstrumentOf(GetDatabase(), &instrumentRef);
    if (!instrument || !GroupOf(GetDatabase(), &nominals))
        return false;
    if (DLocateInstMeasNominals* open = instrument->GetLocateDialog()) {
        AfxMessageBox(BKWLang.Get("This instrument is already being located!"));
        open->BringWindowToTop();
        return false;
    }
    // Modeless, so made on the heap. Its fields are filled before the window is created, and it is
    // deleted here only if creation fails.
    auto* dialog = new DLocateInstMeasNominals(*this, *instrument, nominals, collection);
    dialog->m_groupName = groupName;
    dialog->m_tolerance = tolerance;
    dialog->m_resultTag = resultTag;
    dialog->m_autoMeasure = autoMeasure;
    if (!DlgFontCode::PreModelessWithFont(dialog, DLocateInstMeasNominals::IDD)) {
        delete dialog;
        return false;
    }
    // Set only after the window exists, so the instrument is never left with a pointer to the
    // deleted dialog.
    instrument->SetLocateDialog(dialog);
    dialog->ShowWindow(SW_SHOW);
    return true;
}

// Pick 1 is the source and pick 2 the destination. Any valid object will do for either, since only
// its transform is read.
void CTDoc::LocateInstrumentFrameToFrame()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    BlobRef* source = m_pSelection->GetSelectedBlobRef(1);
    BlobRef* destination = m_pSelection->GetSelectedBlobRef(2);
    Instrument* located = InstrumentOf(database, instrument);
    Blob* from = ObjectOf(database, source);
    Blob* to = ObjectOf(database, destination);
    if (located && from && to)
        MoveInstrumentFrameToFrame(*located, *from, *to);
}

// Moves the instrument by the motion that carries the source onto the destination, and leaves it
// ready to be undone.
bool CTDoc::MoveInstrumentFrameToFrame(Instrument& instrument, const Blob& source, const Blob& destination)
{
    Transform from, to;
    source.CopyTransformTo(from);
    destination.CopyTransformTo(to);
    // UndoLastLocate needs both of these: the recorded reference to find the instrument, and
    // BeginMove to give CancelMove something to return to. They must come before the move.
    RecordLastLocated(instrument.GetRef());
    instrument.BeginMove();
    // The inverse takes the source back to the origin and the destination's transform takes it out
    // again. With no rotation, a source at x = 100 and a destination at x = 250 move the
    // instrument by +150.
    instrument.ApplyMove(to * from.GetInverse());
    instrument.GetLog().AddEntry(BKWLang.Get("Instrument Located using Frame 2 Frame"), LogEntry::eHistory);
    UpdateTreeAndView();
    return true;
}

// Gives the transform as seen from the frame. With an unrotated frame at x = 100, a world position
// of x = 130 becomes 30. If the reference is not a Frame the result is false and inFrame is not
// written.
bool CTDoc::ExpressTransformInFrame(const Transform& world, Transform& inFrame, const BlobRef& frame) const
{
    const Blob* object = GetDatabase().GetBlob(frame);
    if (!object || !object->IsKindOf(RUNTIME_CLASS(Frame)))
        return false;
    Transform framePlacement;
    object->CopyTransformTo(framePlacement);
    inFrame = framePlacement.GetInverse() * world;
    return true;
}

// Pick 1 holds the nominals and pick 2 the actual points. The fit is done in the dialog, and its
// motion and scale are then applied to the instrument.
void CTDoc::LocateInstrumentByBestFit()
{
    EndSelectionMode();
    UpdateTree();
    // Comes before the picks are checked and the dialog is shown, so the save happens even if the
    // user then cancels.
    AutoSaveBeforeAction();
    CollectionArray& database = GetDatabase();
    InstrumentRef* instrumentRef = m_pSelection->GetSelectedInstrumentRef(0);
    BlobRef* nominalPick = m_pSelection->GetSelectedBlobRef(1);
    BlobRef* actualPick = m_pSelection->GetSelectedBlobRef(2);
    Instrument* instrument = InstrumentOf(database, instrumentRef);
    Container* nominals = GroupOf(database, nominalPick);
    Container* actuals = GroupOf(database, actualPick);
    if (!instrument || !nominals || !actuals)
        return;

    DBestFitPoints dialog(*this);
    // The dialog is shown only if the pairs could be built; leaving here changes neither the
    // instrument nor the stored fit.
    if (!BuildBestFitPairs(dialog, nominals, actuals, true) || dialog.DoModal() != IDOK)
        return;
    StoreBestFitNominalsAndWeights(dialog, nominals, actuals);
    // This is a reference, so the lines below fill in the document's own record of the fit, which
    // then supplies the values for the move.
    BestFitOperationWrapper& record = GetBestFitOperation();
    dialog.GetMotionInFrame(record.m_transform, record.m_scale, m_workingTransformInverse);
    record.m_description = dialog.m_scaleText;

    RecordLastLocated(instrument->GetRef());
    instrument->BeginMove();
    // Scales build up by multiplication: a factor of 1.001 followed by a fit of 1.002 gives
    // 1.003002. BeginMove has already run by this point, ahead of both the scale and the placement
    // change.
    instrument->SetScaleFactor(instrument->GetScaleFactor() * record.m_scale);
    if (!record.m_description.IsEmpty())
        instrument->GetLog().AddEntry(record.m_description, LogEntry::eDataChange);
    instrument->ApplyMoveScaled(record.m_transform, record.m_scale, Vector());
    CStringArray report;
    dialog.BuildReportLines(report);
    instrument->GetLog().AddEntry(report, LogEntry::eHistory);
    UpdateTreeAndView();
}

// Needs one instrument and at least one picked point; otherwise it ends without a message.
void CTDoc::MeasureBatchOfPoints()
{
    EndSelectionMode();
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    InstrumentRef* instrumentRef = m_pSelection->GetSelectedInstrumentRef(0);
    Instrument* instrument = InstrumentOf(GetDatabase(), instrumentRef);
    if (points.GetSize() == 0 || !instrument)
        return;
    DBatchMeasure dialog;
    dialog.m_header.Format("%d %s", int(points.GetSize()), BKWLang.Get("Points Selected for Batch").GetString());
    // Half an inch and twelve inches expressed in job units: 12.7 and 304.8 in millimetres. They
    // are starting values, and what the dialog holds on OK is what gets used.
    dialog.m_driveTolerance = 0.5 * InchesToUnitsFactor();
    dialog.m_rampStartZone = 12.0 * InchesToUnitsFactor();
    DlgFontCode::PreModalWithFont(&dialog, DBatchMeasure::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    instrument->MeasureBatch(points, dialog.m_groupSuffix, dialog.m_targetSuffix, dialog.m_driveTolerance,
                             dialog.m_rampStartZone);
}

// Returns the last located instrument to where it stood before. If it is no longer in the job, the
// user gets the same message as when nothing was located.
void CTDoc::UndoLastLocate()
{
    Instrument* instrument = InstrumentOf(GetDatabase(), m_pUndoInstrument.get());
    if (!instrument) {
        AfxMessageBox(BKWLang.Get("No Instrument Locations Available to UNDO."), MB_OK);
        return;
    }
    instrument->CancelMove();
    UpdateTreeAndView();
    // Clearing the reference prevents a second undo of the same locate and greys the command
    // through OnUpdateUndoLastLocate.
    m_pUndoInstrument->Invalidate();
}

void CTDoc::OnUpdateUndoLastLocate(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_pUndoInstrument->IsValid());
}
