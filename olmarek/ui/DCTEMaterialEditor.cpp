#include "olmarek/ui/DCTEMaterialEditor.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace
{
const platform::DialogRegistration cteMaterialsDialog([] {
    return platform::DialogTemplate(IDD_CTE_MATERIALS, "CTE Materials", CRect(0, 0, 280, 220))
        .List(IDC_CTE_LIST)
        .Static(-1, "Material:")
        .Edit(IDC_CTE_NAME)
        .Static(IDC_CTE_COEFFICIENT_LABEL, "Coefficient: (1/deg F)")
        .Edit(IDC_CTE_COEFFICIENT)
        .Button(IDC_CTE_ADD, "Add")
        .Button(IDC_CTE_DELETE, "Delete")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr double kCteFahrenheitPerCelsius = 1.8;
} // namespace

DCTEMaterialEditor::DCTEMaterialEditor(const CTEMaterialList& list, bool celsius, CWnd* parent)
    : CDialog(IDD_CTE_MATERIALS, parent), m_list(list), m_celsius(celsius)
{
}

BOOL DCTEMaterialEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_CTE_COEFFICIENT_LABEL,
                   BKWLang.Get(m_celsius ? "Coefficient: (1/deg C)" : "Coefficient: (1/deg F)"));
    FillList();
    return TRUE;
}

void DCTEMaterialEditor::FillList()
{
    auto* box = static_cast<CListBox*>(GetDlgItem(IDC_CTE_LIST));
    box->ResetContent();
    for (unsigned long i = 0; i < m_list.m_materials.GetSize(); ++i)
        box->AddString(m_list.m_materials[i].m_strName);
}

BOOL DCTEMaterialEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_CTE_ADD:
        OnAdd();
        return TRUE;
    case IDC_CTE_DELETE:
        OnDelete();
        return TRUE;
    case IDC_CTE_LIST:
        if (HIWORD(wParam) == LBN_SELCHANGE) {
            OnSelect();
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DCTEMaterialEditor::OnSelect()
{
    const int index = static_cast<CListBox*>(GetDlgItem(IDC_CTE_LIST))->GetCurSel();
    if (index < 0 || index >= int(m_list.m_materials.GetSize()))
        return;
    const CTEMaterial& material = m_list.m_materials[index];
    SetDlgItemText(IDC_CTE_NAME, material.m_strName);
    const double shown = m_celsius ? material.m_dCoefficient * kCteFahrenheitPerCelsius : material.m_dCoefficient;
    SetDlgItemText(IDC_CTE_COEFFICIENT, platform::FormatDouble(shown, 15));
}

void DCTEMaterialEditor::OnAdd()
{
    CString name, text;
    GetDlgItemText(IDC_CTE_NAME, name);
    GetDlgItemText(IDC_CTE_COEFFICIENT, text);
    name.Trim();
    double coefficient = 0.0;
    if (!platform::ParseStrictDouble(text, coefficient)) {
        AfxMessageBox(BKWLang.Get("Please enter a number for the coefficient."), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_celsius)
        coefficient /= kCteFahrenheitPerCelsius;
    if (!m_list.AddMaterial(CTEMaterial(name, coefficient))) {
        AfxMessageBox(BKWLang.Get("The material needs a name that is not listed yet."), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    FillList();
    static_cast<CListBox*>(GetDlgItem(IDC_CTE_LIST))->SetCurSel(int(m_list.m_materials.GetSize()) - 1);
}

void DCTEMaterialEditor::OnDelete()
{
    const int index = static_cast<CListBox*>(GetDlgItem(IDC_CTE_LIST))->GetCurSel();
    if (index < 0 || index >= int(m_list.m_materials.GetSize()))
        return;
    m_list.m_materials.DeleteAt(static_cast<unsigned long>(index));
    FillList();
}

bool CTEMaterialList::PopEditor(const CString& path, bool celsius)
{
    DCTEMaterialEditor editor(*this, celsius, AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&editor, IDD_CTE_MATERIALS);
    if (editor.DoModal() != IDOK)
        return false;
    m_materials.Copy(editor.m_list.m_materials);
    if (SaveMaterialsToFile(path))
        return true;
    AfxMessageBox(BKWLang.Get("Could not save the materials to") + CString(" ") + path, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
