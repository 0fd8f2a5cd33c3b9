// An object's entry in a text report.
#include "objects/Blob.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Arrays.h"
#include "quillon/ReportWord.h"

bool Blob::WriteTextReport(ReportWord& report)
{
    CString line;
    line.Format("%s:  %s\n", GetTypeNameTranslated().GetString(), GetName().GetString());
    if (!report.AddText(line))
        return false;
    if (m_notes.GetSize() == 0)
        return true;
    line.Format("\t%s\n", BKWLang.Get("Notes:").GetString());
    if (!report.AddText(line))
        return false;
    for (const CString& note : m_notes) {
        line.Format("\t\t%s\n", note.GetString());
        if (!report.AddText(line))
            return false;
    }
    return true;
}
