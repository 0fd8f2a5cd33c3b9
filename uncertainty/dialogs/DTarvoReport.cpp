// The network dialog's reports: the text report (files, job log), the HTML report and the
// covariance export.
#include "uncertainty/dialogs/DTarvo.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/dialogs/TarvoFiles.h"
#include "uncertainty/network/Tarvo.h"

namespace
{

// The list's rows in the format, each ending its line.
void AddListRows(const FancyList& list, int format, CStringArray& lines)
{
    CStringArray rows;
    list.GetAsStringArray(rows, format);
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        lines.Add(rows[i] + "\n");
}

} // namespace

void DTarvo::BuildTextReport(CStringArray& lines, int listFormat)
{
    CString text;
    GetWindowText(text);
    lines.Add(text + "\n\n");
    for (UINT id : {IDC_TARVO_POINT_ERROR_LINE, IDC_TARVO_TIMING_LINE, IDC_TARVO_UNCERTAINTY_LINE,
                    IDC_TARVO_SAMPLES_LINE, IDC_TARVO_ANALYSIS_TIME_LINE}) {
        GetDlgItemText(int(id), text);
        lines.Add(text + "\n\n");
    }
    m_network.scaleBars.AppendReport(lines, 1);
    lines.Add("\n\n");
    AddListRows(*m_instrumentList, listFormat, lines);
    AddListRows(*m_pointList, listFormat, lines);
    lines.Add("\n\n");
    if (m_trimmedOutliers.GetSize() > 0) {
        lines.Add("Trimmed Outliers:\n");
        for (INT_PTR i = 0; i < m_trimmedOutliers.GetSize(); ++i)
            lines.Add(m_trimmedOutliers[i] + "\n");
        lines.Add("\n\n");
    }
    CStringArray residuals;
    m_network.ReportResidualsByInstrument(residuals, false);
    for (INT_PTR i = 0; i < residuals.GetSize(); ++i)
        lines.Add(residuals[i] + "\n");
}

void DTarvo::BuildHtmlReport(CStringArray& lines)
{
    CString text;
    GetWindowText(text);
    CString line;
    line.Format("<br><p> <big><strong>%s</strong></big></p><div align=\"left\">\n", text.GetString());
    lines.Add(line);
    for (UINT id : {IDC_TARVO_POINT_ERROR_LINE, IDC_TARVO_UNCERTAINTY_LINE, IDC_TARVO_SAMPLES_LINE}) {
        GetDlgItemText(int(id), text);
        lines.Add("<p>" + text + "</p>");
    }
    CStringArray bars;
    m_network.scaleBars.AppendReport(bars, 2);
    CString table;
    StringHelper::WriteHTMLTable(bars, table);
    lines.Add(table);
    const std::pair<const FancyList*, const char*> lists[] = {{m_instrumentList.get(), "Instruments"},
                                                              {m_pointList.get(), "Points"}};
    for (const auto& [list, title] : lists) {
        CStringArray rows;
        list->GetAsStringArray(rows, 2);
        rows.InsertAt(0, BKWLang.Get(title));
        table.Empty();
        StringHelper::WriteHTMLTable(rows, table);
        lines.Add(table);
    }
}

void DTarvo::ExportTextReport(const char* extension, const char* fileName, const char* filter, int listFormat,
                              const char* failure)
{
    CString path;
    if (!AskTarvoSavePath(extension, fileName, filter, CString(), path))
        return;
    if (!WriteTarvoFile(
            path, [&](CStringArray& lines) { BuildTextReport(lines, listFormat); }, "")) {
        AfxMessageBox(BKWLang.Get(failure));
        return;
    }
    OpenTarvoFile(path);
}

void DTarvo::OnExportText()
{
    ExportTextReport("txt", "Tarvo Report.txt", "TXT File (*.txt)|*.txt|All Files (*.*)|*.*||", 0,
                     "Could not write text file!");
}

void DTarvo::OnExportExcel()
{
    ExportTextReport("xls", "Tarvo Report.xls", "Excel File (*.xls)|*.xls|All Files (*.*)|*.*||", 1,
                     "Could not write Excel file!");
}

void DTarvo::OnExportHtml()
{
    CString path;
    if (!AskTarvoSavePath("htm", "Tarvo Report.htm", "HTML File (*.htm)|*.htm|All Files (*.*)|*.*||", CString(), path))
        return;
    if (!WriteTarvoFile(
            path, [this](CStringArray& lines) { BuildHtmlReport(lines); }, "")) {
        AfxMessageBox(BKWLang.Get("Could not write html file!"));
        return;
    }
    OpenTarvoFile(path);
}

void DTarvo::OnCovariance()
{
    CString path;
    if (!AskTarvoSavePath("csv", "Tarvo Point Covariance.csv", "CSV File (*.csv)|*.csv|All Files (*.*)|*.*||",
                          BKWLang.Get("Export Tarvo Points and their Covariance matrices"), path))
        return;
    m_network.ExportPointCovariance(path);
    OpenTarvoFile(path);
}
