#include "instruments/dialogs/DPickScaleType.h"

#include "document/CTDoc.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DScaleBarTypeEditor.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <memory>

namespace
{
const platform::DialogRegistration pickScaleType([] {
    return platform::DialogTemplate(DPickScaleType::IDD, "Scale-Bar Type List", CRect(0, 0, 320, 200))
        .ListView(IDC_SCALE_TYPES_LIST)
        .Button(IDC_SCALE_TYPES_ADD, "Add")
        .Button(IDC_SCALE_TYPES_EDIT, "Edit")
        .Button(IDC_SCALE_TYPES_DELETE, "Delete")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kTypeColumnWidth = 100;
} // namespace

DPickScaleType::DPickScaleType(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapCommand(IDC_SCALE_TYPES_ADD, &DPickScaleType::OnAdd);
    MapCommand(IDC_SCALE_TYPES_EDIT, &DPickScaleType::OnEdit);
    MapCommand(IDC_SCALE_TYPES_DELETE, &DPickScaleType::OnDelete);
}

BOOL DPickScaleType::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_SCALE_TYPES_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const char* headings[] = {"Name", "Length", "Uncertainty"};
    for (int column = 0; column < 3; ++column)
        m_list.InsertColumn(column, BKWLang.Get(headings[column]), LVCFMT_LEFT, kTypeColumnWidth);
    FillList();
    return TRUE;
}

// "Type n" with the smallest n from 1 that no type of the list has.
CString DPickScaleType::FreeTypeName() const
{
    const BKWObArray<ScaleBarType>& types = m_document.m_pScaleBars->m_types;
    for (int count = 1;; ++count) {
        CString name;
        name.Format("%s %d", (LPCTSTR)BKWLang.Get("Type"), count);
        bool taken = false;
        for (unsigned long i = 0; i < types.GetSize() && !taken; ++i)
            taken = StringHelper::NameCompare(types[i].m_strName, name) != FALSE;
        if (!taken)
            return name;
    }
}

void DPickScaleType::FillList()
{
    BKWObArray<ScaleBarType>& types = m_document.m_pScaleBars->m_types;
    m_list.DeleteAllItems();
    for (unsigned long i = 0; i < types.GetSize(); ++i) {
        ScaleBarType& type = types[i];
        if (type.m_strName.IsEmpty())
            type.m_strName = FreeTypeName();
        CString length, uncertainty;
        length.Format("%f", type.m_dLength);
        uncertainty.Format("%f", type.m_dUncertainty);
        const int row = m_list.InsertItem(int(i), type.m_strName);
        m_list.SetItemText(row, 1, length);
        m_list.SetItemText(row, 2, uncertainty);
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    for (int column = 0; column < 3; ++column)
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    const int row = m_list.GetItemFromRow(DWORD_PTR(m_nSelection));
    if (row >= 0)
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void DPickScaleType::TakeSelection()
{
    const int selected = m_list.GetSingleSelection();
    if (selected >= 0)
        m_nSelection = selected;
}

void DPickScaleType::OnAdd()
{
    auto type = std::make_unique<ScaleBarType>();
    type->m_strName = FreeTypeName();
    DScaleBarTypeEditor editor(*type, this);
    if (editor.DoModal() != IDOK)
        return;
    m_nSelection = int(m_document.m_pScaleBars->m_types.Add(type.release()));
    FillList();
}

void DPickScaleType::OnEdit()
{
    TakeSelection();
    BKWObArray<ScaleBarType>& types = m_document.m_pScaleBars->m_types;
    if (m_nSelection < 0 || static_cast<unsigned long>(m_nSelection) >= types.GetSize())
        return;
    DScaleBarTypeEditor editor(types[static_cast<unsigned long>(m_nSelection)], this);
    if (editor.DoModal() != IDOK)
        return;
    FillList();
    m_document.SetModifiedFlag();
}

void DPickScaleType::OnDelete()
{
    TakeSelection();
    BKWObArray<ScaleBarType>& types = m_document.m_pScaleBars->m_types;
    if (m_nSelection < 0 || static_cast<unsigned long>(m_nSelection) >= types.GetSize())
        return;
    if (types.GetSize() == 1) {
        AfxMessageBox(BKWLang.Get("Sorry.  You must have at least one scale-bar type!"), MB_OK);
        return;
    }
    CString question;
    question.Format("%s %s%s", (LPCTSTR)BKWLang.Get("Delete scale-bar type"),
                    (LPCTSTR)types[static_cast<unsigned long>(m_nSelection)].m_strName,
                    (LPCTSTR)BKWLang.Get(".\nAre you sure?"));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    types.DeleteAt(static_cast<unsigned long>(m_nSelection));
    if (static_cast<unsigned long>(m_nSelection) >= types.GetSize())
        m_nSelection = int(types.GetSize()) - 1;
    FillList();
}

void DPickScaleType::OnOK()
{
    TakeSelection();
    CDialog::OnOK();
}
