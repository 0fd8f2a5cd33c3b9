/*
 * Lets the user edit the settings of a text import through copies held by the dialog. The
 * constructor copies the settings in, DoDataExchange moves them between members and controls, and
 * OnOK writes them back once that exchange has succeeded. Until then the import keeps its old
 * values, so cancelling changes nothing in it.
 */
#include "quillon/DTextImportOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "quillon/QuillonResources.h"
#include "quillon/TextImport.h"

using namespace quillon;

namespace {
// The names keep the order of Predefined(), so a position in the combo box is also a position in
// that list.
std::vector<CString> FormatNames()
{
    std::vector<CString> names;
    for (const TextImportFormat& format : TextImportFormat::Predefined())
        names.push_back(format.m_strName);
    return names;
}

const platform::DialogRegistration optionsDialog([] {
    return platform::DialogTemplate(IDD_TEXT_IMPORT, "ASCII Import Options", CRect(0, 0, 280, 170))
        .Static(IDC_TEXT_SOURCE, "")
        .Static(IDC_STATIC, "Format:")
        .Combo(IDC_TEXT_FORMAT, CBS_DROPDOWNLIST, FormatNames())
        .Static(IDC_STATIC, "File Units:")
        .Combo(IDC_TEXT_UNITS, CBS_DROPDOWNLIST, {"Inches", "Meters", "Millimeters", "Centimeters", "Feet"})
        .Static(IDC_STATIC, "Group Name:")
        .Edit(IDC_TEXT_OBJECT_NAME)
        .Check(IDC_TEXT_CLOUD, "Import as Cloud")
        .Check(IDC_TEXT_UNIQUE_NAME, "Unique Group Name")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// The import is held by reference for OnOK and must outlive the dialog.
DTextImportOptions::DTextImportOptions(TextImport& import, CWnd* parent)
    : CDialog(IDD_TEXT_IMPORT, parent), m_nFormat(import.m_nFormat), m_nUnits(import.m_nUnits),
      m_strObjectName(import.m_strObjectName), m_bCloud(import.m_bCloud), m_bUniqueName(import.m_bUniqueName),
      m_import(import)
{
    m_strSource = import.m_bClipboard ? BKWLang.Get("Source: Clipboard") : BKWLang.Get("Source: ") + import.m_strSourcePath;
}

void DTextImportOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TEXT_SOURCE, m_strSource);
    DDX_CBIndex(dx, IDC_TEXT_FORMAT, m_nFormat);
    // The unit is exchanged as a position in the combo's list, so 0 is Inches and 2 is
    // Millimeters; reordering that list changes the meaning of m_nUnits.
    DDX_CBIndex(dx, IDC_TEXT_UNITS, m_nUnits);
    DDX_Text(dx, IDC_TEXT_OBJECT_NAME, m_strObjectName);
    DDX_Check(dx, IDC_TEXT_CLOUD, m_bCloud);
    DDX_Check(dx, IDC_TEXT_UNIQUE_NAME, m_bUniqueName);
}

void DTextImportOptions::OnOK()
{
    // A failed exchange returns before anything is written and leaves the dialog open.
    if (!UpdateData(TRUE))
        return;
    m_import.m_nFormat = m_nFormat;
    m_import.m_nUnits = m_nUnits;
    m_import.m_strObjectName = m_strObjectName;
    m_import.m_bCloud = m_bCloud != 0;
    m_import.m_bUniqueName = m_bUniqueName != 0;
    EndDialog(IDOK);
}
