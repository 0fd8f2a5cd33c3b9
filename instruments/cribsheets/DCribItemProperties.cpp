/*
 * Copies a crib step into the dialog's own members, lets the operator edit them there, and copies
 * them back. The order is Take, DoModal and, after OK, Give, so that a cancelled edit leaves the
 * step as it was. The text fields and the check box travel through DoDataExchange, while the note
 * lines go through m_notesEdit, loaded in OnInitDialog and read in OnOK.
 */
#include "instruments/cribsheets/DCribItemProperties.h"

#include "instruments/CribItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// ES_WANTRETURN makes Enter start a new note line instead of pressing the default OK button.
const platform::DialogRegistration itemDialog([] {
    return platform::DialogTemplate(DCribItemProperties::IDD, "Crib Item Properties Dialog", CRect(0, 0, 260, 220))
        .Static(-1, "Collection:")
        .Edit(int(IDC_CRIB_ITEM_COLLECTION))
        .Static(-1, "Group:")
        .Edit(int(IDC_CRIB_ITEM_GROUP))
        .Static(-1, "Target:")
        .Edit(int(IDC_CRIB_ITEM_TARGET))
        .Static(-1, "Meas Mode:")
        .Edit(int(IDC_CRIB_ITEM_MODE))
        .Group("Notes")
        .Edit(int(IDC_CRIB_ITEM_NOTES), ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN)
        .EndGroup()
        .Check(int(IDC_CRIB_ITEM_AUTO_INCREMENT), "Auto Increment")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCribItemProperties::DCribItemProperties(CWnd* parent) : CDialog(IDD, parent) {}

void DCribItemProperties::Take(const CribItem& item)
{
    m_collection = item.collection;
    m_group = item.group;
    m_target = item.target;
    m_mode = item.mode;
    m_notes.Copy(item.notes);
    m_autoIncrement = int(item.autoIncrement);
}

void DCribItemProperties::Give(CribItem& item) const
{
    item.collection = m_collection;
    item.group = m_group;
    item.target = m_target;
    item.mode = m_mode;
    item.notes.Copy(m_notes);
    item.autoIncrement = m_autoIncrement;
}

void DCribItemProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_CRIB_ITEM_COLLECTION), m_collection);
    DDX_Text(dx, int(IDC_CRIB_ITEM_GROUP), m_group);
    DDX_Text(dx, int(IDC_CRIB_ITEM_TARGET), m_target);
    DDX_Text(dx, int(IDC_CRIB_ITEM_MODE), m_mode);
    DDX_Check(dx, int(IDC_CRIB_ITEM_AUTO_INCREMENT), m_autoIncrement);
}

BOOL DCribItemProperties::OnInitDialog()
{
    m_notesEdit.SubclassDlgItem(IDC_CRIB_ITEM_NOTES, this);
    CDialog::OnInitDialog();
    // DoDataExchange leaves the notes out, so the base call above has filled the other fields but
    // not this one.
    m_notesEdit.SetTextAndStyles(m_notes);
    BKWLang.Translate(this);
    return TRUE;
}

void DCribItemProperties::OnOK()
{
    // The notes must be read while the edit control exists; once DoModal has returned, Give has
    // just m_notes to copy from.
    m_notesEdit.GetText(m_notes);
    CDialog::OnOK();
}
