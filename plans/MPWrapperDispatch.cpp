/*
 * Runs one plan step: a comment does nothing, a known command runs only if its arguments pass the
 * check, an unknown one reports failure on the step. Every path returns 1.
 */
#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "plans/FiniteArguments.h"
#include "plans/commands/MPCommandBodies.h"

int MPWrapper::ExecuteStep(MPStep* step)
{
    CTDoc* document = GetCurrentDoc();
    const int id = step->m_commandId;
    if (id == stepCommentCommand)
        return 1;
    if (const MPCommandBody* body = FindMPCommandBody(id)) {
        if (CheckFiniteArguments(document, *step))
            (*body)(document, *step);
        return 1;
    }
    // A command this program does not know.
    step->ReportFailure();
    return 1;
}
