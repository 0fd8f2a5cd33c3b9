#include "instruments/dialogs/DIMeasMultiStep.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "instruments/wizards/IMeasMultiStep.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration multiStepDialog(
    platform::DialogTemplate(DIMeasMultiStep::IDD, "Measurement", CRect(0, 0, 320, 260))
        .List(IDC_IMEAS_ROWS, LBS_NOTIFY)
        .Button(IDC_IMEAS_MEASURE, "Measure")
        .Button(IDC_IMEAS_STOP, "Stop")
        .Button(IDC_IMEAS_COMPUTE, "Compute")
        .Button(IDC_IMEAS_CLEAR_ITEM, "Clear Item")
        .Button(IDC_IMEAS_PICK_NOMINAL, "Pick Nominal")
        .Static(IDC_IMEAS_NOMINAL_NAME, "")
        .Static(-1, "Group:")
        .Edit(IDC_IMEAS_GROUP)
        .Static(-1, "Target:")
        .Edit(IDC_IMEAS_TARGET)
        .Button(IDCANCEL, "Done"));
} // namespace

DIMeasMultiStep::DIMeasMultiStep(ModelessDialogTracker* tracker, IMeasMultiStep* wizard)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pWizard(wizard)
{
    m_pWizard->GetDefaultNames(m_strGroup, m_strTarget);
    MapControl(LBN_SELCHANGE, IDC_IMEAS_ROWS, &DIMeasMultiStep::OnRowClicked);
    MapCommand(IDC_IMEAS_MEASURE, [this] { m_pWizard->Measure(0); });
    MapCommand(IDC_IMEAS_STOP, [this] { m_pWizard->Measure(1); });
    MapCommand(IDC_IMEAS_COMPUTE, [this] { m_pWizard->Compute(); });
    MapCommand(IDC_IMEAS_CLEAR_ITEM, &DIMeasMultiStep::OnClearItem);
    MapCommand(IDC_IMEAS_PICK_NOMINAL, &DIMeasMultiStep::OnPickNominal);
}

BOOL DIMeasMultiStep::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_pWizard->FillGrid();
    m_pWizard->UpdateTitle();
    return TRUE;
}

void DIMeasMultiStep::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_IMEAS_GROUP, m_strGroup);
    DDX_Text(dx, IDC_IMEAS_TARGET, m_strTarget);
}

void DIMeasMultiStep::ShowRows(const CStringArray& rows)
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_IMEAS_ROWS));
    if (!list)
        return;
    const int selected = list->GetCurSel(); // "Clear Item" acts on the selected row
    list->ResetContent();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        list->AddString(rows[i]);
    list->SetCurSel(selected);
    UpdateControls();
}

void DIMeasMultiStep::UpdateControls()
{
    TargetRef nominal;
    CString name;
    if (m_pWizard->GetNominal(nominal))
        m_pWizard->GetDoc()->FormatTargetName(nominal, name);
    SetDlgItemText(IDC_IMEAS_NOMINAL_NAME, name);
}

void DIMeasMultiStep::OnRowClicked()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_IMEAS_ROWS)))
        m_pWizard->OnGridClick(list->GetCurSel() + 1, 1);
}

void DIMeasMultiStep::OnClearItem()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_IMEAS_ROWS)))
        m_pWizard->ClearItem(list->GetCurSel() + 1);
}

void DIMeasMultiStep::OnPickNominal()
{
    m_pWizard->MakePending();
    ViewHint::SelectionStart start(SelectionMode::IMeasWrapSelectPoint, nullptr);
    m_pWizard->GetDoc()->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void DIMeasMultiStep::OnCancel()
{
    DestroyWindow();
}

void DIMeasMultiStep::PostNcDestroy()
{
    delete this;
}
