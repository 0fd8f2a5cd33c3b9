/*
 * Edits one decision: its answer text and the step to jump to. The caller fills m_decision before
 * DoModal, OnInitDialog copies it into the two field members, and each exchange that reads the
 * fields writes them back into m_decision. OnReference replaces the text by a reference to an
 * argument picked from the plan.
 */
#include "plans/editor/DMPDecisionItem.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/ListElementReference.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration decisionItemDialog([] {
    return platform::DialogTemplate(DMPDecisionItem::IDD, "Dialog", CRect(0, 0, 240, 90))
        .Static(-1, "Decision Text", 0, CRect(7, 9, 80, 19))
        .Edit(IDC_DECISION_ITEM_TEXT, 0, CRect(85, 7, 180, 19))
        .Button(IDC_DECISION_ITEM_REFERENCE, "Reference", 0, CRect(185, 7, 233, 19))
        .Static(-1, "Jump to Step Index", 0, CRect(7, 29, 80, 39))
        .Edit(IDC_DECISION_ITEM_STEP, 0, CRect(85, 27, 130, 39))
        .DefButton(IDOK, "OK", 0, CRect(60, 65, 115, 79))
        .Button(IDCANCEL, "Cancel", 0, CRect(125, 65, 180, 79));
});
} // namespace

DMPDecisionItem::DMPDecisionItem(MPWrapper* plan, CWnd* parent) : CDialog(IDD, parent), m_plan(plan)
{
    MapControl(BN_CLICKED, IDC_DECISION_ITEM_REFERENCE, &DMPDecisionItem::OnReference);
}

BOOL DMPDecisionItem::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_text = m_decision.m_element.GetDisplayText();
    m_jumpStep = int(m_decision.m_jumpStep);
    UpdateData(FALSE);
    return TRUE;
}

void DMPDecisionItem::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DECISION_ITEM_TEXT, m_text);
    DDX_Text(dx, IDC_DECISION_ITEM_STEP, m_jumpStep);
    // Only the reading direction goes on to change the decision; when the fields are being filled,
    // m_decision is left alone.
    if (!dx->m_bSaveAndValidate)
        return;
    m_decision.m_element.TakeEditedText(m_text);
    m_decision.m_jumpStep = m_jumpStep;
}

void DMPDecisionItem::OnReference()
{
    // Takes in what has been typed so far, because the UpdateData(FALSE) below rewrites both
    // fields. A jump step of 7 just typed would otherwise fall back to the former number.
    UpdateData(TRUE);
    CWordArray texts;
    texts.Add(103);
    if (!PickElementReference(m_plan, m_decision.m_element, texts))
        return;
    // The element gets the same type code that was offered for the pick, 103. After a cancelled
    // pick this is not reached and its type stays.
    m_decision.m_element.m_typeCode = 103;
    m_text = m_decision.m_element.GetDisplayText();
    UpdateData(FALSE);
}

void DMPDecisionItem::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPDecisionItem", this, 9);
}

void DMPDecisionItem::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPDecisionItem", this, 15);
    CDialog::OnDestroy();
}
