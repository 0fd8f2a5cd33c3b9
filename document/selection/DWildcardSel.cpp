/*
 * Builds and runs the small dialog that asks for name patterns and the inverse flag. The template
 * is registered at program start, OnInitDialog adapts it to object mode, and DoDataExchange
 * carries the values between the controls and the public members, where the caller reads them
 * after OK.
 */
#include "document/selection/DWildcardSel.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// A namespace-scope object, so the registration happens during static initialisation, before a
// dialog can be created. The group and target labels have IDs of their own because OnInitDialog
// changes or hides them; the other texts can share -1.
const platform::DialogRegistration wildcardDialog([] {
    return platform::DialogTemplate(DWildcardSel::IDD, "Wildcard Selection", CRect(0, 0, 230, 130))
        .Static(-1, "Use * for multiple characters, ? for single characters")
        .Static(-1, "Collection")
        .Edit(IDC_WILDCARD_COLLECTION)
        .Static(IDC_WILDCARD_GROUP_LABEL, "Group")
        .Edit(IDC_WILDCARD_GROUP)
        .Static(IDC_WILDCARD_TARGET_LABEL, "Target")
        .Edit(IDC_WILDCARD_TARGET)
        .Check(IDC_WILDCARD_INVERSE, "Inverse Selection Mode")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DWildcardSel::DWildcardSel(bool objectMode, CWnd* parent) : CDialog(IDD, parent), m_objectMode(objectMode) {}

// Serves both directions: dx decides whether members fill the controls or controls fill the
// members.
void DWildcardSel::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_WILDCARD_COLLECTION, m_collectionPattern);
    DDX_TextString(dx, IDC_WILDCARD_GROUP, m_groupPattern);
    DDX_TextString(dx, IDC_WILDCARD_TARGET, m_targetPattern);
    DDX_Check(dx, IDC_WILDCARD_INVERSE, m_inverse);
}

BOOL DWildcardSel::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Follows Translate, so the replacement caption, already fetched in the operator's language,
    // is not translated a second time. The hidden target edit still takes part in the exchange.
    if (m_objectMode) {
        GetDlgItem(IDC_WILDCARD_TARGET)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_WILDCARD_TARGET_LABEL)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_WILDCARD_GROUP_LABEL)->SetWindowText(BKWLang.Get("Object"));
    }
    // Fills the controls once more from the members, so the patterns stand in the edits whatever
    // the steps above did to control texts.
    UpdateData(FALSE);
    return TRUE;
}
