/*
 * Moves a set of objects live so that nominal points fit what several instruments currently
 * measure. Each cycle asks the instruments for a reading, waits in OnLiveReading until every entry
 * has answered, fits the nominals to the readings, moves the objects by the result and arms a
 * timer for the next cycle. A set with an invalid reading stops the cycle and, if the user agrees,
 * leads through a fresh set of readings into a recovery attempt. The entries and the flags for
 * query, pending recovery and running recovery carry the state between these calls. The move begun
 * at opening ends when the user keeps or restores the positions.
 */
#include "instruments/modes/DSlaveObjsToMultInstUpdates.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/TextExchange.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/packets/VXIPBeamRecovery.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"

#include <algorithm>
#include <cmath>

namespace
{
// Neither of the two closing buttons is the default: that role goes to a disabled button, which
// OnInitDialog also hides.
const platform::DialogRegistration multiInstrumentDialog([] {
    return platform::DialogTemplate(DSlaveObjsToMultInstUpdates::IDD, "Transform Using Multiple Instrument Updates",
                                    CRect(0, 0, 320, 220))
        .ListView(IDC_MULTI_INSTRUMENT_LIST, 0x1 /* report */, CRect(7, 7, 310, 150))
        .Button(IDC_MULTI_INSTRUMENT_SETTINGS, "Settings")
        .Check(IDC_MULTI_INSTRUMENT_QUERY, "Query Instruments")
        .Button(IDOK, "Cancel: Leave Objects in Current Position")
        .Button(IDCANCEL, "Cancel: Restore Original Position")
        .DefButton(IDC_MULTI_INSTRUMENT_HIDDEN_DEFAULT, "", WS_DISABLED);
});

const platform::DialogRegistration multiInstrumentSettingsDialog([] {
    return platform::DialogTemplate(DSlaveObjsToMultInstUpdatesSettings::IDD, "Settings", CRect(0, 0, 220, 110))
        .Static(-1, "Point Best-Fit Error Tolerance")
        .Edit(IDC_MULTI_INSTRUMENT_FIT_TOLERANCE)
        .Static(-1, "Time Lapse Tolerance (sec.)")
        .Edit(IDC_MULTI_INSTRUMENT_LAPSE_TOLERANCE)
        .Static(-1, "Delay after update (sec.)")
        .Edit(IDC_MULTI_INSTRUMENT_DELAY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// OnShowWindow and OnDestroy must use the same section, key and kind, or the saved window
// rectangle would not be found again.
constexpr const char* kWindowsSection = "windows";
constexpr const char* kPlacementKey = "Jolvik";
constexpr int kPlacementKind = 9;
// The fit error that the colouring allows by default (inches).
constexpr double kFitErrorToleranceInches = 0.05;

// These values are both the insertion order in OnInitDialog and the column indices used for cell
// texts and colours, so they have to change together.
enum Column { kInstrumentColumn = 0, kFitErrorColumn = 1, kTimeLapseColumn = 2 };
} // namespace

void DSlaveObjsToMultInstUpdatesSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_MULTI_INSTRUMENT_FIT_TOLERANCE, m_fitErrorTolerance);
    DDX_TextDouble(dx, IDC_MULTI_INSTRUMENT_LAPSE_TOLERANCE, m_timeLapseTolerance);
    DDX_TextDouble(dx, IDC_MULTI_INSTRUMENT_DELAY, m_delayAfterUpdate);
}

BOOL DSlaveObjsToMultInstUpdatesSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// The base class fills in the defaults first, so GetCellColour only has to overwrite the
// background of cells out of tolerance. FillList inserts rows in entry order, which lets the row
// number serve as the entry index.
int DSlaveObjsToMultInstUpdates::EntryList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text,
                                                                    COLORREF& background, CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    m_dialog.GetCellColour(item, column, background);
    return 1;
}

DSlaveObjsToMultInstUpdates::DSlaveObjsToMultInstUpdates(CTDoc& document, ModelessDialogTracker* tracker,
                                                         const BKWObArray<InstrumentRef>& instruments,
                                                         const BKWObArray<TargetRef>& points,
                                                         const BKWObArray<BlobRef>& objects)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_document(document), m_objects(objects)
{
    // The tolerance is held in job units because it is compared with fit errors in those units. In
    // a millimetre job 0.05 inch becomes 0.05 * 25.4 = 1.27.
    m_fitErrorTolerance = kFitErrorToleranceInches * document.InchesToUnitsFactor();
    CollectionArray& database = document.GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        Entry entry;
        entry.instrument = instruments[i];
        // Points pair with instruments by index. An instrument without a valid point still gets an
        // entry, but with no point name or nominal assigned. The position is copied here, so a
        // later change to the target does not alter the nominal.
        if (i < points.GetSize())
            if (const Target* point = database.IsValidTargetRef(points[i]) ? database.GetTarget(points[i]) : nullptr) {
                entry.pointName = point->GetName();
                entry.nominal = *point->GetPosition();
            }
        m_entries.push_back(entry);
    }
    MapCommand(IDC_MULTI_INSTRUMENT_QUERY, &DSlaveObjsToMultInstUpdates::OnQueryInstruments);
    MapCommand(IDC_MULTI_INSTRUMENT_SETTINGS, &DSlaveObjsToMultInstUpdates::OnSettings);
    // IDOK keeps the objects where they are, while IDCANCEL arrives at OnCancel and restores them.
    MapCommand(IDOK, &DSlaveObjsToMultInstUpdates::OnLeaveInPlace);
}

void DSlaveObjsToMultInstUpdates::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MULTI_INSTRUMENT_LIST, m_list);
    DDX_Check(dx, IDC_MULTI_INSTRUMENT_QUERY, m_query);
}

BOOL DSlaveObjsToMultInstUpdates::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* hiddenDefault = GetDlgItem(IDC_MULTI_INSTRUMENT_HIDDEN_DEFAULT))
        hiddenDefault->ShowWindow(SW_HIDE);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
    m_list.InsertColumn(kInstrumentColumn, BKWLang.Get("Instrument"), LVCFMT_LEFT, 125);
    m_list.InsertColumn(kFitErrorColumn, BKWLang.Get("Fit Error"), LVCFMT_RIGHT, 80);
    m_list.InsertColumn(kTimeLapseColumn, BKWLang.Get("Time Lapse"), LVCFMT_RIGHT, 80);
    FillList(false);
    CollectionArray& database = m_document.GetDatabase();
    // Opens the move that MoveFromOriginal works within; OnLeaveInPlace finishes it with EndMove
    // and OnCancel with CancelMove.
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->BeginMove();
    UpdateData(FALSE);
    return TRUE;
}

Instrument* DSlaveObjsToMultInstUpdates::InstrumentOf(const Entry& entry) const
{
    CollectionArray& database = m_document.GetDatabase();
    return database.IsValidInstrumentRef(entry.instrument) ? database.GetInstrument(entry.instrument) : nullptr;
}

int DSlaveObjsToMultInstUpdates::ValidCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.IsValid(); }));
}

// With namesOnly the number columns stay blank, which shows that a new set of readings is awaited.
// An entry whose instrument no longer resolves keeps its row, with an empty name, so rows and
// entries stay aligned.
void DSlaveObjsToMultInstUpdates::FillList(bool namesOnly)
{
    // Document notices can lead here while no list window exists.
    if (!m_list.m_hWnd)
        return;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    const int decimals = m_document.m_nDecimalPlaces;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const Instrument* instrument = InstrumentOf(entry);
        const int row = m_list.InsertItem(int(i), instrument ? instrument->GetFullName() : CString());
        m_list.SetItemData(row, i);
        if (namesOnly)
            continue;
        CString text;
        text.Format("%.*f", decimals, AdjustDoubleForRounding(entry.fitError));
        m_list.SetItemText(row, kFitErrorColumn, text);
        text.Format("%.2f", entry.timeLapse);
        m_list.SetItemText(row, kTimeLapseColumn, text);
    }
    m_list.SetRedraw(TRUE);
}

// Returns false and leaves the background untouched when the index is out of range or nothing is
// wrong. The limits are exclusive: with a tolerance of 0.05 an error of 0.06 is highlighted.
bool DSlaveObjsToMultInstUpdates::GetCellColour(int entry, int column, COLORREF& background) const
{
    if (entry < 0 || entry >= int(m_entries.size()))
        return false;
    const Entry& e = m_entries[size_t(entry)];
    const bool highlighted = (column == kInstrumentColumn && e.readingInvalid) ||
                             (column == kFitErrorColumn && e.fitError > m_fitErrorTolerance) ||
                             (column == kTimeLapseColumn && e.timeLapse > m_timeLapseTolerance);
    if (highlighted)
        background = m_highlight;
    return highlighted;
}

void DSlaveObjsToMultInstUpdates::QueryInstruments()
{
    for (Entry& entry : m_entries) {
        // Clearing the flag before the request makes OnLiveReading wait for a new answer from this
        // entry instead of counting the previous one.
        entry.updated = 0;
        if (Instrument* instrument = InstrumentOf(entry))
            instrument->SendFlags();
    }
}

void DSlaveObjsToMultInstUpdates::SetQuery(bool on)
{
    // The flag changes even without a window; the check box follows only when there is one.
    m_query = on ? 1 : 0;
    if (m_hWnd)
        UpdateData(FALSE);
}

void DSlaveObjsToMultInstUpdates::Speak(const char* text) const
{
    if (ProgramServices* services = ProgramServices::Get())
        services->GetSpeech().TextToSpeech(BKWLang.Get(text));
}

void DSlaveObjsToMultInstUpdates::OnQueryInstruments()
{
    // Brings the check box state into m_query. Switching off sends nothing more, and a timer still
    // running finds the flag cleared in OnTimer.
    UpdateData(TRUE);
    if (!m_query) {
        MessageBeep(MB_ICONINFORMATION);
        return;
    }
    FillList(true);
    QueryInstruments();
}

// Stores one instrument's reading and acts once the set is complete. The order of the tests
// matters: a pending recovery comes first, then the query state, then validity, and only a fully
// valid set reaches the fit.
void DSlaveObjsToMultInstUpdates::OnLiveReading(const InstrumentRef& instrumentRef)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& entry) { return entry.instrument == instrumentRef; });
    if (found == m_entries.end())
        return;
    const Instrument* instrument = InstrumentOf(*found);
    if (!instrument)
        return;
    found->readingTime = instrument->GetLastReadingTime();
    found->reading = instrument->GetLivePoint();
    found->updated = 1;
    found->readingInvalid = instrument->IsLastReadingInvalid() ? 1 : 0;
    if (!std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.updated != 0; }))
        return;
    // The user has agreed to recover and this is the first complete set since then, so the
    // recovery starts from current readings rather than those that raised the error.
    if (m_recoveryPending) {
        m_recoveryPending = 0;
        StartRecovery();
        return;
    }
    // With neither a query nor a recovery running, readings are stored but move nothing.
    if (!m_query && !m_recoveryInProgress)
        return;
    const bool allValid = ValidCount() == int(m_entries.size());
    if (!allValid && !m_recoveryInProgress) {
        MessageBeep(MB_ICONWARNING);
        // The query goes off before the message box opens. The box keeps dispatching messages, and
        // a reading arriving meanwhile then stops at the query test above instead of opening a
        // second box.
        SetQuery(false);
        m_list.Invalidate();
        Speak("Error. Stop Motion.");
        if (AfxMessageBox(BKWLang.Get("Error from one of the instruments.  STOP motion.\nDo you wish to attempt "
                                      "recovery?"),
                          MB_YESNO) != IDYES)
            return;
        m_recoveryPending = 1;
        QueryInstruments();
        return;
    }
    if (m_recoveryInProgress) {
        // Cleared before the outcome is judged, so one complete set decides the attempt. On
        // failure the query is not switched back on; on success the same set goes straight into
        // the fit below.
        m_recoveryInProgress = 0;
        if (!allValid) {
            Speak("Recovery Failed!  Check Instruments.");
            FillList(false);
            return;
        }
        Speak("Recovery Successful!  Resuming Query.");
        SetQuery(true);
    }
    // The fit runs from the nominals every time, so m_motion is the whole motion and not an
    // increment on the last one. If it fails, the objects and the list stay as they were, but an
    // active query still goes on.
    if (ComputeFit()) {
        FillList(false);
        CollectionArray& database = m_document.GetDatabase();
        for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
            if (database.IsValidBlobRef(m_objects[i]))
                database.GetBlob(m_objects[i])->MoveFromOriginal(m_motion);
        m_document.UpdateTreeAndView();
    }
    if (m_query && m_hWnd) {
        // Seconds become whole milliseconds: 1.5 gives 1500 and a negative delay gives 0. The cap
        // of 4.0e9 stays below the largest 32-bit UINT, 4294967295, so the conversion cannot
        // overflow.
        const double ms = std::max(0.0, std::round(m_delayAfterUpdate * 1000.0));
        SetTimer(kQueryTimer, UINT(std::min(ms, 4.0e9)));
    }
}

void DSlaveObjsToMultInstUpdates::OnTimer(UINT_PTR id)
{
    if (id != kQueryTimer)
        return;
    // Windows timers repeat, so this one is stopped after its first tick; the next is armed when a
    // complete set has been handled.
    KillTimer(kQueryTimer);
    if (m_query)
        QueryInstruments();
}

// Finds the motion that carries the nominals onto the readings, using valid entries only, then
// fills in the results of all entries. m_fitBusy turns away a nested call and has to be cleared on
// every way out. On false, m_motion and the previous results are unchanged.
bool DSlaveObjsToMultInstUpdates::ComputeFit()
{
    if (m_fitBusy)
        return false;
    m_fitBusy = 1;
    // Two points leave the rotation about the line through them undetermined, hence the minimum of
    // three.
    if (ValidCount() < 3) {
        m_fitBusy = 0;
        return false;
    }
    PointBestFitMatrix fit(m_document.m_optimizationParameters);
    for (const Entry& entry : m_entries)
        if (entry.IsValid())
            fit.AddPoint(entry.reading, entry.nominal, Vector(1, 1, 1));
    if (!fit.Solve()) {
        m_fitBusy = 0;
        return false;
    }
    m_motion = fit.GetTransform();
    DWORD earliest = m_entries.empty() ? 0 : m_entries.front().readingTime;
    for (const Entry& entry : m_entries)
        earliest = std::min(earliest, entry.readingTime);
    // Entries left out of the fit get a fitted position too, and StartRecovery sends exactly that
    // to a lost instrument. If fitted and reading differ by (0, 0.03, 0.04), the fit error is
    // 0.05. Times of 12000, 12250 and 12100 ms give lapses of 0, 0.25 and 0.1 s.
    for (Entry& entry : m_entries) {
        entry.fitted = m_motion * entry.nominal;
        entry.residual = entry.fitted - entry.reading;
        entry.fitError = entry.residual.Length();
        entry.timeLapse = double(entry.readingTime - earliest) / 1000.0;
    }
    m_fitBusy = 0;
    return true;
}

bool DSlaveObjsToMultInstUpdates::SendRecovery(const Entry& lost, LONG mode, const Vector points[6])
{
    Instrument* instrument = InstrumentOf(lost);
    if (!instrument || !instrument->IsInterfaceConnected())
        return false;
    // The points come in job coordinates and the instrument gets them in its own frame. For an
    // unrotated instrument placed at (100, 0, 0), the point (150, 20, 0) is sent as (50, 20, 0).
    const Transform toInstrument = instrument->GetPlacement().GetInverse();
    VXIPBeamRecovery packet;
    packet.m_mode = mode;
    for (int i = 0; i < VXIPBeamRecovery::kPointCount; ++i)
        packet.m_points[i] = toInstrument * points[i];
    return instrument->GetQuickSock().SendPacket(packet) != 0;
}

// With three or more valid entries the fit predicts where each lost point is. Exactly two cannot
// be fitted, so the raw point pairs are sent instead. A false return leaves m_recoveryInProgress
// unset.
bool DSlaveObjsToMultInstUpdates::StartRecovery()
{
    const int valid = ValidCount();
    if (valid < 2) {
        AfxMessageBox(BKWLang.Get("You need at least 2 valid instrument updates to initiate recovery."));
        return false;
    }
    if (valid == 2) {
        std::vector<const Entry*> references;
        const Entry* lost = nullptr;
        for (const Entry& entry : m_entries) {
            // Only the first entry that answered with an invalid reading is taken as lost.
            if (entry.IsValid())
                references.push_back(&entry);
            else if (!lost && entry.updated && entry.readingInvalid)
                lost = &entry;
        }
        if (!lost) {
            AfxMessageBox(BKWLang.Get("Insufficient data for recovery."));
            return false;
        }
        // Nominals fill slots 0 to 2 and readings slots 3 to 5 in the same order, with the lost
        // instrument last in each half.
        const Vector points[6] = {references[0]->nominal, references[1]->nominal, lost->nominal,
                                  references[0]->reading, references[1]->reading, lost->reading};
        SendRecovery(*lost, 0, points);
    } else {
        if (!ComputeFit()) {
            AfxMessageBox(BKWLang.Get("Unable to transform valid instruments to nominal data for recovery."));
            return false;
        }
        for (const Entry& entry : m_entries)
            if (entry.readingInvalid) {
                // In mode 1 slot 2 alone carries information, the position predicted by the fit;
                // the others are filled with default vectors.
                const Vector points[6] = {Vector(), Vector(), entry.fitted, Vector(), Vector(), Vector()};
                SendRecovery(entry, 1, points);
            }
    }
    Speak("Recovery initiated.");
    m_recoveryInProgress = 1;
    // The readings that showed the loss must not decide the recovery: the next complete set is a new one.
    QueryInstruments();
    return true;
}

void DSlaveObjsToMultInstUpdates::OnSettings()
{
    // The dialog edits copies, so anything but OK leaves the current values alone. A changed delay
    // takes effect the next time the timer is set.
    DSlaveObjsToMultInstUpdatesSettings settings;
    settings.m_fitErrorTolerance = m_fitErrorTolerance;
    settings.m_timeLapseTolerance = m_timeLapseTolerance;
    settings.m_delayAfterUpdate = m_delayAfterUpdate;
    DlgFontCode::PreModalWithFont(&settings, DSlaveObjsToMultInstUpdatesSettings::IDD);
    if (settings.DoModal() != IDOK)
        return;
    m_fitErrorTolerance = settings.m_fitErrorTolerance;
    m_timeLapseTolerance = settings.m_timeLapseTolerance;
    m_delayAfterUpdate = settings.m_delayAfterUpdate;
}

void DSlaveObjsToMultInstUpdates::OnLeaveInPlace()
{
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->EndMove();
    m_document.UpdateTreeAndView();
    // Must stay last: destroying the window leads to PostNcDestroy, which deletes this object.
    DestroyWindow();
}

void DSlaveObjsToMultInstUpdates::OnCancel()
{
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->CancelMove();
    m_document.UpdateTreeAndView();
    DestroyWindow();
}

BOOL DSlaveObjsToMultInstUpdates::Create(UINT templateId, CWnd* parent)
{
    return CDialog::Create(templateId, parent);
}

void DSlaveObjsToMultInstUpdates::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
}

void DSlaveObjsToMultInstUpdates::OnDestroy()
{
    KillTimer(kQueryTimer);
    // Saved before the base class call, while the window still exists and has a rectangle.
    PersistentWnd::SaveWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void DSlaveObjsToMultInstUpdates::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The dialog owns itself, so it has to be created with new, and its creator must not delete it
    // once the window exists.
    delete this;
}

void DSlaveObjsToMultInstUpdates::OnInstrumentRemoved(const InstrumentRef& removed)
{
    // The other entries are renumbered; without one of its instruments the fit has lost a point: the
    // window closes.
    bool lost = false;
    for (Entry& entry : m_entries)
        lost = entry.instrument.AdjustForRemoval(removed) || lost;
    if (lost && m_hWnd)
        DestroyWindow();
}

void DSlaveObjsToMultInstUpdates::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    for (Entry& entry : m_entries)
        entry.instrument.Redirect(from, to);
}

void DSlaveObjsToMultInstUpdates::OnCollectionRemoved(const CollectionRef& removed)
{
    // Unlike the removal of a single instrument, this drops the affected entries and keeps the
    // window open. FillList then rebuilds the rows, whose numbers must match the entry indices
    // again.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->instrument.AdjustForRemovedCollection(removed) ? m_entries.erase(it) : it + 1;
    // Running backwards keeps the indices still to be visited valid after DeleteAt, and testing
    // before the decrement ends the unsigned loop correctly at zero, also for an empty array.
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects[i].AdjustForRemovedCollection(removed))
            m_objects.DeleteAt(i);
    FillList(false);
}

void DSlaveObjsToMultInstUpdates::OnJobMerged(MergeHelper& tables)
{
    // Instrument and object references both have to be converted, or they would go on using the
    // numbering from before the merge.
    for (Entry& entry : m_entries)
        tables.ConvertCollectionRef(entry.instrument);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        tables.ConvertCollectionRef(m_objects[i]);
}

void DSlaveObjsToMultInstUpdates::OnObjectRemoved(const BlobRef& removed)
{
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects[i].AdjustForRemovedItem(removed))
            m_objects.DeleteAt(i);
}

void DSlaveObjsToMultInstUpdates::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects[i].Replace(from, to);
}
