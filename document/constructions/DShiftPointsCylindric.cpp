/*
 * Exchanges two shift distances and a group name with a dialog that also shows a count and an
 * object text set beforehand. Unlike the shared distance of DShiftPoint, both shifts belong to the
 * instance and start at 0 each time.
 */
#include "document/constructions/DShiftPointsCylindric.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

// Supplies the run-time class data that DECLARE_DYNAMIC promises, for IsKindOf tests; it does not
// allow creation by class name.
IMPLEMENT_DYNAMIC(DShiftPointsCylindric, CDialog)

namespace
{
const platform::DialogRegistration shiftCylindricDialog([] {
    return platform::DialogTemplate(DShiftPointsCylindric::IDD, "Shift Points In Cylindric Coordinates",
                                    CRect(0, 0, 220, 130))
        .Static(IDC_SHIFT_COUNT, "")
        .Static(IDC_SHIFT_DIRECTION, "")
        .Static(-1, "Radial Shift:")
        .Edit(IDC_SHIFT_DISTANCE)
        .Static(-1, "Planar Shift:")
        .Edit(IDC_SHIFT_PLANAR)
        .Static(-1, "Group:")
        .Edit(IDC_SHIFT_GROUP)
        .DefButton(IDOK, "Make Points")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShiftPointsCylindric::DShiftPointsCylindric(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DShiftPointsCylindric::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DShiftPointsCylindric::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_SHIFT_COUNT, m_strCount);
    // The control ids are shared with DShiftPoint, which works because an id has to be unique only
    // within its own dialog. Here the direction control shows the object text and the distance
    // control holds the radial shift.
    DDX_TextString(dx, IDC_SHIFT_DIRECTION, m_strObject);
    DDX_TextDouble(dx, IDC_SHIFT_DISTANCE, m_dRadialShift);
    DDX_TextDouble(dx, IDC_SHIFT_PLANAR, m_dPlanarShift);
    DDX_TextString(dx, IDC_SHIFT_GROUP, m_strGroup);
}
