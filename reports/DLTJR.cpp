/*
 * Builds and prints the report of one tracker job in a modal dialog whose single grid holds the
 * whole document. RunJobReport, registered during static initialisation, copies the request into
 * the dialog, runs it and answers whether the operator wants to go back to measuring. OnInitDialog
 * prepares the grid and the line number and control code texts first, because the footer and the
 * title block use them, then fills the grid and prints it. The report grows strictly downwards:
 * Append adds rows and returns the last, and the writers place their cells relative to it.
 * m_saveMode selects the final or the draft layout.
 */
#include "reports/DLTJR.h"

#include "controls/grid/GridPrintPage.h"
#include "document/CTDoc.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterJobReport.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CStdioFile.h"
#include "platform/paths/AppFolders.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>

namespace
{
// Print starts disabled and is enabled by OnInitDialog in save mode only, so it stays grey on a
// draft.
const platform::DialogRegistration jobReportDialog([] {
    return platform::DialogTemplate(DLTJR::IDD, "Laser Tracker Job Report", CRect(0, 0, 620, 400))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "Save and Exit", 0, CRect(7, 3, 87, 17))
        .Button(IDC_LTJR_PRINT, "Print", WS_DISABLED, CRect(92, 3, 142, 17))
        .Button(IDC_LTJR_RETURN, "Return to Measurements", 0, CRect(147, 3, 247, 17))
        .Custom(IDC_LTJR_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 22, 613, 393));
});

// Column 1 holds the point name, 2 to 4 the nominals, 5 to 7 the actuals, 8 to 10 the deviations
// and 11 the total. WriteGroup uses these positions as plain numbers, so the count cannot change
// on its own.
constexpr ROWCOL kReportColumns = 11;
constexpr COLORREF kReportBlue = RGB(0, 0, 255);
constexpr COLORREF kReportRed = RGB(255, 0, 0);
constexpr COLORREF kOutOfTolerance = RGB(255, 128, 128);
// Marks a deviation whose tolerance is inactive. Such a cell never turns kOutOfTolerance, since
// that test requires an active tolerance.
constexpr COLORREF kToleranceOff = RGB(210, 210, 210);

// One log to append: its path, the heading above its lines, and the message shown when it cannot
// be opened.
struct KlxCheckFile {
    const char* path;
    const char* heading;
    const char* missing;
};
constexpr KlxCheckFile kKlxCheckFiles[] = {
    {"C:\\Veltrane KLX Data\\System\\BirdBathCheck.txt", "Last BirdBath Check",
     "Tracker BirdBath Check Log File Not Found!\nSee Administrator."},
    {"C:\\Veltrane KLX Data\\System\\ADMCheck.txt", "Last ADM Check",
     "Tracker ADM Check Log File Not Found!\nSee Administrator."},
    {"C:\\Veltrane KLX Data\\System\\LTrackOpCheck.txt", "Op's Check Summary",
     "Tracker Op's Check Log File Not Found!\nSee Administrator."},
};

// Rounds to four decimals for display only: 1.23456 becomes "1.2346". Limits are tested on the
// unrounded values, so with a limit of 0.01 a deviation of 0.01004 is coloured although it prints
// as 0.0100.
CString ReportNumber(double value)
{
    CString text;
    text.Format("%.4f", value);
    return text;
}

// True only when the dialog was left through "Return to Measurements"; closing it in another way
// gives false.
bool RunJobReport(const ClusterJobReport& request, ClusterFile& cluster, CTDoc& document, CWnd* parent)
{
    DLTJR report(cluster, document, parent);
    // Mode and temperatures must be set before DoModal, because OnInitDialog writes and prints the
    // report while the dialog is opening.
    report.m_saveMode = request.saveMode ? 1 : 0;
    report.m_startTemperature = request.startTemperature;
    report.m_endTemperature = request.endTemperature;
    DlgFontCode::PreModalWithFont(&report, DLTJR::IDD);
    report.DoModal();
    return report.m_returnToMeasurements != 0;
}

const struct JobReportRegistration {
    JobReportRegistration() { ClusterJobReport::RegisterRunner(&RunJobReport); }
} jobReportRegistration;
} // namespace

// The cluster and the document are held by reference, so both must outlive the dialog.
DLTJR::DLTJR(ClusterFile& cluster, CTDoc& document, CWnd* parent)
    : CGXPrintSupportDialog(IDD, parent), m_cluster(cluster), m_document(document)
{
    MapCommand(IDC_LTJR_PRINT, &DLTJR::OnFilePrint);
    MapCommand(IDC_LTJR_RETURN, &DLTJR::OnReturn);
}

BOOL DLTJR::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid.SubclassDlgItem(IDC_LTJR_GRID, this);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    // Append adds below this row, which stays blank: the first Append(2) creates rows 2 and 3 and
    // returns 3.
    m_grid.SetRowCount(1);
    m_grid.SetColCount(kReportColumns);
    // Zero sizes hide the header column and the header row.
    m_grid.SetColWidth(0, 0);
    m_grid.SetRowHeight(0, 0);
    m_grid.SetColWidth(1, 140);
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    m_grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetReadOnly(true)
        .SetHorizontalAlignment(CGXStyle::AlignRight);
    m_grid.m_resizeColWidths = true;
    m_grid.m_resizeRowHeights = true;
    m_grid.m_moveRows = false;
    m_grid.ShowGridLines(false);
    CGridProperties& print = m_grid.GetProperties();
    print.m_blackWhite = false;
    print.m_display3dButtons = true;
    print.SetMargins(72, 36, 72, 36);

    // The first measurement speaks for the whole job. With an empty cluster both texts stay empty,
    // and the footer and title are written without them.
    if (m_cluster.m_Measurements.GetSize() > 0) {
        const TMeas& first = *m_cluster.m_Measurements[0];
        m_lineNumberText.Format(BKWLang.Get("Line Number: %d"), int(first.m_Line));
        m_controlCodeText.Format(BKWLang.Get("Control Code: %s"), first.m_ControlCode.GetString());
    }
    CString footer;
    footer.Format(m_saveMode ? "Laser Tracker Report        %s  %s     $D" : "Draft Laser Tracker Report        %s  %s     $D ",
                  m_lineNumberText.GetString(), m_controlCodeText.GetString());
    print.GetFooter().Empty();
    print.GetFooter().SetText(1, 1, footer);
    // A draft has nothing to accept or go back to: its default button reads "OK" and the return
    // button is hidden.
    if (m_saveMode) {
        if (CWnd* printButton = GetDlgItem(IDC_LTJR_PRINT))
            printButton->EnableWindow(TRUE);
    } else {
        SetDlgItemText(IDOK, BKWLang.Get("OK"));
        if (CWnd* back = GetDlgItem(IDC_LTJR_RETURN))
            back->ShowWindow(SW_HIDE);
    }
    FillReport();
    // Must follow FillReport, since it prints what the grid holds. The result is ignored, so the
    // dialog still opens when no printer was found.
    PrintToReportPrinter();
    return TRUE;
}

void DLTJR::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has attached the grid. The grid keeps 10
    // pixels free at the sides and bottom and 40 at the top for the buttons: a client area of 620
    // by 400 gives a grid of 600 by 350.
    if (m_grid.GetSafeHwnd())
        m_grid.MoveWindow(10, 40, cx - 20, cy - 50, TRUE);
}

void DLTJR::OnReturn()
{
    // Set before OnOK, because RunJobReport reads the flag once the dialog has closed.
    m_returnToMeasurements = 1;
    OnOK();
}

void DLTJR::FillReport()
{
    m_grid.SetAllReadOnly(false);
    WriteReport();
    // A missing log does not stop the others: its message is shown and the loop goes on, so up to
    // three messages can follow one another.
    for (const KlxCheckFile& check : kKlxCheckFiles)
        if (!AppendCheckFile(platform::LocalPath(check.path), BKWLang.Get(check.heading)))
            AfxMessageBox(BKWLang.Get(check.missing));
    m_grid.SetAllReadOnly(true);
}

ROWCOL DLTJR::Append(ROWCOL count)
{
    return m_grid.AppendRows(count);
}

// Font, alignment and colour are set on the first cell alone, which stands for the whole covered
// span.
void DLTJR::Title(ROWCOL row, ROWCOL first, ROWCOL last, const CString& text, int size, bool italic, COLORREF colour)
{
    m_grid.SetCoveredCellText(row, first, last, text);
    m_grid.SetCellFontSize(row, first, size);
    m_grid.SetCellBold(row, first);
    if (italic)
        m_grid.SetCellItalic(row, first);
    m_grid.CenterCell(row, first);
    m_grid.SetCellTextColor(row, first, colour);
}

void DLTJR::AcceptanceBox(const char* caption)
{
    // With r = 20 the new rows are 13 to 20. The box spans rows 15 to 19, its top edge being the
    // bottom border of row 14, and the captions stand in row 20; row 13 stays free as a gap.
    const ROWCOL r = Append(8);
    Title(r, 1, 5, BKWLang.Get(caption), 15, false, kReportBlue);
    Title(r, 6, 10, BKWLang.Get("Date"), 15, false, kReportBlue);
    // The signature box over columns 2 and 3 of the five rows above the caption, and the date line.
    m_grid.SetBottomBorder(r - 6, 2, 3, 2, kReportBlue);
    m_grid.SetBottomBorder(r - 1, 2, 3, 2, kReportBlue);
    m_grid.SetLeftBorder(r - 5, r - 1, 2, 2, kReportBlue);
    m_grid.SetRightBorder(r - 5, r - 1, 3, 2, kReportBlue);
    m_grid.SetBottomBorder(r - 1, 7, 9, 2, kReportBlue);
}

void DLTJR::WriteReport()
{
    ROWCOL row = Append(2);
    Title(row, 1, kReportColumns, "Harnvik", 28, true, kReportBlue);
    row = Append(1);
    Title(row, 1, kReportColumns, BKWLang.Get("Laser Tracker Report"), 28, true, kReportBlue);
    row = Append(1);
    m_grid.SetBottomBorder(row, 1, kReportColumns, 3, kReportBlue);
    // Remembered because the frame around the title block can be drawn only when its last row is
    // known, after the mode-dependent part.
    const ROWCOL boxTop = row + 1;

    if (m_saveMode) {
        AcceptanceBox("Operator Acceptance");
        AcceptanceBox("QA Acceptance");
        Append(1);
    } else {
        row = Append(2);
        Title(row, 1, 10, BKWLang.Get("DRAFT"), 64, true, kReportRed);
        row = Append(2);
        Title(row, 1, 10, BKWLang.Get("CAUTION: Incomplete temperature compensation!"), 32, true, kReportRed);
    }
    row = Append(2);
    CString part;
    part.Format("%s                 %s", m_lineNumberText.GetString(), m_controlCodeText.GetString());
    Title(row, 1, 10, part, 14, false, 0);
    Append(1);
    if (m_saveMode) {
        row = Append(1);
        CString temperatures;
        temperatures.Format(BKWLang.Get("Initial Temperature = %4.1fF   Final Temperature = %4.1fF"),
                            m_startTemperature, m_endTemperature);
        Title(row, 1, 10, temperatures, 14, false, 0);
        Append(1);
        row = Append(1);
        CString compensation;
        // The printed starting temperature is the mean of both readings: 70.0 and 74.0 give 72.0F.
        // This is text only; no coordinate is changed here.
        compensation.Format(BKWLang.Get("Temperature Compensation From %4.1fF to 68.0F"),
                            (m_startTemperature + m_endTemperature) / 2);
        Title(row, 1, 10, compensation, 14, false, 0);
    }
    // This closing row becomes the bottom of the frame, whose sides run from boxTop down to it.
    row = Append(1);
    m_grid.SetLeftBorder(boxTop, row, 1, 2, kReportBlue);
    m_grid.SetRightBorder(boxTop, row, kReportColumns, 2, kReportBlue);
    m_grid.SetBottomBorder(row, 1, kReportColumns, 2, kReportBlue);

    for (int group = 0; group < int(m_cluster.m_Measurements.GetSize()); ++group)
        WriteGroup(group);
    Append(1);
}

void DLTJR::WriteGroup(int index)
{
    TMeas& group = *m_cluster.m_Measurements[index];
    ROWCOL row = Append(3);
    CString caption;
    caption.Format(BKWLang.Get("Measurement ID:%s (%s)"), group.m_MeasurementID.GetString(),
                   group.m_Description.GetString());
    m_grid.SetCellText(row, 1, caption);
    m_grid.SetCellFontSize(row, 1, 14);
    m_grid.SetCellBold(row, 1);
    m_grid.SetStyleRange(CGXRange().SetCols(1, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));

    // Decides both the headings and the axis checks: X, Y and Z deviations are coloured for point
    // groups only, while the total is checked for every kind of group.
    const bool point = StringHelper::NameCompare(group.m_FeatureType, "POINT") != FALSE;
    row = Append(2);
    const struct {
        ROWCOL first;
        ROWCOL last;
        const char* pointText;
        const char* otherText;
    } headings[] = {{1, 1, "Name", "Name"},
                    {2, 4, "Nominals", "Reference Nominals"},
                    {5, 7, "Actuals", "Actuals"},
                    {8, 10, "Deviations", "Projected Deviations"},
                    {11, 11, "Total", ""}};
    for (const auto& heading : headings) {
        m_grid.SetCoveredCellText(row, heading.first, heading.last,
                                  BKWLang.Get(point ? heading.pointText : heading.otherText));
        m_grid.CenterCell(row, heading.first);
    }
    row = Append(1);
    for (ROWCOL block = 0; block < 3; ++block) {
        const char* axes[3] = {"STA", "BL", "WL"};
        for (ROWCOL axis = 0; axis < 3; ++axis) {
            // Blocks start at columns 2, 5 and 8, so WL of the actuals (block 1, axis 2) lands in
            // column 7.
            m_grid.SetCellText(row, 2 + block * 3 + axis, axes[axis]);
            m_grid.CenterCell(row, 2 + block * 3 + axis);
        }
    }
    m_grid.SetCellText(row, 11, BKWLang.Get("Deviation"));
    m_grid.CenterCell(row, 11);
    m_grid.SetBottomBorder(row, 1, kReportColumns, 3, kReportBlue);

    const bool toleranceOn[4] = {group.IsXToleranceActive(), group.IsYToleranceActive(), group.IsZToleranceActive(),
                                 group.IsMagToleranceActive()};
    // The first point uses this row and later points append their own. A group without points
    // therefore still has an empty row to carry the closing border.
    row = Append(1);
    for (int p = 0; p < int(group.m_points.GetSize()); ++p) {
        if (p > 0)
            row = Append(1);
        const TPoint& target = *group.m_points[p];
        CString name = target.GetDisplayName();
        // Only a code of at least three characters is examined. Tie-ins on the first and third
        // axis turn "A" into "A   (XZ)".
        if (target.m_TieIn.GetLength() >= 3) {
            const bool axes[3] = {target.IsTieIn1(), target.IsTieIn2(), target.IsTieIn3()};
            name += "   (";
            for (int k = 0; k < 3; ++k)
                if (axes[k]) {
                    name += "XYZ"[k];
                    // For Y (k = 1) this sets columns 1, 3, 6 and 9 in bold: the name and that
                    // axis in all three blocks.
                    for (ROWCOL col : {ROWCOL(1), ROWCOL(2 + k), ROWCOL(5 + k), ROWCOL(8 + k)})
                        m_grid.SetCellBold(row, col);
                }
            name += ")";
        }
        m_grid.SetCellText(row, 1, name);
        const double nominals[3] = {target.m_NominalX, target.m_NominalY, target.m_NominalZ};
        for (ROWCOL k = 0; k < 3; ++k)
            m_grid.SetCellText(row, 2 + k, ReportNumber(nominals[k]));
        // Done before the measured check, so unmeasured points show the inactive tolerances too.
        for (ROWCOL k = 0; k < 4; ++k)
            if (!toleranceOn[k])
                m_grid.SetCellBackgroundColor(row, 8 + k, kToleranceOff);
        if (target.m_IsMeasured) {
            const double actuals[3] = {target.m_ActualX, target.m_ActualY, target.m_ActualZ};
            const double deviations[3] = {target.m_GDTX, target.m_GDTY, target.m_GDTZ};
            const double plus[3] = {group.m_ToleranceXp, group.m_ToleranceYp, group.m_ToleranceZp};
            const double minus[3] = {group.m_ToleranceXm, group.m_ToleranceYm, group.m_ToleranceZm};
            for (ROWCOL k = 0; k < 3; ++k) {
                m_grid.SetCellText(row, 5 + k, ReportNumber(actuals[k]));
                m_grid.SetCellText(row, 8 + k, ReportNumber(deviations[k]));
                // The lower limit is compared with its sign. With limits of 0.010 and -0.010, a
                // deviation of -0.012 is coloured, while one exactly on a limit is not.
                if (point && toleranceOn[k] && (deviations[k] > plus[k] || deviations[k] < minus[k]))
                    m_grid.SetCellBackgroundColor(row, 8 + k, kOutOfTolerance);
            }
            // Unlike the axis deviations, the total is left blank when its tolerance is inactive.
            if (toleranceOn[3]) {
                m_grid.SetCellText(row, 11, ReportNumber(target.m_GDTMag));
                if (std::fabs(target.m_GDTMag) > group.m_ToleranceMag)
                    m_grid.SetCellBackgroundColor(row, 11, kOutOfTolerance);
            }
        } else {
            m_grid.SetCoveredCellText(row, 5, 6, BKWLang.Get("Not Measured"));
        }
        for (ROWCOL col : {ROWCOL(1), ROWCOL(4), ROWCOL(7), ROWCOL(10)})
            m_grid.SetRightBorder(row, row, col, 3, kReportBlue);
    }
    m_grid.SetBottomBorder(row, 1, kReportColumns, 3, kReportBlue);

    double max = 0;
    double min = 0;
    double stddev = 0;
    double centre = 0;
    int count = 0;
    // The statistics are computed only for a parallelism group, and the row is left out when the
    // computation fails. The centre is returned as well but not printed.
    if (group.IsParallelism() && group.ComputeParallelism(max, min, stddev, centre, count)) {
        row = Append(1);
        CString text;
        text.Format("Samples = %d", count);
        m_grid.SetCoveredCellText(row, 3, 4, text);
        text.Format("Max = %.4f", max);
        m_grid.SetCoveredCellText(row, 5, 6, text);
        text.Format("Min = %.4f", min);
        m_grid.SetCoveredCellText(row, 7, 8, text);
        text.Format("StdDev = %.4f", stddev);
        m_grid.SetCoveredCellText(row, 9, 10, text);
        // The border right of column 2 is the left edge of the statistics box; the closing border
        // of the table above serves as its top.
        m_grid.SetRightBorder(row, row, 2, 3, kReportBlue);
        m_grid.SetRightBorder(row, row, 10, 3, kReportBlue);
        m_grid.SetBottomBorder(row, 3, 10, 3, kReportBlue);
    }
}

bool DLTJR::AppendCheckFile(const CString& path, const CString& heading)
{
    ROWCOL row = Append(3);
    m_grid.SetCellText(row, 1, heading);
    // Takes the "not found" line on failure; otherwise it stays blank between the heading and the
    // log, whose lines get rows of their own.
    row = Append(1);
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        m_grid.SetCellText(row, 1, "      Log File Not Found!");
        return false;
    }
    CString line;
    while (file.ReadString(line)) {
        row = Append(1);
        m_grid.SetCellText(row, 1, line);
    }
    return true;
}

bool DLTJR::PrintToReportPrinter()
{
    // A copy, not a reference: ApplicationPrinter() is overwritten below and has to be restored
    // from it.
    const CPrinterNames saved = ApplicationPrinter();
    if (saved.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("No default printer found"));
        return false;
    }
    CPrinterNames report;
    if (!FindPrinter(kReportPrinter, report)) {
        AfxMessageBox(BKWLang.Get("Printer 'KLX_Acrobat' not found"));
        return false;
    }
    // OnFilePrint prints to whatever the application printer is, so the swap must enclose the
    // call.
    ApplicationPrinter() = report;
    OnFilePrint();
    ApplicationPrinter() = saved;
    return true;
}

void DLTJR::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

// The grid prints 96 of its units to the inch on any device.
void DLTJR::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DLTJR::OnPreparePrinting(CPrintInfo* info)
{
    // The page limit and the dialog flag must be set before DoPreparePrinting, which works from
    // this info.
    info->SetMaxPage(65535);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

void DLTJR::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnBeginPrinting(dc, info);
}

void DLTJR::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
}
