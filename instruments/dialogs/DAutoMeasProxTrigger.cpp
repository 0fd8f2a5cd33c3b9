#include "instruments/dialogs/DAutoMeasProxTrigger.h"

#include "document/CTDoc.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr UINT_PTR kResendTimer = 1;

const platform::DialogRegistration proximityTriggerDialog(
    platform::DialogTemplate(DAutoMeasProxTrigger::IDD, "Auto Correspond with Proximity Trigger", CRect(0, 0, 300, 250))
        .Static(-1, "Pending:")
        .List(IDC_PROX_PENDING, LBS_NOTIFY, {}, CRect(7, 20, 140, 170))
        .Static(-1, "Measured:")
        .List(IDC_PROX_MEASURED, 0, {}, CRect(150, 20, 290, 170))
        .Progress(IDC_PROX_PROGRESS)
        .Button(IDC_PROX_START, "Start")
        .Check(IDC_PROX_MEASURE_ONCE, "Measure each point only once")
        .Button(IDC_PROX_MEASURE, "Measure")
        .Button(IDC_PROX_STOP, "Stop")
        .Button(IDC_PROX_POINT_AT, "Point At")
        .Button(IDC_PROX_MAKE_PENDING, "Make group of pending measurements")
        .Button(IDC_PROX_WATCH, "Watch Window")
        .DefButton(IDOK, "Done"));
} // namespace

DAutoMeasProxTrigger::DAutoMeasProxTrigger(ModelessDialogTracker* tracker, AutoCorrProxTriggerWrapper& wrapper)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_wrapper(wrapper)
{
    m_measureOnce = wrapper.GetRequest().m_measureOnce != 0;
    MapCommand(IDC_PROX_START, &DAutoMeasProxTrigger::OnStart);
    MapCommand(IDC_PROX_MEASURE_ONCE, &DAutoMeasProxTrigger::OnMeasureOnce);
    MapCommand(IDC_PROX_MEASURE, &DAutoMeasProxTrigger::OnMeasure);
    MapCommand(IDC_PROX_STOP, &DAutoMeasProxTrigger::OnStop);
    MapCommand(IDC_PROX_POINT_AT, &DAutoMeasProxTrigger::OnPointAt);
    MapCommand(IDC_PROX_MAKE_PENDING, &DAutoMeasProxTrigger::OnMakePending);
    MapCommand(IDC_PROX_WATCH, &DAutoMeasProxTrigger::OnWatchWindow);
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
    m_progress.SetRange(0, 100);
    RefreshLists();
    SetTimer(kResendTimer, kResendDelayMs);
    return TRUE;
}

void DAutoMeasProxTrigger::OnTimer(UINT_PTR id)
{
    if (id != kResendTimer)
        return;
    KillTimer(kResendTimer);
    m_wrapper.SendRequest();
    if (m_wrapper.m_openWatchAtStart)
        m_wrapper.OpenWatchWindow();
}

void DAutoMeasProxTrigger::RefreshLists()
{
    const VXIPAutoMeasProximity& request = m_wrapper.GetRequest();
    const CTDoc* document = m_wrapper.GetInstrument().GetDocument();
    const double toUnits = document ? document->InchesToUnitsFactor() : 1.0;
    const int decimals = document ? document->m_nDecimalPlaces : 4;
    m_pending.ResetContent();
    m_measured.ResetContent();
    m_pendingElements.clear();
    int measured = 0;
    for (int i = 0; i < request.GetElementCount(); ++i) {
        const AutoMeasProximityElement& element = request.GetElement(i);
        if (!element.m_measured) {
            m_pending.AddString(element.m_name);
            m_pendingElements.push_back(i);
            continue;
        }
        CString row;
        row.Format("%s\t%.*f", element.m_name.GetString(), decimals, AdjustDoubleForRounding(element.m_error * toUnits));
        m_measured.AddString(row);
        ++measured;
    }
    const int count = request.GetElementCount();
    m_progress.SetPos(count ? measured * 100 / count : 0);
}

void DAutoMeasProxTrigger::OnStart()
{
    m_wrapper.SendRequest();
}

void DAutoMeasProxTrigger::OnMeasureOnce()
{
    UpdateData(TRUE);
    m_wrapper.GetRequest().m_measureOnce = m_measureOnce ? 1 : 0;
    m_wrapper.SendRequest();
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
    const int row = m_pending.GetCurSel();
    if (row < 0 || row >= int(m_pendingElements.size())) {
        AfxMessageBox(BKWLang.Get("Select the point you wish to measure."));
        return;
    }
    Instrument& instrument = m_wrapper.GetInstrument();
    instrument.HitMeasureButton(true);
    const AutoMeasProximityElement& element = m_wrapper.GetRequest().GetElement(m_pendingElements[size_t(row)]);
    instrument.AimAt(m_wrapper.FromRequest(element.m_point));
}

void DAutoMeasProxTrigger::OnMakePending()
{
    m_wrapper.CreatePendingNominals();
}

void DAutoMeasProxTrigger::OnWatchWindow()
{
    m_wrapper.OpenWatchWindow();
}

void DAutoMeasProxTrigger::Finish()
{
    KillTimer(kResendTimer);
    Instrument& instrument = m_wrapper.GetInstrument();
    if (instrument.IsInterfaceConnected())
        instrument.HitMeasureButton(true);
    DestroyWindow();
}

void DAutoMeasProxTrigger::OnOK()
{
    Finish();
}

void DAutoMeasProxTrigger::OnCancel()
{
    Finish();
}

void DAutoMeasProxTrigger::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
