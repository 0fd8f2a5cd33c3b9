// The network dialog's commands: solving, trimming, the Monte Carlo analysis, the sub-dialogs and
// the property dialogs of the listed instruments and points.
#include "uncertainty/dialogs/DTarvo.h"

#include "cad/DResiduals.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/dialogs/DTarvoInstUncertaintyAnalysis.h"
#include "uncertainty/dialogs/DTarvoInstrumentSettings.h"
#include "uncertainty/dialogs/DTarvoScaleBars.h"
#include "uncertainty/dialogs/DTarvoTrim.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
// Shared by OnSolve, OnAutoSolve and OnBegin, which show it and stop before computing when
// PrepareSystem returns false.
const char kPrepareFailed[] = "Eror preparing Tarvo system matrices.";
} // namespace

// Replacing m_timer destroys the timer of the previous command, so ElapsedText measures from the
// latest start only.
void DTarvo::StartTimer()
{
    m_timer = std::make_unique<MonitorDuration>("Tarvo");
}

// Gives an empty string while no command has started a timer yet.
CString DTarvo::ElapsedText() const
{
    return m_timer ? m_timer->GetTimeIntervalString() : CString();
}

// UpdateData(FALSE) overwrites the controls with the members, so a command must first call
// UpdateData(TRUE) or the operator's unsaved edits are lost. The two lists are refilled separately
// from the network.
void DTarvo::ShowResults()
{
    UpdateData(FALSE);
    FillInstrumentList();
    FillPointList();
}

// Stops after the best fit, without preparing or solving the system. On failure it returns before
// ShowResults, so the earlier timing line and lists stay on screen.
void DTarvo::OnBestFitOnly()
{
    UpdateData(TRUE);
    StartTimer();
    if (!m_network.BestFitInstruments()) {
        AfxMessageBox(BKWLang.Get("Solution error on initial Best-Fit."));
        return;
    }
    m_network.points.ComputeRankings();
    m_timingLine.Format("Best-Fit Time: %s", ElapsedText().GetString());
    ShowResults();
}

// The best fit runs first and must succeed before the system is solved from it. OnSolve starts the
// timer itself, so the time shown does not include the best fit.
void DTarvo::OnBestFitThenSolve()
{
    UpdateData(TRUE);
    if (!m_network.BestFitInstruments()) {
        AfxMessageBox(BKWLang.Get("Solution error on initial Best-Fit."));
        return;
    }
    OnSolve();
}

// The order matters: the system is prepared before Solve, and the rankings are recomputed from the
// solution before the lists are refilled. The trim button is enabled only once a solution has been
// made.
void DTarvo::OnSolve()
{
    UpdateData(TRUE);
    StartTimer();
    if (!m_network.PrepareSystem()) {
        AfxMessageBox(kPrepareFailed);
        return;
    }
    m_network.Solve(1);
    m_network.points.ComputeRankings();
    m_timingLine.Format("System Solution Time: %s", ElapsedText().GetString());
    ShowResults();
    m_trimButton.EnableWindow(TRUE);
}

void DTarvo::OnAutoSolve()
{
    UpdateData(TRUE);
    // The question appears only on a repeated run; answering No leaves the network, the timer and
    // the stored outliers as they were.
    if (m_autoSolved &&
        AfxMessageBox(BKWLang.Get("System has already been auto-solved.  Are you sure you want to do it again?"),
                      MB_YESNO) == IDNO)
        return;
    m_autoSolved = true;
    StartTimer();
    if (!m_network.PrepareSystem()) {
        AfxMessageBox(kPrepareFailed);
        return;
    }
    CStringArray trimmed;
    m_network.AutoSolve(trimmed, 1);
    m_network.points.ComputeRankings();
    // Appending keeps the outliers of earlier runs and manual trims, because the local array holds
    // just those of this run.
    m_trimmedOutliers.Append(trimmed);
    m_timingLine.Format("System Solution Time: %s", ElapsedText().GetString());
    ShowResults();
    m_trimButton.EnableWindow(TRUE);
}

// Trims by the threshold and choices of the options dialog, then lists what was trimmed. It does
// not solve again: the network keeps its present solution until the operator presses Solve.
void DTarvo::OnTrimOutliers()
{
    DTarvoTrim options(m_network, this);
    DlgFontCode::PreModalWithFont(&options, DTarvoTrim::IDD);
    if (options.DoModal() != IDOK)
        return;
    CStringArray lines;
    m_network.TrimOutliers(options.m_threshold, options.m_trimKind == 1, lines, options.m_trimType == 1);
    // Counted before any heading goes in, so it is the number of lines TrimOutliers returned. With
    // 3 such lines the array ends up with 5: the Solve hint, the header, then the 3 outliers.
    const int count = int(lines.GetSize());
    CString header;
    header.Format("%d Outliers beyond %f %% ranking trimmed:", count, options.m_threshold);
    lines.InsertAt(0, header);
    FillPointList();
    if (count > 0)
        lines.InsertAt(0, "Press Solve in order to reoptimize with the adjusted weights.");
    DResiduals result(this);
    // The residuals dialog gets a pointer to the local array, which works because DoModal returns
    // before the array goes out of scope.
    result.m_pLines = &lines;
    result.m_strHeading = BKWLang.Get("Residuals");
    result.acceptMode = 0;
    DlgFontCode::PreModalWithFont(&result, DResiduals::IDD);
    result.DoModal();
    if (count > 0)
        m_trimmedOutliers.Append(lines);
}

void DTarvo::OnExcludeMeasurements()
{
    if (m_network.ExcludeMeasurements())
        FillPointList();
}

// Old uncertainty fields are cleared and the point list refilled before the run, so stale results
// are not shown meanwhile. If preparing fails, the fields stay cleared.
void DTarvo::OnBegin()
{
    UpdateData(TRUE);
    m_network.points.ClearUncertaintyFields();
    FillPointList();
    StartTimer();
    if (!m_network.PrepareSystem()) {
        AfxMessageBox(kPrepareFailed);
        return;
    }
    // With the time limit switched off, 0.0 is passed in place of m_timeLimit.
    m_network.ComputeUncertaintyClouds(m_sampleCount, m_useTimeLimit ? m_timeLimit : 0.0);
    // The count is read back from the first point's field instead of repeating the requested
    // m_sampleCount; a network without points reports 0.
    const int samples =
        m_network.points.GetSize() > 0 ? m_network.points.GetAt(0)->uncertaintyField.GetSampleCount() : 0;
    m_samplesLine.Format("%s, Samples: %d, WCF: %s", m_confidenceText.GetString(), samples,
                         m_network.workingFrameName.GetString());
    m_analysisTimeLine.Format("Uncertainty Analysis Time: %s", ElapsedText().GetString());
    ShowResults();
}

void DTarvo::OnInstrumentSettings()
{
    UpdateData(TRUE);
    DTarvoInstrumentSettings settings(m_network, this);
    DlgFontCode::PreModalWithFont(&settings, DTarvoInstrumentSettings::IDD);
    // The settings dialog changes the network as its buttons are pressed, so the lists are
    // refilled however it was closed.
    settings.DoModal();
    FillInstrumentList();
    FillPointList();
}

void DTarvo::OnInstrumentAnalysis()
{
    DTarvoInstUncertaintyAnalysis analysis(m_network, this);
    DlgFontCode::PreModalWithFont(&analysis, DTarvoInstUncertaintyAnalysis::IDD);
    analysis.DoModal();
}

// Keeps to one modeless window through the tracker. The window must live on the heap because it
// outlasts this call; it is deleted here only when its creation fails.
void DTarvo::OnScaleBars()
{
    if (m_scaleBarTracker.IsAlreadyPopped(true))
        return;
    auto* window = new DTarvoScaleBars(&m_scaleBarTracker, m_network);
    if (!DlgFontCode::PreModelessWithFont(window, DTarvoScaleBars::IDD, this)) {
        delete window;
        return;
    }
    window->ShowWindow(SW_SHOW);
}

void DTarvo::RefreshScaleBars()
{
    CString summary;
    m_network.scaleBars.GetSummary(summary);
    m_scaleBarText.SetWindowText(summary);
    // The window is refilled only if the tracker holds a scale bar dialog whose window exists;
    // otherwise just the summary line changes.
    if (auto* window = dynamic_cast<DTarvoScaleBars*>(m_scaleBarTracker.GetDlg()); window && window->GetSafeHwnd())
        window->FillList();
}

void DTarvo::OnEditInstrument()
{
    const int row = m_instrumentList->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    // The item data, not the row, is the index into the instruments, so the lookup does not depend
    // on the order of the rows. The range check covers an index that no longer fits the network.
    const int item = int(m_instrumentList->GetItemData(row));
    if (item < 0 || item >= m_network.instruments.GetCount())
        return;
    m_network.instruments.GetAt(item)->EditProperties();
    FillInstrumentList();
}

// Works as OnEditInstrument does, with the item data as the index into the points. With several
// rows selected, the first one is edited.
void DTarvo::OnEditPoint()
{
    const int row = m_pointList->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    const int item = int(m_pointList->GetItemData(row));
    if (item < 0 || item >= m_network.points.GetSize())
        return;
    m_network.points.GetAt(item)->EditProperties();
    FillPointList();
}
