/*
 * Passes quick report work between the document and its job windows, which are reached by a
 * broadcast to the observers. The document keeps the page items and the current page number:
 * capturing fills them from a window, and a refresh hands them back for restoring.
 */
#include "document/CTDoc.h"

#include "document/JobWindowObserver.h"
#include "objects/Blob.h"
#include "platform/ui/CWaitCursor.h"
#include "relationships/Relationship.h"

bool CTDoc::ShowWorkingFrameQuickReport(DatabaseItem* item)
{
    bool shown = false;
    JobWindowObserver::NotifyAll([&](JobWindowObserver& window) {
        // The broadcast cannot be stopped early, so the flag makes later windows do nothing once
        // one has shown the item.
        if (!shown && item && window.IsQuickReportBarShown())
            shown = window.ShowQuickReport(*item, true, true);
    });
    return shown;
}

void CTDoc::OnRefreshQuickReports()
{
    if (m_quickReportItems.GetSize() == 0) {
        ShowWorkingFrameQuickReport(GetWorkingFrameObject());
        return;
    }
    CWaitCursor wait;
    JobWindowObserver::NotifyAll(
        [this](JobWindowObserver& window) { window.RestoreQuickReportPages(m_quickReportItems, m_nQuickReportPage); });
}

void CTDoc::CaptureQuickReportPages()
{
    // Returning here leaves the stored pages as they are, so a pending restore still finds them.
    if (m_bQuickReportRestorePending || m_bMeasurementsCopy || GetCurrentDoc() != this)
        return;
    bool captured = false;
    JobWindowObserver::NotifyAll([this, &captured](JobWindowObserver& window) {
        if (!captured)
            captured = window.CollectQuickReportPages(m_quickReportItems, m_nQuickReportPage);
    });
}

void CTDoc::RefreshQuickReports(bool rebuild)
{
    JobWindowObserver::NotifyAll([rebuild](JobWindowObserver& window) { window.RefreshAllQuickReports(rebuild); });
}

void CTDoc::OnRelationshipDeleted(Relationship* relationship)
{
    if (relationship)
        JobWindowObserver::NotifyAll([relationship](JobWindowObserver& window) {
            window.CloseQuickReportsOfItem(*relationship);
        });
}
