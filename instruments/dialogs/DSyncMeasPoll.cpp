/*
 * Polls several instruments together and stores one reading from each under the same point name,
 * once or as a stream. Trigger stamps the poll time and sends the requests, and OnLiveReading
 * watches the answers until no valid instrument in the set is still awaited. StoreReadings then
 * writes the measurements and, while streaming, starts the timer whose handler calls Trigger
 * again, so the delay runs from the end of one poll to the start of the next. m_waiting marks a
 * poll in progress and m_streaming a running stream; the two are independent.
 */
#include "instruments/dialogs/DSyncMeasPoll.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <chrono>

namespace
{

constexpr UINT_PTR kNextPollTimer = 1;

const platform::DialogRegistration syncMeasPollDialog([] {
    return platform::DialogTemplate(DSyncMeasPoll::IDD, "Synchronized Measurement: Polling", CRect(0, 0, 300, 330))
        .ListView(IDC_SYNC_POLL_LIST, 0x1, CRect(7, 7, 293, 90))
        .Button(IDC_SYNC_POLL_SELECT, "Select Instruments")
        .Group("Measured Point Data Placement")
        .Radio(IDC_SYNC_POLL_EACH, "Place each instrument's measurements in a different group:")
        .Radio(IDC_SYNC_POLL_SAME, "All instruments measure the same physical point (bundle solution)")
        .Static(-1, "Group Suffix:    (inst#)_s")
        .Edit(IDC_SYNC_POLL_SUFFIX)
        .Static(-1, "Group Name:")
        .Edit(IDC_SYNC_POLL_GROUP)
        .EndGroup()
        .Group("Next Measured Point:")
        .Static(-1, "Target Name")
        .Edit(IDC_SYNC_POLL_TARGET)
        .Button(IDC_SYNC_POLL_APPLY_NAMES, "Apply")
        .EndGroup()
        .Group("Measurement Mode")
        .Radio(IDC_SYNC_POLL_SINGLE, "Single Point")
        .Radio(IDC_SYNC_POLL_STREAM, "Stream of Points")
        .Button(IDC_SYNC_POLL_MEASURE_NOW, "Measure Now")
        .Button(IDC_SYNC_POLL_BEGIN, "Begin")
        .Static(-1, "Delay between measurements (sec):")
        .Edit(IDC_SYNC_POLL_DELAY)
        .Button(IDC_SYNC_POLL_APPLY_DELAY, "Apply")
        .EndGroup()
        .DefButton(IDCANCEL, "Done");
});

// The system's millisecond tick count.
DWORD TickCount()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days and its starting
    // point is arbitrary. Only the unsigned difference of two counts is meaningful.
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

DSyncMeasPoll::DSyncMeasPoll(CTDoc& document) : CDialog(IDD), m_document(document)
{
    MapCommand(IDC_SYNC_POLL_SELECT, &DSyncMeasPoll::OnSelectInstruments);
    MapCommand(IDC_SYNC_POLL_APPLY_NAMES, &DSyncMeasPoll::OnApply);
    // Both Apply buttons share one handler that reads the whole dialog, so either of them takes
    // over the names and the delay together.
    MapCommand(IDC_SYNC_POLL_APPLY_DELAY, &DSyncMeasPoll::OnApply);
    MapCommand(IDC_SYNC_POLL_MEASURE_NOW, &DSyncMeasPoll::OnMeasureNow);
    MapCommand(IDC_SYNC_POLL_BEGIN, &DSyncMeasPoll::OnBeginStop);
}

DSyncMeasPoll::~DSyncMeasPoll()
{
    // Leaves the document's pointer alone if it already refers to another polling dialog.
    if (m_document.GetSyncMeasPoll() == this)
        m_document.SetSyncMeasPoll(nullptr);
}

void DSyncMeasPoll::OnInstrumentRemoved(const InstrumentRef& removed)
{
    // Runs backwards because DeleteAt shifts the later entries down. Going forwards, deleting
    // entry 1 of 3 would move entry 2 into slot 1 and the loop would step over it.
    for (unsigned long i = m_instruments.GetSize(); i-- > 0;)
        if (m_instruments.GetAt(i)->AdjustForRemoval(removed))
            m_instruments.DeleteAt(i);
    // The next fill leaves the Delay column blank instead of showing times from before the set
    // changed.
    m_freshList = 1;
    FillList();
}

void DSyncMeasPoll::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    // References are rewritten in place, so the polled set keeps its size and order.
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i)
        m_instruments.GetAt(i)->Redirect(from, to);
}

void DSyncMeasPoll::OnCollectionRemoved(const CollectionRef& removed)
{
    // Backwards again, since one removed collection can take several instruments out of the set.
    for (unsigned long i = m_instruments.GetSize(); i-- > 0;)
        if (m_instruments.GetAt(i)->AdjustForRemovedCollection(removed))
            m_instruments.DeleteAt(i);
    m_freshList = 1;
    FillList();
}

void DSyncMeasPoll::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SYNC_POLL_LIST, m_list);
    DDX_Control(dx, IDC_SYNC_POLL_BEGIN, m_startStop);
    DDX_Radio(dx, IDC_SYNC_POLL_EACH, m_placement);
    DDX_Text(dx, IDC_SYNC_POLL_SUFFIX, m_groupSuffix);
    DDX_Text(dx, IDC_SYNC_POLL_GROUP, m_groupName);
    DDX_Text(dx, IDC_SYNC_POLL_TARGET, m_targetName);
    DDX_Radio(dx, IDC_SYNC_POLL_SINGLE, m_mode);
    DDX_Text(dx, IDC_SYNC_POLL_DELAY, m_delay);
}

BOOL DSyncMeasPoll::OnInitDialog()
{
    // The base call attaches m_list and m_startStop through DoDataExchange, so it has to come
    // before the columns are inserted.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.m_text = BKWLang.Get("Synchronized Measurements");
    m_list.m_pParent = this;
    m_list.InsertColumn(0, BKWLang.Get("Instrument"), LVCFMT_LEFT, 240);
    m_list.InsertColumn(1, BKWLang.Get("Delay"), LVCFMT_LEFT, 100);
    // Every instrument whose interface program is connected.
    CollectionArray& database = m_document.GetDatabase();
    BKWObArray<InstrumentRef> all;
    database.GetAllInstrumentRefs(all);
    // The polled set is rebuilt each time the window opens. "Select Instruments" can change it
    // afterwards.
    m_instruments.DeleteAll();
    for (unsigned long i = 0; i < all.GetSize(); ++i)
        if (database.GetInstrument(*all.GetAt(i))->IsInterfaceConnected())
            m_instruments.Add(*all.GetAt(i));
    FillList();
    UpdateData(FALSE);
    return TRUE;
}

void DSyncMeasPoll::FillList()
{
    // Reference upkeep can call this while there is no list window. Returning here also leaves
    // m_freshList set for the first real fill.
    if (!m_list.m_hWnd)
        return;
    m_list.DeleteAllItems();
    // The flag is read once and reset, so it blanks the delays for a single fill only.
    const bool fresh = m_freshList != 0;
    m_freshList = 0;
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        const InstrumentRef& reference = *m_instruments.GetAt(i);
        if (!database.IsValidInstrumentRef(reference))
            continue;
        Instrument& instrument = *database.GetInstrument(reference);
        // Invalid references are skipped, so a row number can differ from the index in
        // m_instruments. The row returned by InsertItem is the one to use.
        const int row = m_list.InsertItem(m_list.GetItemCount(), instrument.GetFullName());
        CString delay;
        // Delay is the time from the poll to the instrument's reading: 1250 ms shows as
        // "1.250000". It stays blank while the answer is awaited.
        if (!fresh && !instrument.AreFlagsAwaited())
            delay.Format("%f", double(DWORD(instrument.GetLastReadingTime() - m_pollTime)) / 1000.0);
        m_list.SetItemText(row, 1, delay);
    }
}

void DSyncMeasPoll::OnSelectInstruments()
{
    DSelectInstruments select(this);
    select.m_pDoc = &m_document;
    // The selection dialog is given the polled set itself, not a copy, so after OK only the list
    // needs refreshing.
    select.m_pResult = &m_instruments;
    if (select.DoModal() != IDOK)
        return;
    m_freshList = 1;
    FillList();
}

bool DSyncMeasPoll::ValidateNames()
{
    // Copies every control into the members, not just the names. OnMeasureNow and OnBeginStop
    // depend on this, as they test m_mode right after the call. All three names must be filled in,
    // even though each placement uses only one of group name and suffix.
    UpdateData(TRUE);
    if (m_groupSuffix.IsEmpty() || m_targetName.IsEmpty() || m_groupName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank Group or Taget names are not allowed."));
        return false;
    }
    return true;
}

void DSyncMeasPoll::OnApply()
{
    // The members already hold the new values when this returns, so a running stream uses them
    // from its next store on.
    ValidateNames();
}

void DSyncMeasPoll::OnMeasureNow()
{
    if (!ValidateNames())
        return;
    if (m_mode == 1) {
        AfxMessageBox(BKWLang.Get("You must be in single point mode first."));
        return;
    }
    Trigger();
}

void DSyncMeasPoll::OnBeginStop()
{
    // Stopping comes before validation, so a blank field cannot keep a stream from being stopped.
    if (m_streaming) {
        StopStreaming();
        return;
    }
    if (!ValidateNames())
        return;
    if (m_mode == 0) {
        AfxMessageBox(BKWLang.Get("You must be in stream measurement mode."));
        return;
    }
    // Set before the poll goes out, because StoreReadings looks at it to decide whether to
    // schedule another one.
    m_streaming = 1;
    if (m_startStop.m_hWnd)
        m_startStop.SetWindowText(BKWLang.Get("Stop"));
    Trigger();
}

void DSyncMeasPoll::StopStreaming()
{
    // m_waiting is left as it is: a poll already sent is still stored when its answers arrive, but
    // no further one is scheduled.
    m_streaming = 0;
    KillTimer(kNextPollTimer);
    if (m_startStop.m_hWnd)
        m_startStop.SetWindowText(BKWLang.Get("Begin"));
}

void DSyncMeasPoll::Trigger()
{
    m_waiting = 1;
    // Taken once, before the first request, so the delays of all instruments are measured from the
    // same start.
    m_pollTime = TickCount();
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i)
        if (database.IsValidInstrumentRef(*m_instruments.GetAt(i)))
            database.GetInstrument(*m_instruments.GetAt(i))->SendFlags();
    FillList();
}

void DSyncMeasPoll::OnLiveReading(const InstrumentRef&)
{
    // Live readings also arrive outside a poll, and these must not store anything.
    if (!m_waiting)
        return;
    FillList();
    CollectionArray& database = m_document.GetDatabase();
    // Checks the whole set instead of the instrument that reported. Invalid references are passed
    // over, otherwise one of them could hold up the poll for good.
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        const InstrumentRef& reference = *m_instruments.GetAt(i);
        if (database.IsValidInstrumentRef(reference) && database.GetInstrument(reference)->AreFlagsAwaited())
            return;
    }
    // Cleared before storing. A message box in StoreReadings lets further messages in, and a live
    // reading arriving then would otherwise start a second store.
    m_waiting = 0;
    StoreReadings();
}

void DSyncMeasPoll::StoreReadings()
{
    CollectionArray& database = m_document.GetDatabase();
    const Collection* active = database.GetActiveCollection();
    const CString collection = active ? active->GetName() : CString();
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        const InstrumentRef& reference = *m_instruments.GetAt(i);
        if (!database.IsValidInstrumentRef(reference))
            continue;
        CString group = m_groupName;
        // Instrument index 2 with suffix "SyncMeas" gives the group "2s_SyncMeas". With placement
        // 1 all readings go into m_groupName.
        if (m_placement != 1)
            group.Format("%ds_%s", int(reference.GetInstrumentIndex().GetIndex()), m_groupSuffix.GetString());
        // A failure ends a running stream, but the loop goes on so that the remaining instruments
        // still get their reading stored.
        if (!database.GetInstrument(reference)->StoreCurrentReading(collection, group, m_targetName)) {
            AfxMessageBox(BKWLang.Get("Error adding Measurement."));
            if (m_streaming)
                StopStreaming();
        }
    }
    m_document.UpdateTreeAndView();
    // Advanced only after the loop, because all instruments of one poll share the same target
    // name.
    StringHelper::IncrementName(m_targetName, 1);
    // Storing can finish without a window, in which case neither the fields nor the timer are
    // touched. A delay of 1.5 becomes 1500 ms, and zero or less becomes 0.
    if (m_hWnd)
        UpdateData(FALSE);
    // The next poll of a stream follows the delay; the window keeps working meanwhile.
    if (m_streaming && m_hWnd)
        SetTimer(kNextPollTimer, UINT(m_delay > 0.0 ? m_delay * 1000.0 : 0.0));
}

void DSyncMeasPoll::OnTimer(UINT_PTR id)
{
    if (id != kNextPollTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until it is killed; stopping it here makes it fire once per poll. The
    // streaming test below covers a timer message that was already queued when StopStreaming
    // killed the timer.
    KillTimer(kNextPollTimer);
    if (m_streaming)
        Trigger();
}

void DSyncMeasPoll::OnCancel()
{
    // The base handler would call EndDialog, which only hides a modeless dialog. Destroying the
    // window is what leads to PostNcDestroy.
    DestroyWindow();
}

void DSyncMeasPoll::OnClose()
{
    DestroyWindow();
}

void DSyncMeasPoll::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // Runs the destructor, which clears the document's pointer. The object must therefore have
    // been created with new, and nothing may use it after this line.
    delete this;
}
