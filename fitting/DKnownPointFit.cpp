#include "fitting/DKnownPointFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate KnownPointFitTemplate()
{
    platform::DialogTemplate dialog(DKnownPointFit::IDD, "Known Values", CRect(0, 0, 300, 150));
    dialog.Static(-1, "Contruct a new frame such that:").Static(-1, "(Check all constraints that apply)");
    const int nameIds[3] = {4392, 4393, 4397};
    const char* axes[3] = {"X", "Y", "Z"};
    for (int row = 0; row < 3; ++row) {
        dialog.Static(nameIds[row], "");
        for (int column = 0; column < 3; ++column)
            dialog.Check(DKnownPointFit::CheckId(row, column), axes[column]).Edit(DKnownPointFit::ValueId(row, column));
    }
    return dialog.DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel");
}

const platform::DialogRegistration knownPointFitDialog([] { return KnownPointFitTemplate(); });
} // namespace

DKnownPointFit::DKnownPointFit(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DKnownPointFit::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableValuesOfCheckedBoxes();
    return TRUE;
}

void DKnownPointFit::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int row = 0; row < 3; ++row) {
        DDX_Text(dx, kNameIds[row], m_names[row]);
        for (int column = 0; column < 3; ++column) {
            DDX_Text(dx, kValueIds[row][column], m_values[row][column]);
            DDX_Check(dx, kCheckIds[row][column], m_constrained[row][column]);
        }
    }
}

BOOL DKnownPointFit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (const auto& row : kCheckIds)
        for (int id : row)
            if (int(LOWORD(wParam)) == id) {
                EnableValuesOfCheckedBoxes();
                return TRUE;
            }
    return CDialog::OnCommand(wParam, lParam);
}

void DKnownPointFit::EnableValuesOfCheckedBoxes()
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (CWnd* value = GetDlgItem(kValueIds[row][column]))
                value->EnableWindow(IsDlgButtonChecked(kCheckIds[row][column]) != 0);
}

void DKnownPointFit::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int total = 0;
    bool everyRow = true;
    for (const auto& row : m_constrained) {
        const int checked = row[0] + row[1] + row[2];
        everyRow = everyRow && checked > 0;
        total += checked;
    }
    if (!everyRow || total < 6) {
        AfxMessageBox(
            BKWLang.Get("You must select at least one constrint from each row and at least six constraints in total."),
            MB_OK);
        return;
    }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m_weights[row][column] = m_constrained[row][column] ? 1.0 : 0.0;
    EndDialog(IDOK);
}
