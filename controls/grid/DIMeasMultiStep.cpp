/*
 * Puts a multi-step measurement wizard on screen as a modeless dialog. The wizard holds the steps,
 * nominal and result; the dialog keeps only the two names and three ticks, and passes button
 * presses on. Refresh has the wizard fill the grid and then sets the controls to match. OnCreate
 * stores a result, resets the wizard and refreshes for the next point. The dialog deletes itself
 * once its window is gone.
 */
#include "controls/grid/DIMeasMultiStep.h"

#include "controls/grid/IMeasGridSetup.h"
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "instruments/wizards/IMeasMultiStep.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
const bool g_multiStepDialogMaker = [] {
    IMeasMultiStepDialog::RegisterMaker([](ModelessDialogTracker* tracker, IMeasMultiStep* wizard) -> CDialog* {
        // Made with new because PostNcDestroy deletes it; whoever receives the pointer must not
        // delete it too.
        return new DIMeasMultiStep(tracker, wizard);
    });
    return true;
}();

// Registered during static initialisation under the IDD that the constructor passes to GridDialog.
// The labels with id -1 are never looked up.
const platform::DialogRegistration multiStepDialog([] {
    return platform::DialogTemplate(DIMeasMultiStep::IDD, "Measurement", CRect(0, 0, 340, 290))
        .Custom(IDC_IMEAS_ROWS, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 7, 333, 120))
        .Group("Inst Shortcut ")
        .Button(IDC_IMEAS_MEASURE, "Measure")
        .Button(IDC_IMEAS_STOP, "Stop")
        .EndGroup()
        .Button(IDC_IMEAS_COMPUTE, "Compute")
        .Button(IDC_IMEAS_CLEAR_ITEM, "Clear Item")
        .Button(IDC_IMEAS_PICK_NOMINAL, "Pick Nominal")
        .Static(IDC_IMEAS_NOMINAL_NAME, "")
        .Group("Results")
        .Static(-1, "Group:")
        .Edit(IDC_IMEAS_GROUP)
        .Static(-1, "Target:")
        .Edit(IDC_IMEAS_TARGET)
        .Check(IDC_IMEAS_APPEND_REPORT, "Append to Report")
        .Check(IDC_IMEAS_MAKE_GEOMETRY, "Make Geometry")
        .Check(IDC_IMEAS_MAKE_ERROR_VECTOR, "Make Error Vector")
        .EndGroup()
        .Button(IDC_IMEAS_CREATE, "Create")
        .Button(IDC_IMEAS_COLORIZATION, "Error Colorization Options")
        .Button(IDCANCEL, "Done");
});
} // namespace

DIMeasMultiStep::DIMeasMultiStep(ModelessDialogTracker* tracker, IMeasMultiStep* wizard)
    : GridDialog(IDD), ModelessDialogHelper(tracker, this), m_pWizard(wizard)
{
    // The wizard is called already in the constructor, so it must not be null. The names are
    // fetched before the window exists, and the first data exchange shows them.
    m_pWizard->GetDefaultNames(m_strGroup, m_strTarget);
    MapCommand(IDC_IMEAS_MEASURE, [this] { m_pWizard->Measure(0); });
    MapCommand(IDC_IMEAS_STOP, [this] { m_pWizard->Measure(1); });
    MapCommand(IDC_IMEAS_COMPUTE, [this] { m_pWizard->Compute(); });
    MapCommand(IDC_IMEAS_CLEAR_ITEM, [this] { m_pWizard->ClearItem(); });
    MapCommand(IDC_IMEAS_PICK_NOMINAL, &DIMeasMultiStep::OnPickNominal);
    MapCommand(IDC_IMEAS_CREATE, &DIMeasMultiStep::OnCreate);
    MapCommand(IDC_IMEAS_COLORIZATION, &DIMeasMultiStep::OnColorizationOptions);
}

BOOL DIMeasMultiStep::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The grid is set up before InitGrid and Refresh, which work on it through the wizard.
    SetupIMeasGrid(*this, m_grid, IDC_IMEAS_ROWS);
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    StartRemoteViewing(this, "MeasMultiStep");
    EnableNominalControls(false);
    m_pWizard->InitGrid();
    Refresh();
    m_pWizard->UpdateTitle();
    return TRUE;
}

void DIMeasMultiStep::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_IMEAS_GROUP, m_strGroup);
    DDX_Text(dx, IDC_IMEAS_TARGET, m_strTarget);
    DDX_Check(dx, IDC_IMEAS_APPEND_REPORT, m_bAppendToReport);
    DDX_Check(dx, IDC_IMEAS_MAKE_GEOMETRY, m_bMakeGeometry);
    DDX_Check(dx, IDC_IMEAS_MAKE_ERROR_VECTOR, m_bMakeErrorVector);
}

void DIMeasMultiStep::Refresh()
{
    m_pWizard->FillGrid();
    // Follows FillGrid and precedes the remote signal, so viewers are told only when grid and
    // controls agree.
    UpdateControls();
    SignalRemoteUpdate();
}

void DIMeasMultiStep::UpdateControls()
{
    TargetRef nominal;
    // The nominal is read only when GetNominal returns true.
    const bool hasNominal = m_pWizard->GetNominal(nominal);
    EnableNominalControls(hasNominal);
    if (hasNominal) {
        CString name;
        m_pWizard->GetDoc()->FormatTargetName(nominal, name);
        SetDlgItemText(IDC_IMEAS_NOMINAL_NAME, name);
    }
    if (CWnd* create = GetDlgItem(IDC_IMEAS_CREATE))
        create->EnableWindow(m_pWizard->HasResult());
}

void DIMeasMultiStep::EnableNominalControls(bool enable)
{
    for (int id : {IDC_IMEAS_MAKE_ERROR_VECTOR, IDC_IMEAS_COLORIZATION})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void DIMeasMultiStep::OnCreate()
{
    UpdateData(TRUE);
    // The button's state dates from the last UpdateControls, so the result is tested again before
    // anything is stored.
    if (!m_pWizard->HasResult())
        return;
    TargetRef nominal;
    // Asked before the wizard is changed by AddPoint and Reset.
    const bool hasNominal = m_pWizard->GetNominal(nominal);
    m_pWizard->AddPoint(m_strGroup, m_strTarget);
    // Vector, geometry and report use the names as they stand after AddPoint, and the fields show
    // those same names.
    UpdateData(FALSE);
    // The tick alone is not enough: a disabled check box keeps its tick after the nominal is gone.
    if (hasNominal && m_bMakeErrorVector)
        m_pWizard->MakeErrorVector(m_strGroup, m_strTarget);
    if (m_bMakeGeometry)
        m_pWizard->MakeGeometry(m_strGroup, m_strTarget);
    m_pWizard->Report(m_strGroup, m_strTarget, m_bAppendToReport != 0);
    // Reset waits until everything that needs the result is done. The target name is advanced only
    // after the report, so the report carries the stored point's name.
    m_pWizard->Reset();
    StringHelper::IncrementName(m_strTarget);
    UpdateData(FALSE);
    Refresh();
}

void DIMeasMultiStep::OnColorizationOptions()
{
    // Takes over a group name typed since the last exchange.
    UpdateData(TRUE);
    m_pWizard->OpenVectorGroupProperties(m_strGroup);
}

void DIMeasMultiStep::OnGridLButtonUp(int, UINT)
{
    m_pWizard->OnGridClick();
}

void DIMeasMultiStep::OnPickNominal()
{
    // The wizard is marked before the selection starts, not after.
    m_pWizard->MakePending();
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::IMeasWrapSelectPoint, nullptr, FALSE);
}

void DIMeasMultiStep::OnCancel()
{
    // The base OnCancel calls EndDialog, which would only hide a modeless dialog and leave its
    // window alive.
    DestroyWindow();
}

void DIMeasMultiStep::PostNcDestroy()
{
    // This is the last call the window makes, so nothing may touch the object afterwards.
    delete this;
}
