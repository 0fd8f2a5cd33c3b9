#include "reports/SystemInfoHtml.h"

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
    localtime_r(&now, &local);
    char text[128];
    std::strftime(text, sizeof text, "%A, %B %d, %Y      %H:%M", &local);
    return text;
}

CString Row(const char* label, const CString& value)
{
    CString row;
    row.Format("<tr><td><b>%s</b></td><td>%s</td></tr>\n", html::Escape(BKWLang.Get(label)).GetString(),
               html::Escape(value).GetString());
    return row;
}
} // namespace

void WriteSystemInfoHtml(const CTDoc& doc, CStringArray& lines)
{
    const CTApp* app = GetTheApp();
    lines.Add("<table border=\"1\" cellpadding=\"2\" style=\"border-collapse: collapse\">\n");
    lines.Add(Row("Program Version", app ? app->GetVersion() : CString()));
    lines.Add(Row("Job File", doc.GetPathName()));
    lines.Add(Row("Date", Now()));
    lines.Add(Row("Units", doc.GetUnitsLabel()));
    lines.Add(Row("Reference Frame", doc.m_strWorkingFrameName));
    lines.Add("</table>\n");
    lines.Add("<p>&nbsp;</p>\n");
    lines.Add("<p>&nbsp;</p>\n");
}
