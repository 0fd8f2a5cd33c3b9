/*
 * Drives a BundleAdjustment held by reference, which must therefore outlive the dialog. Its
 * options are copied into the dialog members by the constructor, edited there, and written back
 * only when a computation begins. The result fields are always read from the adjustment: totals
 * and original errors on opening and after a new choice of points, adjusted values also after each
 * step and run. The flags m_busy and m_stop on the adjustment link a running computation with the
 * buttons.
 */
#include "instruments/dialogs/DBundleProgress.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/selection/DSelectTargets.h"
#include "fitting/BundleAdjustment.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration bundleProgress([] {
    return platform::DialogTemplate(DBundleProgress::IDD, "Bundle Adjustment Progress", CRect(0, 0, 320, 280))
        .Progress(IDC_BUNDLE_PROGRESS_BAR)
        .Static(IDC_BUNDLE_TOTALS, "Total pts.")
        .Group("Original Shot Error (deg)")
        .Static(-1, "Max")
        .Static(IDC_BUNDLE_MAX_BEFORE, "")
        .Static(-1, "Avg")
        .Static(IDC_BUNDLE_MEAN_BEFORE, "")
        .Static(-1, "RMS")
        .Static(IDC_BUNDLE_RMS_BEFORE, "")
        .EndGroup()
        .Group("Adjusted Shot Error (deg)")
        .Static(IDC_BUNDLE_MAX_AFTER, "")
        .Static(IDC_BUNDLE_MEAN_AFTER, "")
        .Static(IDC_BUNDLE_RMS_AFTER, "")
        .EndGroup()
        .Static(-1, "Iterations")
        .Static(IDC_BUNDLE_ITERATIONS, "")
        .Static(-1, "Overall scale weight")
        .Edit(IDC_BUNDLE_SCALE_WEIGHT)
        .Check(IDC_BUNDLE_WEIGHT_BY_UNCERTAINTY, "Weight bars based on uncertainty")
        .Radio(IDC_BUNDLE_WEIGHT_BARS, "Weight Scale Bars")
        .Radio(IDC_BUNDLE_IGNORE_BARS, "Ignore Scale Bars")
        .Static(-1, "RMS Scale Error")
        .Static(IDC_BUNDLE_SCALE_ERROR_BEFORE, "")
        .Static(IDC_BUNDLE_SCALE_ERROR_AFTER, "")
        .Check(IDC_BUNDLE_FORCE_VERTICAL, "Force Instruments Vertical")
        .Button(IDC_BUNDLE_BEGIN, "Begin Computation")
        .Button(IDC_BUNDLE_STOP, "Stop Computation")
        .Button(IDC_BUNDLE_SELECT_TARGETS, "Select Targets")
        .Button(IDC_BUNDLE_DETAILS, "Show Details")
        .DefButton(IDOK, "Accept Results")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// The scale bar option is turned round here, since the first radio button means the bars are used:
// true becomes 0 and false becomes 1. OnBegin turns it back.
DBundleProgress::DBundleProgress(BundleAdjustment& bundle, CWnd* parent)
    : CDialog(IDD, parent), m_scaleWeight(bundle.m_overallScaleWeight),
      m_weightByUncertainty(bundle.m_weightByUncertainty ? 1 : 0), m_scaleBarUse(bundle.m_useScaleBars ? 0 : 1),
      m_forceVertical(bundle.m_forceVertical ? 1 : 0), m_bundle(bundle)
{
    MapCommand(IDC_BUNDLE_BEGIN, &DBundleProgress::OnBegin);
    MapCommand(IDC_BUNDLE_STOP, &DBundleProgress::OnStop);
    MapCommand(IDC_BUNDLE_SELECT_TARGETS, &DBundleProgress::OnSelectTargets);
    MapCommand(IDC_BUNDLE_DETAILS, &DBundleProgress::OnDetails);
}

BOOL DBundleProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The progress control has to be attached before its range can be set.
    m_progress.SubclassDlgItem(IDC_BUNDLE_PROGRESS_BAR, this);
    m_progress.SetRange32(0, kProgressSteps);
    UpdateResults();
    return TRUE;
}

void DBundleProgress::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_BUNDLE_SCALE_WEIGHT, m_scaleWeight);
    DDX_Check(dx, IDC_BUNDLE_WEIGHT_BY_UNCERTAINTY, m_weightByUncertainty);
    DDX_Radio(dx, IDC_BUNDLE_WEIGHT_BARS, m_scaleBarUse);
    DDX_Check(dx, IDC_BUNDLE_FORCE_VERTICAL, m_forceVertical);
}

void DBundleProgress::SetNumber(UINT id, double value)
{
    CString text;
    text.Format("%f", value);
    SetDlgItemText(int(id), text);
}

void DBundleProgress::UpdateResults()
{
    // This method is public and may be called with no window, in which case there are no fields to
    // fill.
    if (!GetSafeHwnd())
        return;
    // Comes first so that the bar count and scale error read below match the current points.
    m_bundle.CollectScaleBars();
    CString totals;
    totals.Format("%s %d   %s %d", (LPCTSTR)BKWLang.Get("Total Points ="), int(m_bundle.m_points.GetSize()),
                  (LPCTSTR)BKWLang.Get("Scale Bars ="), m_bundle.m_barsUsed);
    SetDlgItemText(IDC_BUNDLE_TOTALS, totals);
    double maximum = 0, mean = 0, rms = 0;
    m_bundle.GetShotErrorStatistics(maximum, mean, rms);
    SetNumber(IDC_BUNDLE_MAX_BEFORE, maximum);
    SetNumber(IDC_BUNDLE_MEAN_BEFORE, mean);
    SetNumber(IDC_BUNDLE_RMS_BEFORE, rms);
    const CTDoc& document = m_bundle.GetDocument();
    CString scale;
    // The unit index is capped at the last name used here: 3 picks entry 3, while 5 or more picks
    // entry 4.
    scale.Format("%f %s", m_bundle.GetRmsScaleError(),
                 (LPCTSTR)BKWLang.Get(CTDoc::m_strUnitNames[document.m_nUnits < 5 ? document.m_nUnits : 4]));
    SetDlgItemText(IDC_BUNDLE_SCALE_ERROR_BEFORE, scale);
    UpdateAdjustedResults();
}

void DBundleProgress::UpdateAdjustedResults()
{
    if (!GetSafeHwnd())
        return;
    CString iterations;
    iterations.Format("%d", m_bundle.m_iterations);
    SetDlgItemText(IDC_BUNDLE_ITERATIONS, iterations);
    double maximum = 0, mean = 0, rms = 0;
    m_bundle.GetPointErrorStats(maximum, mean, rms);
    SetNumber(IDC_BUNDLE_MAX_AFTER, maximum);
    SetNumber(IDC_BUNDLE_MEAN_AFTER, mean);
    SetNumber(IDC_BUNDLE_RMS_AFTER, rms);
    // Shown as a bare number, unlike the error before adjustment, which carries the unit name.
    SetNumber(IDC_BUNDLE_SCALE_ERROR_AFTER, m_bundle.ScaleBarErrors(false));
}

void DBundleProgress::OnProgressStep(int iteration)
{
    // The bar has no window until OnInitDialog attaches it. One iteration is one step, so the bar
    // is full at kProgressSteps.
    if (m_progress.GetSafeHwnd())
        m_progress.SetPos(iteration);
    UpdateAdjustedResults();
}

// Stores the edited options in the adjustment and runs it. Execute is called directly, so the
// final refresh happens only once it returns.
void DBundleProgress::OnBegin()
{
    // Stops on an entry that fails the exchange, and on a second press while a run is still under
    // way.
    if (!UpdateData(TRUE) || m_bundle.m_busy)
        return;
    m_bundle.m_overallScaleWeight = m_scaleWeight;
    m_bundle.m_weightByUncertainty = m_weightByUncertainty != 0;
    m_bundle.m_useScaleBars = m_scaleBarUse == 0;
    m_bundle.m_forceVertical = m_forceVertical != 0;
    // The options are already stored at this point, so answering No skips the run but does not
    // bring back the earlier settings.
    if (m_bundle.m_barsUsed == 0 &&
        AfxMessageBox(BKWLang.Get("Are you sure you want to bundle with NO scalebars?"), MB_YESNO) != IDYES)
        return;
    m_bundle.Execute();
    UpdateAdjustedResults();
}

void DBundleProgress::OnStop()
{
    // Only raises the flag and returns; the computation ends when the adjustment itself acts on
    // it.
    m_bundle.m_stop = true;
}

void DBundleProgress::OnSelectTargets()
{
    CTDoc& document = m_bundle.GetDocument();
    BKWObArray<TargetRef> picked;
    DSelectTargets chooser(document.GetDatabase(), document.GetRootFolder(), &picked, this);
    // The choice is limited to the adjustment's candidates, not the whole document.
    chooser.SetAllowedTargets(m_bundle.m_candidates);
    DlgFontCode::PreModalWithFont(&chooser, DSelectTargets::IDD);
    if (chooser.DoModal() != IDOK)
        return;
    // The old points are dropped only after OK, so cancelling the chooser leaves the adjustment as
    // it was. The new set replaces the old one and is not added to it.
    m_bundle.m_points.DeleteAll();
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        m_bundle.m_points.Add(picked[i]);
    UpdateResults();
}

void DBundleProgress::OnDetails()
{
    DResiduals residuals(this);
    // The report is lent by pointer, which holds because the dialog is modal and ends before this
    // method does.
    residuals.m_pLines = &m_bundle.m_report;
    residuals.m_strHeading = BKWLang.Get("Bundle Adjustment Results");
    DlgFontCode::PreModalWithFont(&residuals, DResiduals::IDD);
    residuals.DoModal();
}

// Refuses to close during a run. The base OnOK is not called, so options edited after the last run
// are not read or stored.
void DBundleProgress::OnOK()
{
    if (m_bundle.m_busy)
        return;
    EndDialog(IDOK);
}

// Raises the stop flag before closing, so a computation still running is told to end. The window
// is not kept open for it, and later updates are caught by the window checks.
void DBundleProgress::OnCancel()
{
    m_bundle.m_stop = true;
    EndDialog(IDCANCEL);
}
