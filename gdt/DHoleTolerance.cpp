/*
 * Opens a separate editor for the centre, diameter or angle part of a hole tolerance, one per
 * button. The dialog keeps a reference and no values of its own, so the editors act on the
 * caller's object, which must outlive the dialog. Nothing here copies the tolerance or puts it
 * back, so a caller that wants Cancel to undo edits has to keep its own copy.
 */
#include "gdt/DHoleTolerance.h"

#include "gdt/HoleTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate HoleToleranceTemplate()
{
    platform::DialogTemplate dialog(DHoleTolerance::IDD, "Hole Tolerance", CRect(0, 0, 140, 96));
    dialog.Button(IDC_HOLE_TOLERANCE_CENTER, "Center", 0, CRect(7, 7, 77, 21))
        .Button(IDC_HOLE_TOLERANCE_DIAMETER, "Diameter", 0, CRect(7, 27, 77, 41))
        .Button(IDC_HOLE_TOLERANCE_ANGLE, "Angle", 0, CRect(7, 47, 77, 61))
        .DefButton(IDOK, "OK", 0, CRect(30, 75, 80, 89))
        .Button(IDCANCEL, "Cancel", 0, CRect(85, 75, 135, 89));
    return dialog;
}
const platform::DialogRegistration holeToleranceDialog([] { return HoleToleranceTemplate(); });
} // namespace

DHoleTolerance::DHoleTolerance(HoleTolerance& tolerance, CWnd* parent) : CDialog(IDD, parent), m_tolerance(tolerance)
{
    MapControl(BN_CLICKED, IDC_HOLE_TOLERANCE_CENTER, [this] { m_tolerance.center.Edit(); });
    MapControl(BN_CLICKED, IDC_HOLE_TOLERANCE_DIAMETER, [this] { m_tolerance.diameter.EditDialog(); });
    MapControl(BN_CLICKED, IDC_HOLE_TOLERANCE_ANGLE, [this] { m_tolerance.angle.EditDialog(); });
}

BOOL DHoleTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}
