/*
 * Builds line lists and blank lines out of the writer's own AddText, and refuses tables for
 * writers that do not override AddTable.
 */
#include "quillon/ReportBase.h"

#include "platform/core/Arrays.h"

bool ReportBase::AddText(const CStringArray& lines)
{
    // Stops at the first failure; the lines before it stay typed.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (!AddText(lines[i] + "\n"))
            return false;
    return true;
}

bool ReportBase::AddBlankLine()
{
    return AddText(CString("\n"));
}

bool ReportBase::AddTable(const ReportTable&)
{
    return false;
}
