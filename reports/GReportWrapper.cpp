#include "reports/GReportWrapper.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/html/HtmlText.h"

#include <ctime>

namespace
{
CString Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return CString();
    char text[128];
    if (std::strftime(text, sizeof text, "%A, %B %d, %Y      %H:%M", &local) == 0)
        return CString();
    return text;
}

// One row: the translated label and the value, each centred in its cell. The label is the program's
// own markup text; the value, a job's text, is escaped so that a name cannot change the page's markup.
void AddRow(CStringArray& lines, const char* label, const CString& value)
{
    CString cell;
    lines.Add("<tr>");
    lines.Add("<td> <p align=\"center\">");
    cell.Format("%s</td>\n", BKWLang.Get(label).GetString());
    lines.Add(cell);
    lines.Add("\n");
    lines.Add("<td> <p align=\"center\">");
    cell.Format("%s</td>\n", html::Escape(value).GetString());
    lines.Add(cell);
    lines.Add("\n");
    lines.Add("</tr>\n");
}
} // namespace

void GReportWrapper::GetSystemInfoHtml(CStringArray& lines) const
{
    const CTApp* app = GetTheApp();
    const int unit = m_document.m_nUnits < 5 ? m_document.m_nUnits : 4;
    lines.Add("<table border=\"2\" cellpadding=\"2\" style=\"border-collapse: collapse\" width=\"60%\"  "
              "bordercolorlight=\"#303030\" bordercolordark=\"#303030\">");
    AddRow(lines, "VX Version", app ? app->GetVersion() : CString());
    AddRow(lines, "VX Filename", m_document.GetPathName());
    AddRow(lines, "Date & Time", Now());
    AddRow(lines, "Units", CTDoc::m_strUnitNames[unit]);
    AddRow(lines, "Reference Frame", m_document.m_strWorkingFrameName);
    lines.Add("</table>\n");
    lines.Add("<p>&nbsp;</p>\n<p>&nbsp;</p>\n");
}
