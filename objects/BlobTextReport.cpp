// An object's entry in a text report.
#include "objects/Blob.h"

#include "platform/core/Arrays.h"
#include "quillon/ReportWord.h"

bool Blob::WriteTextReport(ReportWord& report)
{
    CString heading;
    heading.Format("%s:  %s\n", GetTypeNameTranslated().GetString(), GetName().GetString());
    if (!report.AddText(heading))
        return false;
    CStringArray notes;
    return !GetNotes(notes) || report.AddText(notes);
}
