/*
 * Passes the home panel's buttons on to the bar, which does the work and holds the session state;
 * m_bar must be set before a button is used.
 */
#include "instruments/cluster/DMCFControls.h"

#include "instruments/cluster/ClusterJobReport.h"
#include "instruments/cluster/DMCF.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration controlPanel([] {
    return platform::DialogTemplate(DMCFControls::IDD, "", CRect(0, 0, 330, 24))
        .WithStyle(WS_POPUP)
        .Button(IDC_CLUSTER_LOCATE, "Locate Instrument")
        .Button(IDC_CLUSTER_MEASURE_FEATURES, "Measure Features")
        .Button(IDC_CLUSTER_JOB_REPORT, "LT Job Report")
        .Button(IDC_CLUSTER_SAVE_SESSION, "Save Measurement Session")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMCFControls::DMCFControls() : CDialog(IDD)
{
    MapCommand(IDC_CLUSTER_LOCATE, &DMCFControls::OnLocate);
    MapCommand(IDC_CLUSTER_MEASURE_FEATURES, &DMCFControls::OnMeasureFeatures);
    MapCommand(IDC_CLUSTER_SAVE_SESSION, &DMCFControls::OnSaveSession);
    MapCommand(IDC_CLUSTER_JOB_REPORT, &DMCFControls::OnJobReport);
}

BOOL DMCFControls::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMCFControls::OnCancel()
{
    // The bar asks about saving and may close, so nothing that uses this panel should follow the
    // call.
    m_bar->OnCancel();
}

void DMCFControls::OnLocate()
{
    // True lists the tie-in group used to locate the tracker; the features button passes false for
    // the other groups.
    m_bar->FillPointsGrid(true);
}

void DMCFControls::OnMeasureFeatures()
{
    m_bar->FillPointsGrid(false);
}

void DMCFControls::OnJobReport()
{
    ClusterJobReport().Show(m_bar->GetClusterFile(), m_bar->GetDocument(), m_bar);
}

void DMCFControls::OnSaveSession()
{
    // A successful save closes the bar, and this panel is one of its members.
    m_bar->Save();
}
