#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// Commands that stored plans may hold although the catalogue does not offer them (or offers them
// only under a switch).
bool IsDispatchedOutsideCatalog(int id)
{
    switch (id) {
    case 90:
    case 2553:
    case 2605:
    case 2618:
    case 2657:
    case 10010:
    case 10020:
    case 10210: return true;
    default: return false;
    }
}

} // namespace

int MPWrapper::ExecuteStep(MPStep* step)
{
    CTDoc* document = GetCurrentDoc();
    const int id = step->m_commandId;
    if (id == stepCommentCommand)
        return 1;
    if (IsNewerThanCatalog(*step)) {
        if (document)
            FailNewerCommandVersion(*document, *step, GetCommandVersion(id));
        else
            step->ReportFailure();
        return 1;
    }
    if (const MPCommandBody* body = FindMPCommandBody(id)) {
        (*body)(document, *step);
        return 1;
    }
    if (document && (GetCommandVersion(id) != -100 || IsDispatchedOutsideCatalog(id)))
        FailNotAvailable(*document, *step);
    else
        step->ReportFailure();
    return 1;
}

int FailNotAvailable(CTDoc& document, MPStep& step)
{
    CString text;
    text.Format("%s %d: \"%s\" (%d) %s", BKWLang.Get("MP Step"), int(step.m_stepIndex), step.m_commandName,
                int(step.m_commandId), BKWLang.Get("not available"));
    document.ReportMPError(text);
    step.ReportFailure();
    return 0;
}

int FailNewerCommandVersion(CTDoc& document, MPStep& step, int knownVersion)
{
    CString text;
    text.Format("%s %d: \"%s\" (%d) was made by a newer program (command version %d; this program knows version "
                "%d) and is not run.",
                BKWLang.Get("MP Step").GetString(), int(step.m_stepIndex), step.m_commandName, int(step.m_commandId),
                int(step.m_catalogVersion), knownVersion);
    document.ReportMPError(text);
    step.ReportFailure();
    return 0;
}
