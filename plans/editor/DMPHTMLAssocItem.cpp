/*
 * Edits one association through two strings that stand between its elements and the edit fields.
 * Initialising copies the elements' display texts into the fields, so the caller must set
 * m_association before the dialog opens. From then on each save writes both fields back into the
 * association, and a picked reference travels the other way, from the association into its field.
 */
#include "plans/editor/DMPHTMLAssocItem.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/ListElementReference.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration htmlAssocItemDialog([] {
    return platform::DialogTemplate(DMPHTMLAssocItem::IDD, "HTML Association Item", CRect(0, 0, 240, 90))
        .Static(-1, "Symbol", 0, CRect(7, 9, 60, 19))
        .Edit(IDC_HTML_ASSOC_SYMBOL, 0, CRect(65, 7, 180, 19))
        .Button(IDC_HTML_ASSOC_SYMBOL_REFERENCE, "Reference", 0, CRect(185, 7, 233, 19))
        .Static(-1, "Value", 0, CRect(7, 29, 60, 39))
        .Edit(IDC_HTML_ASSOC_VALUE, 0, CRect(65, 27, 180, 39))
        .Button(IDC_HTML_ASSOC_VALUE_REFERENCE, "Reference", 0, CRect(185, 27, 233, 39))
        .DefButton(IDOK, "OK", 0, CRect(60, 65, 115, 79))
        .Button(IDCANCEL, "Cancel", 0, CRect(125, 65, 180, 79));
});
} // namespace

DMPHTMLAssocItem::DMPHTMLAssocItem(MPWrapper* plan, CWnd* parent) : CDialog(IDD, parent), m_plan(plan)
{
    MapControl(BN_CLICKED, IDC_HTML_ASSOC_SYMBOL_REFERENCE, &DMPHTMLAssocItem::OnSymbolReference);
    MapControl(BN_CLICKED, IDC_HTML_ASSOC_VALUE_REFERENCE, &DMPHTMLAssocItem::OnValueReference);
}

BOOL DMPHTMLAssocItem::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_symbol = m_association.m_name.GetDisplayText();
    m_value = m_association.m_value.GetDisplayText();
    // The strings are set only after the base initialisation, so this transfer is what makes the
    // fields show them.
    UpdateData(FALSE);
    return TRUE;
}

void DMPHTMLAssocItem::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_HTML_ASSOC_SYMBOL, m_symbol);
    DDX_Text(dx, IDC_HTML_ASSOC_VALUE, m_value);
    // Loading the fields must leave the association alone; only a save goes on to change it.
    if (!dx->m_bSaveAndValidate)
        return;
    // Both texts are handed over on each save, edited or not, so a field still showing a picked
    // reference's display text passes through TakeEditedText too.
    m_association.m_value.TakeEditedText(m_value);
    m_association.m_name.TakeEditedText(m_symbol);
}

void DMPHTMLAssocItem::OnSymbolReference()
{
    // Saving first keeps what was typed in the other field: the UpdateData(FALSE) after a pick
    // rewrites both fields from the strings.
    UpdateData(TRUE);
    CWordArray texts;
    texts.Add(103);
    if (!PickElementReference(m_plan, m_association.m_name, texts))
        return;
    m_symbol = m_association.m_name.GetDisplayText();
    UpdateData(FALSE);
}

void DMPHTMLAssocItem::OnValueReference()
{
    UpdateData(TRUE);
    // A pick that fails or is given up returns here with the fields as they were typed.
    if (!PickElementReference(m_plan, m_association.m_value, ValueReferenceTypes()))
        return;
    m_value = m_association.m_value.GetDisplayText();
    UpdateData(FALSE);
}

void DMPHTMLAssocItem::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPHTMLAssocItem", this, 9);
}

void DMPHTMLAssocItem::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPHTMLAssocItem", this, 15);
    CDialog::OnDestroy();
}
