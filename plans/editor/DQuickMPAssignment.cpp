#include "plans/editor/DQuickMPAssignment.h"

#include <cerrno>
#include <cstdlib>

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration quickMPAssignmentDialog([] {
    return platform::DialogTemplate(DQuickMPAssignment::IDD, "Quick MP Assignment", CRect(0, 0, 260, 170))
        .Static(-1, "ID (1-10)")
        .Edit(IDC_QMP_ID)
        .Static(-1, "Display Name")
        .Edit(IDC_QMP_DISPLAY_NAME)
        .Group("Location")
        .Radio(IDC_QMP_EMBEDDED, "Embedded MP")
        .Radio(IDC_QMP_EXTERNAL, "External MP File")
        .EndGroup()
        .Static(IDC_QMP_COLLECTION_LABEL, "Collection")
        .Edit(IDC_QMP_COLLECTION)
        .Static(IDC_QMP_PLAN_LABEL, "Name")
        .Edit(IDC_QMP_PLAN)
        .Static(IDC_QMP_FILE_LABEL, "File")
        .Edit(IDC_QMP_FILE)
        .Button(IDC_QMP_BROWSE, "Browse...")
        .Button(IDC_QMP_CHOOSE, "Choose...")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kEmbeddedControls[] = {IDC_QMP_COLLECTION_LABEL, IDC_QMP_COLLECTION, IDC_QMP_PLAN_LABEL, IDC_QMP_PLAN};
constexpr int kFileControls[] = {IDC_QMP_FILE_LABEL, IDC_QMP_FILE, IDC_QMP_BROWSE};

// The slot number of the text, or 0 when it is not a whole number from 1 to 10.
int SlotOf(const CString& text)
{
    const char* begin = text;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0' || errno != 0 || value < 1 || value > 10)
        return 0;
    return int(value);
}
} // namespace

DQuickMPAssignment::DQuickMPAssignment(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(BN_CLICKED, IDC_QMP_EMBEDDED, &DQuickMPAssignment::OnEmbeddedMP);
    MapControl(BN_CLICKED, IDC_QMP_EXTERNAL, &DQuickMPAssignment::OnExternalFile);
    MapControl(BN_CLICKED, IDC_QMP_BROWSE, &DQuickMPAssignment::OnBrowse);
}

BOOL DQuickMPAssignment::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString slot;
    slot.Format("%d", m_nSlot);
    SetDlgItemText(IDC_QMP_ID, slot);
    SetDlgItemText(IDC_QMP_DISPLAY_NAME, m_binding.m_strMenuText);
    SetDlgItemText(IDC_QMP_COLLECTION, m_binding.m_strCollection);
    SetDlgItemText(IDC_QMP_PLAN, m_binding.m_strPlanName);
    SetDlgItemText(IDC_QMP_FILE, m_binding.m_strFilePath);
    const bool embedded = m_binding.m_nKind != QuickMP::file;
    CheckRadioButton(IDC_QMP_EMBEDDED, IDC_QMP_EXTERNAL, embedded ? IDC_QMP_EMBEDDED : IDC_QMP_EXTERNAL);
    ShowLocation(embedded);
    if (CWnd* choose = GetDlgItem(IDC_QMP_CHOOSE))
        choose->ShowWindow(SW_HIDE);
    return TRUE;
}

void DQuickMPAssignment::ShowLocation(bool embedded)
{
    for (int id : kEmbeddedControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(embedded ? SW_SHOW : SW_HIDE);
    for (int id : kFileControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(embedded ? SW_HIDE : SW_SHOW);
}

void DQuickMPAssignment::OnBrowse()
{
    CFileDialog dialog(TRUE, ".mp", nullptr, OFN_HIDEREADONLY, "MP Files (*.mp)|*.mp|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_QMP_FILE, dialog.GetPathName());
}

CString DQuickMPAssignment::ItemText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void DQuickMPAssignment::OnOK()
{
    const int slot = SlotOf(ItemText(IDC_QMP_ID));
    if (slot == 0) {
        AfxMessageBox(BKWLang.Get("Please enter a Quick MP ID between 1 and 10"));
        return;
    }
    m_nSlot = slot;
    m_binding.m_strMenuText = ItemText(IDC_QMP_DISPLAY_NAME);
    if (IsDlgButtonChecked(IDC_QMP_EMBEDDED)) {
        m_binding.m_nKind = QuickMP::embedded;
        m_binding.m_strCollection = ItemText(IDC_QMP_COLLECTION);
        m_binding.m_strPlanName = ItemText(IDC_QMP_PLAN);
        m_binding.m_strFilePath.Empty();
    } else {
        m_binding.m_nKind = QuickMP::file;
        m_binding.m_strFilePath = ItemText(IDC_QMP_FILE);
        m_binding.m_strCollection.Empty();
        m_binding.m_strPlanName.Empty();
    }
    CDialog::OnOK();
}
