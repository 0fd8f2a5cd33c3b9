/*
 * Lets the operator enter a group, a point name and two offsets, and keeps them in members that
 * the caller reads after OK. DoDataExchange carries the values both ways: OnInitDialog uses it to
 * fill the controls and OnOK to read them back. The group starts as the document's current one,
 * and the list of groups is built afresh each time the box drops down.
 */
#include "document/surfaces/DShiftedPoint.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

double DShiftedPoint::s_additionalOffset = 0.0;

namespace
{
// Built during static initialisation, before any dialog is constructed from IDD. The drop-down
// style lets the operator type a group that is not in the list.
const platform::DialogRegistration shiftedPointDialog([] {
    return platform::DialogTemplate(DShiftedPoint::IDD, "Add Shifted Point", CRect(0, 0, 200, 120))
        .Static(-1, "Group")
        .Combo(DShiftedPoint::kGroup, CBS_DROPDOWN)
        .Static(-1, "Point")
        .Edit(DShiftedPoint::kPointName)
        .Group("Offset")
        .Static(-1, "Target Offset")
        .Edit(DShiftedPoint::kTargetOffset)
        .Static(-1, "Additional Offset")
        .Edit(DShiftedPoint::kAdditionalOffset)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShiftedPoint::DShiftedPoint(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapControl(CBN_DROPDOWN, kGroup, &DShiftedPoint::FillGroups);
}

BOOL DShiftedPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Must be set before UpdateData(FALSE), which copies the members into the controls.
    m_strGroup = m_document.m_strCurrentGroupName;
    UpdateData(FALSE);
    return TRUE;
}

void DShiftedPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBString(dx, kGroup, m_strGroup);
    DDX_TextString(dx, kPointName, m_strName);
    DDX_TextDouble(dx, kTargetOffset, m_targetOffset);
    // Bound to a static, so the next dialog opens with the last value read.
    DDX_TextDouble(dx, kAdditionalOffset, s_additionalOffset);
}

// The active collection's point groups, in their order; the typed name stays.
void DShiftedPoint::FillGroups()
{
    auto& box = *static_cast<CComboBox*>(GetDlgItem(kGroup));
    CString typed;
    box.GetWindowText(typed);
    // Clears the edit text along with the list, which is why the typed name is read first and put
    // back at the end.
    box.ResetContent();
    CStringArray names;
    m_document.ListPointGroups(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        box.AddString(names[i]);
    box.SetWindowText(typed);
}

void DShiftedPoint::OnOK()
{
    // When a field cannot be read the dialog stays open and the document is untouched.
    if (!UpdateData(TRUE))
        return;
    if (m_strGroup.IsEmpty() || m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank Group or Point names are not allowed."));
        return;
    }
    // Reached only with both names filled in, so a refused or cancelled entry does not change the
    // current group.
    m_document.m_strCurrentGroupName = m_strGroup;
    CDialog::OnOK();
}
