/*
 * Runs the temperature compensation dialog on a factor and, once it is accepted, logs its
 * description.
 */
#include "document/editing/ExpansionScaleFactor.h"

#include "document/CTDoc.h"
#include "objects/TemperatureCompensationHelper.h"

bool AskExpansionScaleFactor(CTDoc& doc, double& factor, const CString& logTitle)
{
    TemperatureCompensationHelper helper;
    // The input is a copy because factor itself is handed over as the output.
    const double toCompensate = factor;
    CString description;
    if (!helper.GetScaleFactorFor(&toCompensate, &factor, &description, doc.m_pCTESettings.get()))
        return false;
    CStringArray lines;
    lines.Add(description);
    doc.AddLogEntryWithLines(logTitle, lines, LogEntry::eOperation);
    return true;
}
