/*
 * Passes the window's closing on to the Wiggle, which must outlive this tracker.
 */
#include "reports/charts/ChartTracker.h"

#include "reports/Wiggle.h"

void ChartTracker::OnDialogClosed()
{
    m_item.UpdateTreeLabel();
}
