/*
 * Shows a form for the flags and notes of vector callouts, working on its own members rather than
 * on a callout. The owner fills the members before the dialog opens, with LoadFlags for the flags,
 * since OnInitDialog puts them into the controls. StoreFlags writes the flags back; the notes and
 * the full name are in neither copy, so the owner has to carry them itself.
 */
#include "reports/callouts/DCalloutVector.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutVector.h"
#include "view/dialogs/DTextLabel.h"

namespace
{
// The heading and the notes group have ids of their own, not -1, because OnInitDialog must find
// them to hide them.
const platform::DialogRegistration calloutVectorDialog([] {
    return platform::DialogTemplate(DCalloutVector::IDD, "Vector Callout", CRect(0, 0, 200, 190))
        .Static(IDC_CALLOUT_VECTOR_HEADING, "", 0, CRect(7, 7, 193, 17))
        .Check(IDC_CALLOUT_VECTOR_COLLECTION, "Show Collection", 0, CRect(7, 22, 120, 32))
        .Check(IDC_CALLOUT_VECTOR_GROUP, "Show Vector Group", 0, CRect(7, 34, 120, 44))
        .Check(IDC_CALLOUT_VECTOR_NAME, "Show Vector", 0, CRect(7, 46, 120, 56))
        .Check(IDC_CALLOUT_VECTOR_DX, "X", 0, CRect(7, 62, 60, 72))
        .Check(IDC_CALLOUT_VECTOR_DY, "Y", 0, CRect(7, 74, 60, 84))
        .Check(IDC_CALLOUT_VECTOR_DZ, "Z", 0, CRect(7, 86, 60, 96))
        .Check(IDC_CALLOUT_VECTOR_MAG, "Mag", 0, CRect(7, 98, 60, 108))
        .Group("Additional Notes", IDC_CALLOUT_VECTOR_NOTES, CRect(7, 114, 193, 148))
        .Button(IDC_CALLOUT_VECTOR_EDIT, "Edit", 0, CRect(14, 126, 64, 140))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(86, 169, 136, 183))
        .Button(IDCANCEL, "Cancel", 0, CRect(143, 169, 193, 183));
});
} // namespace

DCalloutVector::DCalloutVector(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_CALLOUT_VECTOR_EDIT, &DCalloutVector::OnEditNotes);
}

void DCalloutVector::LoadFlags(const CalloutVector& callout)
{
    m_bShowCollection = callout.m_showCollection;
    m_bShowGroup = callout.m_showGroup;
    m_bShowName = callout.m_showName;
    m_bShowDX = callout.m_showDX;
    m_bShowDY = callout.m_showDY;
    m_bShowDZ = callout.m_showDZ;
    m_bShowMag = callout.m_showMag;
}

// All seven flags are written, changed or not, so storing one dialog into several callouts makes
// them show the same names and rows.
void DCalloutVector::StoreFlags(CalloutVector& callout) const
{
    callout.m_showCollection = m_bShowCollection;
    callout.m_showGroup = m_bShowGroup;
    callout.m_showName = m_bShowName;
    callout.m_showDX = m_bShowDX;
    callout.m_showDY = m_bShowDY;
    callout.m_showDZ = m_bShowDZ;
    callout.m_showMag = m_bShowMag;
}

BOOL DCalloutVector::OnInitDialog()
{
    // The heading object has no window until it is subclassed, so its text can be set only after
    // this.
    m_heading.SubclassDlgItem(IDC_CALLOUT_VECTOR_HEADING, this);
    m_heading.SetWindowText(m_fullName);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The Edit button is a control separate from the group around it, so hiding the frame alone
    // would leave it visible.
    if (m_multiCallout)
        for (UINT id : {IDC_CALLOUT_VECTOR_HEADING, IDC_CALLOUT_VECTOR_EDIT, IDC_CALLOUT_VECTOR_NOTES})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DCalloutVector::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_COLLECTION, m_bShowCollection);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_GROUP, m_bShowGroup);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_NAME, m_bShowName);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_DX, m_bShowDX);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_DY, m_bShowDY);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_DZ, m_bShowDZ);
    DDX_Check(dx, IDC_CALLOUT_VECTOR_MAG, m_bShowMag);
}

void DCalloutVector::OnEditNotes()
{
    DTextLabel editor(this);
    // The editor gets the address of this dialog's lines, not a copy; they outlive it because
    // DoModal returns before this method ends.
    editor.m_lines = &m_textLines;
    DlgFontCode::PreModalWithFont(&editor, DTextLabel::IDD);
    editor.DoModal();
}
