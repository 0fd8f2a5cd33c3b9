#include "instruments/dialogs/DAutoMeasProxTrigger.h"

#include "document/CTDoc.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

namespace
{
// Enter presses the hidden default button, which does nothing.
const platform::DialogRegistration proximityTriggerDialog([] {
    return platform::DialogTemplate(DAutoMeasProxTrigger::IDD, "Auto Correspond with Proximity Trigger",
                                    CRect(0, 0, 300, 260))
        .Group("Pending")
        .ListView(IDC_PROX_PENDING, LVS_REPORT | LVS_SHOWSELALWAYS, CRect(7, 20, 140, 160))
        .Button(IDC_PROX_MAKE_PENDING, "Make group of pending measurements")
        .EndGroup()
        .ListView(IDC_PROX_MEASURED, LVS_REPORT | LVS_SHOWSELALWAYS, CRect(150, 20, 290, 160))
        .Group("Progress")
        .Progress(IDC_PROX_PROGRESS)
        .EndGroup()
        .Check(IDC_PROX_MEASURE_ONCE, "Measure each point only once")
        .Group("Measurement")
        .Button(IDC_PROX_START, "Start")
        .Button(IDC_PROX_STOP, "Stop")
        .Button(IDC_PROX_POINT_AT, "Point At")
        .Button(IDC_PROX_MEASURE, "Measure")
        .EndGroup()
        .Button(IDC_PROX_WATCH, "Watch Window")
        .Button(IDOK, "Done")
        .DefButton(IDC_PROX_HIDDEN_DEFAULT, "Button2", WS_DISABLED, CRect(0, 0, 0, 0));
});

void SetUpList(FancyList& list)
{
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    list.EnableToolTips(TRUE);
}
} // namespace

DAutoMeasProxTrigger::DAutoMeasProxTrigger(ModelessDialogTracker* tracker, AutoCorrProxTriggerWrapper& wrapper)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_wrapper(wrapper)
{
    MapCommand(IDC_PROX_START, &DAutoMeasProxTrigger::OnStart);
    MapCommand(IDC_PROX_MEASURE_ONCE, &DAutoMeasProxTrigger::OnMeasureOnce);
    MapCommand(IDC_PROX_MEASURE, &DAutoMeasProxTrigger::OnMeasure);
    MapCommand(IDC_PROX_STOP, &DAutoMeasProxTrigger::OnStop);
    MapCommand(IDC_PROX_POINT_AT, &DAutoMeasProxTrigger::OnPointAt);
    MapCommand(IDC_PROX_MAKE_PENDING, &DAutoMeasProxTrigger::OnMakePending);
    MapCommand(IDC_PROX_WATCH, &DAutoMeasProxTrigger::OnWatchWindow);
    MapNotify(NM_SETFOCUS, IDC_PROX_PENDING, [this](NMHDR*, LRESULT*) { m_focusedList = 0; });
    MapNotify(NM_SETFOCUS, IDC_PROX_MEASURED, [this](NMHDR*, LRESULT*) { m_focusedList = 1; });
}

void DAutoMeasProxTrigger::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROX_PENDING, m_pending);
    DDX_Control(dx, IDC_PROX_MEASURED, m_measured);
    DDX_Control(dx, IDC_PROX_PROGRESS, m_progress);
    DDX_Check(dx, IDC_PROX_MEASURE_ONCE, m_measureOnce);
}

BOOL DAutoMeasProxTrigger::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetUpList(m_pending);
    SetUpList(m_measured);
    m_pending.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    m_measured.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    m_measured.InsertColumn(1, "Error", LVCFMT_RIGHT, 50);
    m_progress.SetRange(0, 100);
    Refresh();
    m_measureOnce = m_wrapper.GetRequest().m_measureOnce != 0;
    UpdateData(FALSE);
    SetTimer(kResendTimer, kResendDelayMs);
    return TRUE;
}

void DAutoMeasProxTrigger::OnTimer(UINT_PTR id)
{
    if (id != kResendTimer) {
        CDialog::OnTimer(id);
        return;
    }
    KillTimer(kResendTimer);
    OnStart();
    if (m_wrapper.m_openWatchAtStart)
        m_wrapper.OpenWatchWindow();
}

void DAutoMeasProxTrigger::Refresh()
{
    const VXIPAutoMeasProximity& request = m_wrapper.GetRequest();
    const CTDoc* document = m_wrapper.GetInstrument().GetDocument();
    const double toUnits = document ? document->InchesToUnitsFactor() : 1.0;
    const int decimals = document ? document->m_nDecimalPlaces : 4;
    m_pending.SetRedraw(FALSE);
    m_measured.SetRedraw(FALSE);
    m_pending.DeleteAllItems();
    m_measured.DeleteAllItems();
    int measured = 0, pending = 0;
    const int count = request.GetElementCount();
    for (int i = 0; i < count; ++i) {
        const AutoMeasProximityElement& element = request.GetElement(i);
        if (element.m_measured) {
            const int row = m_measured.InsertItem(0, element.m_name);
            CString error;
            error.Format("%.*f", decimals, AdjustDoubleForRounding(element.m_error * toUnits));
            m_measured.SetItemText(row, 1, error);
            m_measured.SetItemData(row, DWORD_PTR(i));
            ++measured;
        } else {
            const int row = m_pending.InsertItem(pending, element.m_name);
            m_pending.SetItemData(row, DWORD_PTR(i));
            ++pending;
        }
    }
    m_pending.SetRedraw(TRUE);
    m_measured.SetRedraw(TRUE);
    m_progress.SetPos(count ? int(measured * 100 / count) : 0);
}

void DAutoMeasProxTrigger::OnStart()
{
    m_wrapper.SendRequest();
}

void DAutoMeasProxTrigger::OnMeasureOnce()
{
    UpdateData(TRUE);
    m_wrapper.GetRequest().m_measureOnce = m_measureOnce ? 1 : 0;
    OnStart();
}

void DAutoMeasProxTrigger::OnMeasure()
{
    m_wrapper.GetInstrument().HitMeasureButton(false);
}

void DAutoMeasProxTrigger::OnStop()
{
    m_wrapper.GetInstrument().HitMeasureButton(true);
}

void DAutoMeasProxTrigger::OnPointAt()
{
    const int element = (m_focusedList == 0 ? m_pending : m_measured).GetSingleSelection();
    const VXIPAutoMeasProximity& request = m_wrapper.GetRequest();
    if (element < 0 || element >= request.GetElementCount())
        return;
    const Vector target = m_wrapper.FromRequest(request.GetElement(element).m_point);
    OnStop();
    m_wrapper.GetInstrument().AimAt(target);
}

void DAutoMeasProxTrigger::OnMakePending()
{
    m_wrapper.CreatePendingNominals();
}

void DAutoMeasProxTrigger::OnWatchWindow()
{
    m_wrapper.OpenWatchWindow();
}

void DAutoMeasProxTrigger::OnOK()
{
    OnStop();
    DestroyWindow();
}

void DAutoMeasProxTrigger::OnCancel()
{
    DestroyWindow();
}

void DAutoMeasProxTrigger::OnClose()
{
    OnOK();
}

void DAutoMeasProxTrigger::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
