#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/FiniteArguments.h"
#include "plans/commands/MPCommandBodies.h"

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
        if (CheckFiniteArguments(document, *step))
            (*body)(document, *step);
        return 1;
    }
    // A command this program does not know.
    step->ReportFailure();
    return 1;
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
