#include "instruments/dialogs/DAuxiliaryDataVectorGroup.h"

#include "instruments/dialogs/DAuxiliaryDataSelect.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using AuxDialog = DAuxiliaryDataVectorGroup;

const platform::DialogRegistration auxiliaryDataVectorGroupDialog([] {
    return platform::DialogTemplate(AuxDialog::IDD, "Auxiliary Data Vector Group", CRect(0, 0, 220, 130))
        .Static(-1, "X")
        .Static(AuxDialog::kLabels[0], "None")
        .Button(AuxDialog::kSetButtons[0], "Set")
        .Button(AuxDialog::kClearButtons[0], "Clear")
        .Static(-1, "Y")
        .Static(AuxDialog::kLabels[1], "None")
        .Button(AuxDialog::kSetButtons[1], "Set")
        .Button(AuxDialog::kClearButtons[1], "Clear")
        .Static(-1, "Z")
        .Static(AuxDialog::kLabels[2], "None")
        .Button(AuxDialog::kSetButtons[2], "Set")
        .Button(AuxDialog::kClearButtons[2], "Clear")
        .Static(-1, "Vector Group Name:")
        .Edit(AuxDialog::kName)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAuxiliaryDataVectorGroup::DAuxiliaryDataVectorGroup(const CString& name, const CStringArray& items, CWnd* parent)
    : CDialog(IDD, parent), m_strName(name), m_items(items)
{
    for (int axis = 0; axis < 3; ++axis) {
        MapControl(BN_CLICKED, kSetButtons[axis], [this, axis] { SetItem(axis); });
        MapControl(BN_CLICKED, kClearButtons[axis], [this, axis] { ClearItem(axis); });
    }
}

BOOL DAuxiliaryDataVectorGroup::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAuxiliaryDataVectorGroup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kName, m_strName);
}

void DAuxiliaryDataVectorGroup::SetItem(int axis)
{
    DAuxiliaryDataSelect select(m_items, this);
    DlgFontCode::PreModalWithFont(&select, DAuxiliaryDataSelect::IDD);
    if (select.DoModal() != IDOK)
        return;
    m_strItems[axis] = select.GetSelection();
    GetDlgItem(kLabels[axis])->SetWindowText(m_strItems[axis]);
}

void DAuxiliaryDataVectorGroup::ClearItem(int axis)
{
    m_strItems[axis].Empty();
    GetDlgItem(kLabels[axis])->SetWindowText(BKWLang.Get("None"));
}
