// The idle step: refreshes asked for during a burst of changes are carried out once.
#include "document/CTDoc.h"

#include "gdt/GDTFeatureCylinder.h"
#include "instruments/devices/DTheoMonitor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

// The view before the tree, both before the posted restore, so that it runs with the tree current.
void CTDoc::ProcessDeferredUpdates()
{
    if (m_bViewUpdatePending) {
        UpdateView();
        m_bViewUpdatePending = false;
    }
    if (m_bTreeUpdatePending) {
        UpdateTree();
        m_bTreeUpdatePending = false;
    }
    if (m_bQuickReportRestorePending) {
        if (CWnd* mainWindow = AfxGetMainWnd())
            mainWindow->PostMessage(WM_COMMAND, ID_RESTORE_QUICK_REPORTS);
        m_bQuickReportRestorePending = 0;
    }
    // Cylinder features read without a length take it from their faces.
    for (const std::shared_ptr<GDTFeatureBase*>& entry : m_pendingFeatureUpdates)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(*entry); cylinder && cylinder->GetLength() == 0.0)
            cylinder->UpdateLengthFromFaces();
    m_pendingFeatureUpdates.clear();
}

void CTDoc::DeferUpdateAll()
{
    if (m_pTheoMonitor)
        m_pTheoMonitor->Refresh();
    m_bViewUpdatePending = m_bTreeUpdatePending = true;
}
