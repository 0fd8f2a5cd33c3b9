/*
 * Shows two run-time texts above a distance and a group name, the distance being held in a static
 * that all instances share.
 */
#include "document/constructions/DShiftPoint.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

// A distance of 2.5 read back by one dialog is what the next one shows first, since a new instance
// does not reset it.
double DShiftPoint::s_shift = 0.0;

namespace
{
const platform::DialogRegistration shiftPointDialog([] {
    return platform::DialogTemplate(DShiftPoint::IDD, "Shift Points In Direction", CRect(0, 0, 220, 110))
        .Static(IDC_SHIFT_COUNT, "")
        .Static(IDC_SHIFT_DIRECTION, "")
        .Static(-1, "Shift:")
        .Edit(IDC_SHIFT_DISTANCE)
        .Static(-1, "Group:")
        .Edit(IDC_SHIFT_GROUP)
        .DefButton(IDOK, "Make Points")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShiftPoint::DShiftPoint(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DShiftPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DShiftPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The count and direction go to static texts, so they must be set before the dialog opens to
    // be seen. These two labels have their own ids because an id of -1 could not address them.
    DDX_TextString(dx, IDC_SHIFT_COUNT, m_strCount);
    DDX_TextString(dx, IDC_SHIFT_DIRECTION, m_strDirection);
    DDX_TextDouble(dx, IDC_SHIFT_DISTANCE, s_shift);
    DDX_TextString(dx, IDC_SHIFT_GROUP, m_strGroup);
}
