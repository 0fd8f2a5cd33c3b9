/*
 * Lists one uncertainty per joint and lets the operator change the selected one. The values live
 * in the arm's links, where CMMShot::PerturbReading multiplies them by a normal draw, so an edit
 * takes effect at once and closing the dialog does not undo it. List rows stand for joint indexes,
 * which ties FillList and EditSelected together.
 */
#include "instruments/devices/arm/DCMMUncertainty.h"

#include "document/CTDoc.h"
#include "instruments/devices/arm/CMM.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration cmmUncertaintyDialog([] {
    return platform::DialogTemplate(DCMMUncertainty::IDD, "CMM Instrument Uncertainty", CRect(0, 0, 220, 160))
        .Group("Enter 1 sigma values")
        .List(DCMMUncertainty::kList)
        .EndGroup()
        .Button(DCMMUncertainty::kEdit, "Edit")
        .DefButton(IDCANCEL, "Done");
});
} // namespace

BOOL DCMMUncertainty::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DCMMUncertainty::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    if (!list)
        return;
    list->ResetContent();
    CTDoc* document = m_arm.GetDocument();
    // A missing document or a unit index of 5 or more falls back to name 4; index 2 takes name 2.
    const CString unit = CTDoc::m_strUnitNames[document && document->m_nUnits < 5 ? document->m_nUnits : 4];
    for (int joint = 0; joint < m_arm.GetJointCount(); ++joint) {
        const Link* link = m_arm.GetJointLink(joint);
        CString line;
        line.Format("%s %d, U=%f %s", BKWLang.Get("Link"), joint + 1, link->m_jointUncertainty,
                    link->IsRotary() ? "deg" : unit.GetString());
        // Rows must stay in joint order, since EditSelected takes the row number as the joint:
        // "Link 3" is row 2 and joint 2.
        list->AddString(line);
    }
}

void DCMMUncertainty::EditSelected()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    // No selection gives -1, for which GetJointLink has to return null to end the edit here.
    const int joint = list ? list->GetCurSel() : -1;
    Link* link = m_arm.GetJointLink(joint);
    if (!link)
        return;
    double value = link->m_jointUncertainty;
    if (AskUser(BKWLang.Get("Enter joint uncertainty:"), value))
        link->m_jointUncertainty = value;
    // Refilling empties the list and with it the selection, so the row is selected again
    // afterwards.
    FillList();
    list->SetCurSel(joint);
}

BOOL DCMMUncertainty::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kEdit && HIWORD(wParam) == BN_CLICKED) {
        EditSelected();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
