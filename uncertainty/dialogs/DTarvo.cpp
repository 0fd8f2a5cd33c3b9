/*
 * Runs the dialog in which a network is solved, inspected and applied. The constructor ties
 * commands to handlers; OnInitDialog attaches the controls, fills both lists and posts the message
 * that may start an automatic solve. RefreshProgress brings the window up to date with the network
 * by way of FillPointList, which also recomputes and stores each point's statistics. Options
 * travel between controls and members through DoDataExchange, so a handler has to call UpdateData
 * before it relies on them. OnApply sends the text report to the log and, if asked, to the report
 * items.
 */
#include "uncertainty/dialogs/DTarvo.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/network/Tarvo.h"

#include <cstdint>

namespace
{
// Registered during static initialisation under DTarvo::IDD. The control ids used here have to
// match those in DoDataExchange, the command map and the SubclassDlgItem calls; labels that no
// code addresses carry -1.
const platform::DialogRegistration tarvoDialog([] {
    return platform::DialogTemplate(DTarvo::IDD, "Tarvo", CRect(0, 0, 560, 420))
        .WithFont("MS Sans Serif", 8)
        .ListView(IDC_TARVO_INSTRUMENTS, LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS, CRect(5, 5, 200, 120))
        .ListView(IDC_TARVO_POINTS, LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS, CRect(205, 5, 555, 200))
        .DefButton(IDC_TARVO_BEST_FIT, "Best-Fit Only", 0, CRect(5, 125, 100, 139))
        .Button(IDC_TARVO_BEST_FIT_SOLVE, "Best-Fit then Solve", 0, CRect(105, 125, 200, 139))
        .DefButton(IDC_TARVO_SOLVE, "Solve", 0, CRect(5, 143, 100, 157))
        .Button(IDC_TARVO_INSTRUMENT_SETTINGS, "Instrument Settings", 0, CRect(105, 143, 200, 157))
        .Button(IDC_TARVO_TRIM, "Trim Outliers", 0, CRect(5, 161, 100, 175))
        .Button(IDC_TARVO_EXCLUDE, "Exclude Measurements", 0, CRect(105, 161, 200, 175))
        .Group("Auto Solve, Trim Outliers, and Re-Solve", -1, CRect(5, 180, 200, 215))
        .Button(IDC_TARVO_AUTO_SOLVE, "Auto Solve", 0, CRect(10, 193, 80, 207))
        .Check(IDC_TARVO_AUTO_SOLVE_ON_OPEN, "Do this automatically", 0, CRect(85, 195, 195, 205))
        .EndGroup()
        .Group("Uncertainty Field Analysis", -1, CRect(5, 220, 200, 265))
        .Button(IDC_TARVO_BEGIN, "Begin", 0, CRect(10, 232, 50, 246))
        .Static(-1, "Samples:", 0, CRect(55, 234, 90, 244))
        .Edit(IDC_TARVO_SAMPLE_COUNT, 0, CRect(92, 232, 130, 244))
        .Check(IDC_TARVO_USE_TIME_LIMIT, "Time Limit:", 0, CRect(55, 250, 105, 260))
        .Edit(IDC_TARVO_TIME_LIMIT, 0, CRect(107, 248, 140, 260))
        .Static(-1, "min.", 0, CRect(143, 250, 160, 260))
        .EndGroup()
        .Group("Reporting", -1, CRect(5, 270, 200, 330))
        .Button(IDC_TARVO_EXPORT_TEXT, "Export ASCII Text", BS_ICON, CRect(10, 282, 30, 302))
        .Button(IDC_TARVO_EXPORT_HTML, "Export HTML", BS_ICON, CRect(35, 282, 55, 302))
        .Button(IDC_TARVO_EXPORT_EXCEL, "Export EXCEL", BS_ICON, CRect(60, 282, 80, 302))
        .Check(IDC_TARVO_APPEND_REPORT, "Append to Report", 0, CRect(85, 287, 195, 297))
        .Button(IDC_TARVO_INSTRUMENT_ANALYSIS, "Instrument Uncertainty Analysis", 0, CRect(10, 308, 150, 322))
        .Button(IDC_TARVO_COVARIANCE, "CoVar", 0, CRect(155, 308, 195, 322))
        .EndGroup()
        .Group("Apply Results", -1, CRect(5, 335, 300, 415))
        .Check(IDC_TARVO_MAKE_COMPOSITE, "Create composite group:", 0, CRect(10, 347, 110, 357))
        .Edit(IDC_TARVO_COMPOSITE_NAME, 0, CRect(112, 345, 200, 357))
        .Check(IDC_TARVO_MAKE_FIELDS, "Create point uncertainty fields", 0, CRect(10, 361, 200, 371))
        .Check(IDC_TARVO_APPLY_TRANSFORMS, "Apply instrument and point group transforms in VX", 0,
               CRect(10, 375, 250, 385))
        .Check(IDC_TARVO_DEACTIVATE_ZERO, "De-Activate measurements weighted to zero", 0, CRect(10, 389, 250, 399))
        .Button(IDOK, "Apply", 0, CRect(205, 345, 295, 359))
        .Button(IDCANCEL, "Cancel", 0, CRect(205, 363, 295, 377))
        .EndGroup()
        .Group("Summary", -1, CRect(205, 205, 555, 300))
        .Static(IDC_TARVO_POINT_ERROR_LINE, "", 0, CRect(210, 217, 550, 227))
        .Static(IDC_TARVO_TIMING_LINE, "", 0, CRect(210, 231, 550, 241))
        .Static(IDC_TARVO_UNCERTAINTY_LINE, "", 0, CRect(210, 245, 550, 255))
        .Static(IDC_TARVO_SAMPLES_LINE, "", 0, CRect(210, 259, 550, 269))
        .Static(IDC_TARVO_ANALYSIS_TIME_LINE, "", 0, CRect(210, 273, 550, 283))
        .EndGroup()
        .Static(IDC_TARVO_SCALE_BAR_TEXT, "", 0, CRect(305, 305, 555, 315))
        .Button(IDC_TARVO_SCALE_BARS, "Scale Bars", 0, CRect(305, 320, 375, 334));
});

// Carries a resource id in a pointer-typed argument. The step through uintptr_t widens the id to
// pointer size first; the result is a number in disguise and must not be dereferenced.
void* TarvoIcon(UINT id)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

// Fills the cells of points that have no residuals or no samples, so that missing values do not
// read as zeros.
const char kNoPointValue[] = "               ";

} // namespace

// Both lists receive the dialog while it is still being constructed, so their constructors may
// keep the reference but must not use members that are initialised later. The confidence factor
// and text are taken from the network here; FillPointList and RefreshProgress then read the
// dialog's own members.
DTarvo::DTarvo(Tarvo& network, CWnd* parent)
    : CDialog(IDD, parent), m_instrumentList(std::make_unique<DTarvoInstList>(*this)),
      m_pointList(std::make_unique<DTarvoPointList>(*this)), m_confidenceFactor(network.confidenceFactor),
      m_confidenceText(network.confidenceText), m_network(network)
{
    // The Apply button carries IDOK, so OnApply stands in for the usual OK handler and has to
    // close the dialog itself.
    MapCommand(IDOK, &DTarvo::OnApply);
    MapCommand(IDC_TARVO_BEST_FIT, &DTarvo::OnBestFitOnly);
    MapCommand(IDC_TARVO_BEST_FIT_SOLVE, &DTarvo::OnBestFitThenSolve);
    MapCommand(IDC_TARVO_SOLVE, &DTarvo::OnSolve);
    MapCommand(IDC_TARVO_AUTO_SOLVE, &DTarvo::OnAutoSolve);
    MapCommand(IDC_TARVO_TRIM, &DTarvo::OnTrimOutliers);
    MapCommand(IDC_TARVO_EXCLUDE, &DTarvo::OnExcludeMeasurements);
    MapCommand(IDC_TARVO_BEGIN, &DTarvo::OnBegin);
    MapCommand(IDC_TARVO_INSTRUMENT_SETTINGS, &DTarvo::OnInstrumentSettings);
    MapCommand(IDC_TARVO_INSTRUMENT_ANALYSIS, &DTarvo::OnInstrumentAnalysis);
    MapCommand(IDC_TARVO_SCALE_BARS, &DTarvo::OnScaleBars);
    MapCommand(IDC_TARVO_COVARIANCE, &DTarvo::OnCovariance);
    MapCommand(IDC_TARVO_EXPORT_TEXT, &DTarvo::OnExportText);
    MapCommand(IDC_TARVO_EXPORT_EXCEL, &DTarvo::OnExportExcel);
    MapCommand(IDC_TARVO_EXPORT_HTML, &DTarvo::OnExportHtml);
    // Double click and right click both open the editor of the list; the lambdas drop the
    // notification data, which the handlers do not take.
    MapNotify(NM_DBLCLK, IDC_TARVO_INSTRUMENTS, [this](NMHDR*, LRESULT*) { OnEditInstrument(); });
    MapNotify(NM_RCLICK, IDC_TARVO_INSTRUMENTS, [this](NMHDR*, LRESULT*) { OnEditInstrument(); });
    MapNotify(NM_DBLCLK, IDC_TARVO_POINTS, [this](NMHDR*, LRESULT*) { OnEditPoint(); });
    MapNotify(NM_RCLICK, IDC_TARVO_POINTS, [this](NMHDR*, LRESULT*) { OnEditPoint(); });
    MapMessage(kMsgAutoSolve, &DTarvo::OnAutoSolveMessage);
}

// Destroying a unique_ptr needs the complete list classes, so the destructor is defaulted in a
// source file.
DTarvo::~DTarvo() = default;

// Works in both directions: UpdateData(TRUE) reads the controls into the members,
// UpdateData(FALSE) writes the members out and replaces input not yet read. The point error and
// uncertainty lines are absent because FillPointList sets their text directly.
void DTarvo::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_TARVO_MAKE_COMPOSITE, m_makeCompositeGroup);
    DDX_TextString(dx, IDC_TARVO_COMPOSITE_NAME, m_compositeGroupName);
    DDX_Check(dx, IDC_TARVO_MAKE_FIELDS, m_makeUncertaintyFields);
    DDX_Check(dx, IDC_TARVO_APPLY_TRANSFORMS, m_applyTransforms);
    DDX_TextInt(dx, IDC_TARVO_SAMPLE_COUNT, m_sampleCount);
    DDX_Check(dx, IDC_TARVO_USE_TIME_LIMIT, m_useTimeLimit);
    DDX_TextDouble(dx, IDC_TARVO_TIME_LIMIT, m_timeLimit);
    DDX_Text(dx, IDC_TARVO_SAMPLES_LINE, m_samplesLine);
    DDX_Check(dx, IDC_TARVO_APPEND_REPORT, m_appendToReport);
    DDX_Text(dx, IDC_TARVO_TIMING_LINE, m_timingLine);
    DDX_Text(dx, IDC_TARVO_ANALYSIS_TIME_LINE, m_analysisTimeLine);
    DDX_Check(dx, IDC_TARVO_AUTO_SOLVE_ON_OPEN, m_autoSolve);
    DDX_Check(dx, IDC_TARVO_DEACTIVATE_ZERO, m_deactivateZeroWeighted);
}

BOOL DTarvo::OnInitDialog()
{
    // The members have to be attached to their controls before anything below uses them, such as
    // InsertColumn or SetIcon.
    m_instrumentList->SubclassDlgItem(IDC_TARVO_INSTRUMENTS, this);
    m_pointList->SubclassDlgItem(IDC_TARVO_POINTS, this);
    m_textButton.SubclassDlgItem(IDC_TARVO_EXPORT_TEXT, this);
    m_htmlButton.SubclassDlgItem(IDC_TARVO_EXPORT_HTML, this);
    m_excelButton.SubclassDlgItem(IDC_TARVO_EXPORT_EXCEL, this);
    m_uncertaintyLine.SubclassDlgItem(IDC_TARVO_UNCERTAINTY_LINE, this);
    m_pointErrorLine.SubclassDlgItem(IDC_TARVO_POINT_ERROR_LINE, this);
    m_trimButton.SubclassDlgItem(IDC_TARVO_TRIM, this);
    m_scaleBarText.SubclassDlgItem(IDC_TARVO_SCALE_BAR_TEXT, this);
    m_scaleBarsButton.SubclassDlgItem(IDC_TARVO_SCALE_BARS, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Has to come before FillPointList, which displays the rankings and sorts the rows.
    m_network.points.ComputeRankings();

    DTarvoInstList& instruments = *m_instrumentList;
    instruments.SetExtendedStyle(instruments.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                 LVS_EX_CHECKBOXES | LVS_EX_FLATSB);
    instruments.EnableToolTips(TRUE);
    instruments.InsertColumn(0, "Weight", LVCFMT_RIGHT);
    instruments.InsertColumn(1, "Instrument (check if moving)", LVCFMT_LEFT);
    FillInstrumentList();
    // Autosizing measures the rows that are present, so the list is filled first.
    for (int column = 0; column < instruments.GetColumnCount(); ++column)
        instruments.SetColumnWidth(column, LVSCW_AUTOSIZE);

    DTarvoPointList& points = *m_pointList;
    points.SetExtendedStyle(points.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    points.EnableToolTips(TRUE);
    // The position of a heading is the column number that FillPointList writes to: 2 and 3 for
    // error and ranking, 4 to 7 for the uncertainties, 8 for the measurements. A new column means
    // changing both places, the loop bound and the alignment test.
    const char* headings[] = {"Weight", "Point", "Max Err", "Ranking", "Ux", "Uy", "Uz", "Umag", "Meas"};
    for (int column = 0; column < 9; ++column)
        points.InsertColumn(column, headings[column], column == 1 || column == 8 ? LVCFMT_LEFT : LVCFMT_RIGHT);
    // Set before the first fill, because FillPointList ends with a sort. Column 3 is the ranking.
    points.SetSortParameters(3, 1);
    FillPointList();
    for (int column = 0; column < points.GetColumnCount(); ++column)
        points.SetColumnWidth(column, LVSCW_AUTOSIZE);

    m_textButton.SetIcon(TarvoIcon(IDI_TARVO_TEXT));
    m_htmlButton.SetIcon(TarvoIcon(IDI_TARVO_HTML));
    m_excelButton.SetIcon(TarvoIcon(IDI_TARVO_EXCEL));
    m_trimButton.EnableWindow(FALSE);
    // Hides the options for applying results. The hidden controls still take part in the data
    // exchange, so their members keep their values, and a set m_autoSolve still starts a solve.
    if (m_planMode)
        for (UINT id : {IDC_TARVO_MAKE_COMPOSITE, IDC_TARVO_COMPOSITE_NAME, IDC_TARVO_MAKE_FIELDS,
                        IDC_TARVO_APPLY_TRANSFORMS, IDC_TARVO_AUTO_SOLVE_ON_OPEN, IDC_TARVO_DEACTIVATE_ZERO})
            GetDlgItem(int(id))->ShowWindow(SW_HIDE);
    SetWindowText(m_caption);
    // Posted rather than called, so that the solve starts from the message loop after this method
    // has returned and not in the middle of initialisation. It is posted in every case; the
    // handler checks the option.
    PostMessage(kMsgAutoSolve);
    return TRUE;
}

void DTarvo::FillInstrumentList()
{
    DTarvoInstList& list = *m_instrumentList;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (int i = 0; i < m_network.instruments.GetCount(); ++i) {
        const TarvoInstrument& instrument = *m_network.instruments.GetAt(i);
        // The weight is the item text and not a subitem because label editing in a list view works
        // on the item text alone.
        const int row =
            list.InsertItem(list.GetItemCount(), FormatTarvoNumber(instrument.weightFactor, m_network.valuePrecision));
        // Keeps the index in the network with the row, so the instrument can be found whatever the
        // row's position.
        list.SetItemData(row, DWORD_PTR(i));
        list.SetCheck(row, instrument.moving != 0);
        list.SetItemText(row, 1, instrument.GetLabel());
    }
    list.SetRedraw(TRUE);
}

void DTarvo::FillPointList()
{
    DTarvoPointList& list = *m_pointList;
    // The selection has to be read before the rows are deleted. Only the first selected entry is
    // restored, and its value is compared with point indexes below, not with positions on screen.
    CDWordArray selected;
    list.GetSelectedRows(selected);
    const int remembered = selected.GetSize() > 0 ? int(selected[0]) : -1;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    const int value = m_network.valuePrecision;
    const int error = m_network.errorPrecision;
    double magnitudeSum = 0.0, magnitudeMax = 0.0;
    int magnitudeCount = 0, worst = -1;
    for (int j = 0; j < m_network.points.GetSize(); ++j) {
        TarvoPoint& point = *m_network.points.GetAt(j);
        const int row = list.InsertItem(list.GetItemCount(), FormatTarvoNumber(point.weight, value));
        list.SetItemData(row, DWORD_PTR(j));
        if (j == remembered)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemText(row, 1, point.name);
        // A point without residuals has no error or ranking to show, so both cells are blanked.
        if (point.residuals.GetSize() > 0) {
            list.SetItemText(row, 2, FormatTarvoNumber(point.maxResidual, error));
            CString ranking;
            ranking.Format("%.0f%%", AdjustDoubleForRounding(point.ranking));
            list.SetItemText(row, 3, ranking);
        } else {
            list.SetItemText(row, 2, kNoPointValue);
            list.SetItemText(row, 3, kNoPointValue);
        }
        // Rotates the samples by the inverse working frame, so Ux, Uy and Uz lie along the axes of
        // that frame. The statistics are recomputed from the samples on every fill.
        if (point.uncertaintyField.ComputeStatistics(point.statistics, m_network.workingFrameInverse)) {
            point.hasStatistics = 1;
            // Has to follow a fresh computation: with a factor of 2 an rms of 0.003 becomes 0.006,
            // and scaling the stored value again would make it 0.012. Maxima and means stay
            // unscaled.
            point.statistics.Scale(m_confidenceFactor);
            list.SetItemText(row, 4, FormatTarvoNumber(point.statistics.rms.x, error));
            list.SetItemText(row, 5, FormatTarvoNumber(point.statistics.rms.y, error));
            list.SetItemText(row, 6, FormatTarvoNumber(point.statistics.rms.z, error));
            list.SetItemText(row, 7, FormatTarvoNumber(point.statistics.rmsMagnitude, error));
            magnitudeSum += point.statistics.rmsMagnitude;
            ++magnitudeCount;
            // The strict comparison keeps the first of equal points. If all magnitudes are 0, as
            // with a single sample per point, worst stays -1, which is why the name is guarded
            // below.
            if (point.statistics.rmsMagnitude > magnitudeMax) {
                magnitudeMax = point.statistics.rmsMagnitude;
                worst = j;
            }
        } else {
            // ComputeStatistics returns before it writes anything for an empty field, so older
            // figures may remain in the point; this flag tells readers not to use them.
            point.hasStatistics = 0;
            for (int column = 4; column <= 7; ++column)
                list.SetItemText(row, column, kNoPointValue);
        }
        list.SetItemText(row, 8, point.instrumentPattern);
    }

    CString line;
    double rms = 0.0, average = 0.0, largest = 0.0;
    int largestIndex = -1;
    // Without residual statistics the line stays empty, and setting it clears the text of an
    // earlier solution.
    if (m_network.points.GetResidualStatistics(rms, average, largest, largestIndex)) {
        const CString name = largestIndex >= 0 ? m_network.points.GetAt(largestIndex)->name : CString();
        // Each %.*f takes two arguments, the number of decimals and then the value, so they have
        // to stay in pairs.
        line.Format("Point Error: Overall RMS = %.*f, Average = %.*f, Max = %.*f '%s'", error,
                    AdjustDoubleForRounding(rms), error, AdjustDoubleForRounding(average), error,
                    AdjustDoubleForRounding(largest), name.GetString());
    }
    m_pointErrorLine.SetWindowText(line);
    line.Empty();
    if (magnitudeCount > 0) {
        const CString name = worst >= 0 ? m_network.points.GetAt(worst)->name : CString();
        // The average covers just the points that have samples: magnitudes of 0.002 and 0.004 and
        // one point without samples give 0.003.
        line.Format("Uncertainty Magnitude:  Average = %.*f, Max = %.*f '%s'", error,
                    AdjustDoubleForRounding(magnitudeSum / magnitudeCount), error,
                    AdjustDoubleForRounding(magnitudeMax), name.GetString());
    }
    m_uncertaintyLine.SetWindowText(line);

    // Sorting waits until every cell is written, since it compares their contents, and it may move
    // any row.
    list.Sort();
    list.SetRedraw(TRUE);
    // Row numbers from before the sort no longer hold, so the row is looked up by its point index.
    // With nothing remembered, -1 turns into the largest DWORD_PTR, which no row carries.
    const int row = list.GetItemFromRow(DWORD_PTR(remembered));
    if (row >= 0)
        list.EnsureVisible(row, FALSE);
    RefreshScaleBars();
}

int DTarvo::RefreshProgress()
{
    // The first point's count is shown for the whole network; a network without points shows 0.
    const int samples =
        m_network.points.GetSize() > 0 ? m_network.points.GetAt(0)->uncertaintyField.GetSampleCount() : 0;
    m_samplesLine.Format("%s, Samples: %d, WCF: %s", m_confidenceText.GetString(), samples,
                         m_network.workingFrameName.GetString());
    m_analysisTimeLine.Empty();
    // Writes all exchanged members, settings included, so a handler that leads here should have
    // read the controls beforehand.
    UpdateData(FALSE);
    FillPointList();
    // Lets the window repaint during a long calculation. Other handlers can run inside this call,
    // so state may have changed when it returns.
    ProcessWaitingMessages();
    return 1;
}

LRESULT DTarvo::OnAutoSolveMessage(WPARAM, LPARAM)
{
    // Goes by the member, without reading the check box again.
    if (m_autoSolve)
        OnAutoSolve();
    return 0;
}

void DTarvo::OnCancel()
{
    // The controls are read on cancelling too, so the members hold the options as last entered.
    UpdateData(TRUE);
    EndDialog(IDCANCEL);
}

void DTarvo::OnApply()
{
    // Brings the append option up to date before it is tested below.
    UpdateData(TRUE);
    CStringArray lines;
    BuildTextReport(lines, 3);
    // Line ends are removed because each array element becomes an entry of its own.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        lines[i].Remove('\n');
    m_network.document->AddLogLines(lines, LogEntry::eReferenceChange);
    if (m_appendToReport && lines.GetSize() > 0) {
        // The log goes to the network's document, the report item to the current one; without a
        // current document only the log is written.
        if (CTDoc* current = GetCurrentDoc()) {
            auto* item = new FitReportItem;
            // The first line becomes the item's name and the rest its body, hence the test for at
            // least one line.
            item->m_strName = lines[0];
            for (INT_PTR i = 1; i < lines.GetSize(); ++i)
                item->m_lines.Add(lines[i]);
            current->m_fitReportItems.Add(item);
        }
    }
    // The base class closes the dialog with IDOK, so this has to come last.
    CDialog::OnOK();
}
