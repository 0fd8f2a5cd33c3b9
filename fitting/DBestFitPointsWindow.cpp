// The window of the best-fit points dialog: freedoms and scale, re-fit, the report and "Apply".
#include "document/CTDoc.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr UINT kFreedomControls[6] = {IDC_BFP_ALLOW_X,  IDC_BFP_ALLOW_Y,  IDC_BFP_ALLOW_Z,
                                      IDC_BFP_ALLOW_RX, IDC_BFP_ALLOW_RY, IDC_BFP_ALLOW_RZ};

const platform::DialogRegistration bestFitDialog(platform::DialogTemplate(DBestFitPoints::IDD, "Best-Fit Transformation",
                                                                          CRect(0, 0, 360, 240))
                                                     .Group("Degrees of Freedom")
                                                     .Check(IDC_BFP_ALLOW_X, "X")
                                                     .Check(IDC_BFP_ALLOW_Y, "Y")
                                                     .Check(IDC_BFP_ALLOW_Z, "Z")
                                                     .Check(IDC_BFP_ALLOW_RX, "Rx")
                                                     .Check(IDC_BFP_ALLOW_RY, "Ry")
                                                     .Check(IDC_BFP_ALLOW_RZ, "Rz")
                                                     .Check(IDC_BFP_ALLOW_SCALE, "Scale")
                                                     .EndGroup()
                                                     .Button(IDC_BFP_REFIT, "Re-Fit")
                                                     .Group("Reporting")
                                                     .Button(IDC_BFP_EXPORT_CSV, "Export to CSV")
                                                     .Check(IDC_BFP_APPEND_REPORT, "Append to Fit/Query")
                                                     .EndGroup()
                                                     .DefButton(IDOK, "Apply Transformation")
                                                     .Button(IDCANCEL, "Cancel"));

CString Number(double value, int digits)
{
    CString text;
    text.Format("%.*f", digits, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

BOOL DBestFitPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_decimalDigits = m_doc.m_nDecimalPlaces;
    UpdateDeviations();
    SetRefitNeeded(true);
    UpdateData(FALSE);
    return TRUE;
}

void DBestFitPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Check(dx, int(kFreedomControls[i]), m_allow[i]);
    DDX_Check(dx, IDC_BFP_ALLOW_SCALE, m_allowScale);
    DDX_Check(dx, IDC_BFP_APPEND_REPORT, m_appendToFitReports);
}

BOOL DBestFitPoints::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == IDC_BFP_REFIT) {
        OnRefit();
        return TRUE;
    }
    if (id == IDC_BFP_EXPORT_CSV) {
        UpdateData(TRUE);
        ExportToCSV();
        return TRUE;
    }
    if (id == IDC_BFP_ALLOW_SCALE || (id >= IDC_BFP_ALLOW_X && id <= IDC_BFP_ALLOW_RZ)) {
        UpdateData(TRUE);
        SetRefitNeeded(true);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DBestFitPoints::BuildReportLines(CStringArray& lines) const
{
    CString caption;
    if (GetSafeHwnd())
        GetWindowText(caption);
    else
        caption = BKWLang.Get("Best-Fit Transformation");
    lines.Add(caption);
    const Statistics& s = m_statistics;
    const int d = m_decimalDigits;
    auto row = [&](const char* label, const CString& x, const CString& y, const CString& z, const CString& magnitude) {
        CStringArray items;
        items.Add(BKWLang.Get(label));
        items.Add(x), items.Add(y), items.Add(z), items.Add(magnitude);
        CString line;
        StringHelper::SetCSVItemsIntoRow(items, line);
        lines.Add(line);
    };
    auto count = [](int n) {
        CString text;
        text.Format("%d", n);
        return text;
    };
    row("Count", count(s.countX), count(s.countY), count(s.countZ), count(s.countMagnitude));
    row("Max Error", Number(s.maxUsed.x, d), Number(s.maxUsed.y, d), Number(s.maxUsed.z, d),
        Number(s.maxUsedMagnitude, d));
    row("RMS Error", Number(s.rmsUsed.x, d), Number(s.rmsUsed.y, d), Number(s.rmsUsed.z, d),
        Number(s.rmsUsedMagnitude, d));
    row("StdDev Error", Number(s.stdDevUsed.x, d), Number(s.stdDevUsed.y, d), Number(s.stdDevUsed.z, d),
        Number(s.stdDevUsedMagnitude, d));
    row("Max Error (all)", Number(s.maxAll.x, d), Number(s.maxAll.y, d), Number(s.maxAll.z, d),
        Number(s.maxAllMagnitude, d));
    row("RMS Error (all)", Number(s.rmsAll.x, d), Number(s.rmsAll.y, d), Number(s.rmsAll.z, d),
        Number(s.rmsAllMagnitude, d));
    Transform motion;
    double scale = 1.0;
    GetTransformAndScale(motion, scale);
    Vector translation, rotation;
    motion.GetTranslationRotation(translation, rotation);
    row("Translation", Number(translation.x, d), Number(translation.y, d), Number(translation.z, d),
        Number(translation.Length(), d));
    row("Rotation (Fixed XYZ)", Number(rotation.x, d), Number(rotation.y, d), Number(rotation.z, d), "");
    row("Scale Factor", "", "", "", Number(scale, d + 2));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        StringHelper::RemoveCharacters(lines[i], "\n");

    CStringArray header;
    for (const char* heading : {"Name", "On", "Nom X", "Nom Y", "Nom Z", "Act X", "Act Y", "Act Z", "Wt X", "Wt Y",
                                "Wt Z", "dX", "dY", "dZ", "dMag"})
        header.Add(BKWLang.Get(heading));
    CString line;
    StringHelper::SetCSVItemsIntoRow(header, line);
    lines.Add(line);
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        const BestFitItem& pair = m_pairs[i];
        CStringArray items;
        items.Add(pair.m_name);
        items.Add(pair.m_use ? "X" : "");
        for (const Vector* v : {&pair.m_nominal, &pair.m_current, &pair.m_weights, &pair.m_delta})
            items.Add(Number(v->x, d)), items.Add(Number(v->y, d)), items.Add(Number(v->z, d));
        items.Add(Number(pair.m_magnitude, d));
        StringHelper::SetCSVItemsIntoRow(items, line);
        lines.Add(line);
    }
}

bool DBestFitPoints::ExportToCSV()
{
    CFileDialog chooser(FALSE, "csv", "Best-Fit Report.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Comma delimited text file (*.csv)|*.csv|All Files (*.*)|*.*||", this);
    if (chooser.DoModal() != IDOK)
        return false;
    CStdioFile file;
    if (!file.Open(chooser.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not write text file!"), MB_OK);
        return false;
    }
    ComputeStatistics();
    CStringArray lines;
    BuildReportLines(lines);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        file.WriteString(lines[i] + "\n");
    file.Close();
    return true;
}

void DBestFitPoints::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_refitPending &&
        AfxMessageBox(BKWLang.Get("A re-fit is recommended.  Are you sure you want to apply the last transformation?"),
                      MB_YESNO) != IDYES)
        return;
    ComputeStatistics();
    CStringArray lines;
    BuildReportLines(lines);
    m_doc.AddLogLines(lines, LogEntry::eDataChange);
    if (m_appendToFitReports && lines.GetSize() != 0) {
        auto* item = new FitReportItem;
        item->m_strName = lines[0];
        for (INT_PTR i = 1; i < lines.GetSize(); ++i)
            item->m_lines.Add(lines[i]);
        m_doc.m_fitReportItems.Add(item);
    }
    EndDialog(IDOK);
}
