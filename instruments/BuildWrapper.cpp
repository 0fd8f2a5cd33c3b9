/*
 * Leads an operator through measuring a nominal group point by point with one instrument.
 * MeasureCurrentRow sends the request for the grid's current row; the reply arrives at
 * OnTargetMeasured or OnMeasurementFailed, which update the row, select the next one and, with
 * m_bAutoContinue set, request it. RelocateInstrument can fit the measured anchors to their
 * nominals and move the instrument. Instrument and groups are looked up again from stored
 * references and names at each use. m_pDialog is shared state that can become null whenever
 * waiting messages are processed.
 */
#include "instruments/BuildWrapper.h"

#include "document/CTDoc.h"
#include "document/database/ArrayIndex.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/DBestFitPoints.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/BuildPointGrid.h"
#include "instruments/dialogs/DBuild.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/archive/CArchive.h"
#include "platform/core/DebugTrace.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>

// Run-time type information only: an archive cannot create this class by itself, so Serialize runs
// on an object that already has its document.
IMPLEMENT_DYNAMIC(BuildWrapper, CObject)

namespace
{
const char* const kNoDataGroup = "The actuals measurement group does not exist yet!";
} // namespace

void BuildWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

Instrument* BuildWrapper::GetInstrument() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidInstrumentRef(m_instrument) ? database.GetInstrument(m_instrument) : nullptr;
}

Container* BuildWrapper::GetNominalGroup() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(m_nominalGroup) ? database.GetTargetGroup(m_nominalGroup) : nullptr;
}

Collection* BuildWrapper::GetDataCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    if (m_strDataCollection.IsEmpty())
        return database.GetActiveCollection();
    // A named collection that does not exist yet is created by this lookup, so FindDataGroup can
    // add one as well.
    return database.GetCollection(database.FindOrCreateCollection(m_strDataCollection));
}

Container* BuildWrapper::FindDataGroup() const
{
    Collection* collection = GetDataCollection();
    BlobIndex found;
    if (!collection || !collection->GetBlobs().FindGroup(m_strDataGroup, found))
        return nullptr;
    return dynamic_cast<Container*>(collection->GetBlobs().GetAt(found));
}

bool BuildWrapper::IsDialogVisible() const
{
    // A minimised window counts as not visible: OnTargetMeasured and OnMeasurementFailed then do
    // nothing and GetRowInfo returns -1.
    return m_pDialog && m_pDialog->GetSafeHwnd() && !m_pDialog->IsIconic();
}

void BuildWrapper::ShowDialog()
{
    if (m_pDialog) {
        m_pDialog->BringWindowToTop();
        return;
    }
    auto* dialog = new DBuild(*this);
    dialog->m_strDataGroup = m_strDataGroup;
    // Kept so that OnDialogCancel can put the instrument back. It is taken once per opening, so
    // several relocations are undone in one step.
    if (Instrument* instrument = GetInstrument())
        m_savedPlacement = instrument->GetPlacement();
    m_bRelocated = 0;
    // Set before the window is created, so calls back into this class during creation already find
    // the dialog; a failed creation clears it again.
    m_pDialog = dialog;
    if (!DlgFontCode::PreModelessWithFont(dialog, DBuild::IDD)) {
        m_pDialog = nullptr;
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void BuildWrapper::MeasurePoint(const TargetRef& nominal)
{
    const CollectionArray& database = m_document.GetDatabase();
    const Target* point = database.IsValidTargetRef(nominal) ? database.GetTarget(nominal) : nullptr;
    if (!point) {
        // The nominal point is gone: the run ends there, the link is not to blame.
        if (m_pDialog)
            m_pDialog->EnableRunButtons(false);
        return;
    }
    if (platform::IsDebugTraceOn())
        std::fprintf(stderr, "\nBuildWrapper::MeasurePoint  %s::%s\n", m_strDataGroup.GetString(),
                     point->GetName().GetString());
    Instrument* instrument = GetInstrument();
    if (instrument && instrument->IsInterfaceConnected()) {
        const Collection* collection = GetDataCollection();
        instrument->SendMeasurementRequest(collection ? collection->GetName() : CString(), m_strDataGroup,
                                           point->GetName(), *point->GetPosition(), m_bMeasureManually != 0);
        return;
    }
    if (m_pDialog)
        m_pDialog->EnableRunButtons(false);
    AfxMessageBox(BKWLang.Get("No Instrument Connection Found!"));
}

int BuildWrapper::MeasureCurrentRow()
{
    // Rows of points start at 1; 0 and -1 (no dialog) request nothing.
    const int row = m_pDialog ? m_pDialog->GetCurrentRow() : -1;
    if (row > 0)
        MeasurePoint(TargetRef(m_nominalGroup, TargetIndex(m_pDialog->TargetIndexOfRow(row))));
    return 1;
}

int BuildWrapper::SelectNextRow()
{
    const int current = m_pDialog ? m_pDialog->GetCurrentRow() : -1;
    if (current < 0)
        return 0;
    const int next = m_bAnchorMode ? m_pDialog->NextAnchorRow(current) : m_pDialog->NextRowInPass(current);
    if (next > 0) {
        m_pDialog->SetCurrentRow(next, true);
        return 1;
    }
    // Nothing is left in this pass. The message box below processes messages, so the dialog may be
    // gone on return and callers test m_pDialog again.
    if (Instrument* instrument = GetInstrument())
        instrument->UpdateWatchWindows();
    AfxMessageBox(BKWLang.Get("Done"));
    return 0;
}

void BuildWrapper::HonourStop()
{
    // Anchor mode is cleared before the next row is chosen, so NextRowInPass picks it and not
    // NextAnchorRow.
    m_bAutoContinue = 0;
    m_bAnchorMode = 0;
    m_bStop = 0;
    SelectNextRow();
    if (m_pDialog)
        m_pDialog->EnableRunButtons(false);
}

void BuildWrapper::OnTargetMeasured(const TargetRef& point)
{
    if (!IsDialogVisible())
        return;
    const CollectionArray& database = m_document.GetDatabase();
    const Container* group = database.IsValidTargetRef(point) ? database.GetTargetGroup(point) : nullptr;
    const Target* target = group ? database.GetTarget(point) : nullptr;
    const Container* nominals = GetNominalGroup();
    TargetIndex nominal;
    // The target is looked up only when there is a group, so testing it first also guards
    // group->GetName().
    if (!target || !nominals || !StringHelper::NameCompare(group->GetName(), m_strDataGroup) ||
        !nominals->GetTargets().FindTarget(target->GetName(), nominal))
        return;
    const int row = m_pDialog->GetCurrentRow();
    // Only the point of the current row advances the run; a point of another name is ignored, even
    // if it has a nominal.
    if (row < 1 || !StringHelper::NameCompare(m_pDialog->GetGrid().GetValueRowCol(ROWCOL(row), DBuild::kColName),
                                              target->GetName()))
        return;
    // A click on "Stop" waiting in the queue is seen before the run goes on.
    ProcessWaitingMessages();
    if (!m_pDialog)
        return;
    if (m_bStop) {
        HonourStop();
        return;
    }
    Vector working;
    m_document.ToWorking(*target->GetPosition(), working);
    m_pDialog->OnPointMeasured(nominal.GetIndex(), working.x, working.y, working.z);
    // The selection comes first in the condition, so the grid moves on even when the run does not
    // continue by itself.
    if (SelectNextRow() && m_bAutoContinue) {
        m_pDialog->DelayBeforeNextMeasurement();
        if (m_pDialog)
            MeasureCurrentRow();
        return;
    }
    if (m_pDialog)
        m_pDialog->EnableRunButtons(false);
}

void BuildWrapper::OnMeasurementFailed()
{
    if (!IsDialogVisible())
        return;
    const int row = m_pDialog->GetCurrentRow();
    if (row > 0) {
        m_pDialog->SetStatus(row, m_pDialog->IsMarkFailedTargets() ? DBuild::kIgnored : DBuild::kNormal, true);
        m_pDialog->ClearRowValues(row);
    }
    // The current row is not advanced here, so the same point can be requested again.
    if (m_pDialog->IsHaltOnFailedTarget()) {
        AfxMessageBox(BKWLang.Get("Measurement Failed"));
        return;
    }
    ProcessWaitingMessages();
    if (!m_pDialog)
        return;
    if (m_bStop) {
        HonourStop();
        return;
    }
    if (SelectNextRow() && m_bAutoContinue) {
        MeasureCurrentRow();
        return;
    }
    if (m_pDialog)
        m_pDialog->EnableRunButtons(false);
}

int BuildWrapper::GetRowInfo(int index, int& status) const
{
    if (!IsDialogVisible())
        return -1;
    const int row = m_pDialog->RowOfTargetIndex(index);
    // Without a row for the index, status keeps the caller's value.
    if (row < 0)
        return -1;
    status = m_pDialog->GetStatus(row);
    return m_pDialog->GetMeasured(row);
}

int BuildWrapper::RelocateInstrument()
{
    Container* data = FindDataGroup();
    if (!data) {
        AfxMessageBox(BKWLang.Get(kNoDataGroup));
        return 0;
    }
    Container* nominals = GetNominalGroup();
    Instrument* instrument = GetInstrument();
    if (!nominals || !instrument)
        return 0;
    // Only the measured anchors take part in the fit; every point is marked again afterwards.
    ContainerTargetArray& points = nominals->GetTargets();
    auto markAll = [&points] {
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            points.GetAt(i)->SetAnchorMark(true);
    };
    int anchors = 0;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        int state = 0;
        // A point counts when its row is both measured and marked as anchor. With the window
        // minimised GetRowInfo gives -1 for each point and the count stays 0.
        const bool anchor = GetRowInfo(int(i), state) == 1 && state == DBuild::kAnchor;
        points.GetAt(i)->SetAnchorMark(anchor);
        anchors += anchor ? 1 : 0;
    }
    // Three points not on one line are the fewest that fix a position and orientation in space.
    if (anchors < 3) {
        AfxMessageBox(BKWLang.Get("Sorry. I cannot locate the instrument until\nyou measure at least 3 anchor points!"));
        return 0;
    }
    // From here on, each way out has to pass EndMove.
    data->BeginMove();
    DBestFitPoints fit(m_document);
    if (!m_document.PrepareBestFitPoints(fit, nominals, data, false)) {
        data->EndMove();
        return 0;
    }
    if (fit.DoModal() != IDOK) {
        data->EndMove();
        markAll();
        return 0;
    }
    m_document.ComputeBestFitPoints(fit, nominals, data);
    Transform motion;
    double scale = 1.0;
    fit.GetMotionInFrame(motion, scale, m_document.GetWorkingTransform().GetInverse());
    // Multiplying from the left applies the motion on top of the present placement. The data
    // points get the same motion below, so at scale 1 their position relative to the instrument is
    // unchanged.
    instrument->SetPlacement(motion * instrument->GetPlacement());
    instrument->UpdateModelPose();
    // The interface program aims with the placement it knows.
    instrument->SendBaseAndWorking();
    // The points measured so far follow the instrument.
    data->MoveScaledFromOriginal(motion, scale, Vector());
    data->EndMove();
    markAll();
    m_bRelocated = 1;
    // Comes after both the instrument and the points have moved, so the targets are recomputed
    // from the new state.
    for (unsigned long i = 0; i < data->GetTargets().GetSize(); ++i)
        m_document.RecomputeTarget(TargetRef(data->GetRef(), TargetIndex(int(i))));
    m_document.UpdateView();
    // The grid still shows the coordinates from before the move.
    RefreshGrid(true);
    return 1;
}

int BuildWrapper::RefreshGrid(bool quiet)
{
    if (!m_pDialog)
        return 0;
    m_pDialog->ClearPass();
    const Container* data = FindDataGroup();
    const Container* nominals = GetNominalGroup();
    if (!data || !nominals) {
        if (!quiet)
            AfxMessageBox(BKWLang.Get(kNoDataGroup));
        return 0;
    }
    for (unsigned long i = 0; i < data->GetTargets().GetSize(); ++i) {
        const Target& point = *data->GetTargets().GetAt(i);
        TargetIndex nominal;
        // A point without a nominal of the same name has no row to fill.
        if (!nominals->GetTargets().FindTarget(point.GetName(), nominal))
            continue;
        Vector working;
        m_document.ToWorking(*point.GetPosition(), working);
        // The same call as for a live measurement, so a refilled row is handled like a freshly
        // measured one.
        m_pDialog->OnPointMeasured(nominal.GetIndex(), working.x, working.y, working.z);
    }
    m_pDialog->RefreshRowLooks();
    return 1;
}

void BuildWrapper::OnDialogCancel()
{
    if (!m_bRelocated)
        return;
    if (AfxMessageBox(BKWLang.Get("The instrument was relocated during this process.\nDo you want to keep the "
                                  "instrument at its new position?"),
                      MB_YESNO) != IDNO)
        return;
    if (Instrument* instrument = GetInstrument()) {
        instrument->SetPlacement(m_savedPlacement);
        instrument->UpdateModelPose();
        // The interface program was sent the relocated placement, so it has to be told of the
        // restored one as well.
        instrument->SendBaseAndWorking();
        m_document.UpdateView();
    }
}
