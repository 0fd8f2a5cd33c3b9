#include "document/files/DEmbeddedFileProperties.h"

#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration embeddedPropertiesDialog([] {
    return platform::DialogTemplate(DEmbeddedFileProperties::IDD, "Embedded Properties", CRect(0, 0, 260, 200))
        .Static(-1, "Name:")
        .Static(IDC_EMBEDDED_FILE_NAME, "")
        .Group("Notes:")
        .Edit(IDC_EMBEDDED_FILE_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DEmbeddedFileProperties::DEmbeddedFileProperties(EmbeddedFile& file, CWnd* parent) : CDialog(IDD, parent), m_file(file)
{
}

BOOL DEmbeddedFileProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_name.SubclassDlgItem(IDC_EMBEDDED_FILE_NAME, this);
    m_editor.SubclassDlgItem(IDC_EMBEDDED_FILE_NOTES, this);
    m_name.SetWindowText(m_file.GetFullName());
    CStringArray notes;
    if (m_file.GetNotes(notes))
        m_editor.SetTextAndStyles(notes);
    return TRUE;
}

void DEmbeddedFileProperties::OnOK()
{
    m_notes.RemoveAll();
    m_editor.GetText(m_notes);
    CDialog::OnOK();
}

void DEmbeddedFileProperties::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DEmbeddedFileProperties", this, 9);
}

void DEmbeddedFileProperties::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DEmbeddedFileProperties", this, 9);
    CDialog::OnDestroy();
}
