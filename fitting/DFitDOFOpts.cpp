/*
 * Edits a working copy of the option flags, so the caller's object changes only when OK is
 * pressed. The constructor copies the flags in, the data exchange moves them to and from the check
 * boxes, and OnOK writes them back through the stored reference. The caller's options must
 * therefore outlive the dialog.
 */
#include "fitting/DFitDOFOpts.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The check of each flag, in FitDOFOpts::Flag order.
constexpr UINT kFlagControls[FitDOFOpts::flagCount] = {IDC_ALLOW_X,  IDC_ALLOW_Y,  IDC_ALLOW_Z,     IDC_ALLOW_RX,
                                                       IDC_ALLOW_RY, IDC_ALLOW_RZ, IDC_ALLOW_SCALE, IDC_ROTATE_ABOUT_CENTROID};

const platform::DialogRegistration dofDialog([] {
    return platform::DialogTemplate(DFitDOFOpts::IDD, "Fit DOF Options", CRect(0, 0, 180, 120))
        .Check(IDC_ALLOW_X, "Allow X")
        .Check(IDC_ALLOW_Y, "Allow Y")
        .Check(IDC_ALLOW_Z, "Allow Z")
        .Check(IDC_ALLOW_RX, "Allow Rx")
        .Check(IDC_ALLOW_RY, "Allow Ry")
        .Check(IDC_ALLOW_RZ, "Allow Rz")
        .Check(IDC_ALLOW_SCALE, "Allow Scale")
        .Check(IDC_ROTATE_ABOUT_CENTROID, "Rotate about centroid")
        .DefButton(IDOK, "OK")
        .Button(IDC_FIT_DOF_CANCEL, "Cancel");
});
} // namespace

DFitDOFOpts::DFitDOFOpts(FitDOFOpts& options, CWnd* parent) : CDialog(IDD, parent), m_options(options)
{
    for (int i = 0; i < FitDOFOpts::flagCount; ++i)
        m_flags[i] = options.m_flags[i];
}

BOOL DFitDOFOpts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* scale = GetDlgItem(IDC_ALLOW_SCALE))
        scale->ShowWindow(SW_HIDE);
    return TRUE;
}

void DFitDOFOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < FitDOFOpts::flagCount; ++i)
        DDX_Check(dx, int(kFlagControls[i]), m_flags[i]);
}

BOOL DFitDOFOpts::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // This button has its own id instead of IDCANCEL, so it is ended here. Nothing needs undoing,
    // because the edits are only in m_flags.
    if (id == IDC_FIT_DOF_CANCEL) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (id != IDC_ALLOW_RX && id != IDC_ALLOW_RY && id != IDC_ALLOW_RZ)
        return CDialog::OnCommand(wParam, lParam);
    // Read every box first: the UpdateData(FALSE) below rewrites them all, and would otherwise put
    // back old states of boxes clicked since the last exchange.
    UpdateData(TRUE);
    // With Rx and Ry checked and Rz clear this gives 0; checking Rz then gives 1. Clicks on the
    // centroid box itself do not come here, so a manual choice stands until a rotation box is next
    // clicked.
    m_flags[FitDOFOpts::rotateAboutCentroid] =
        m_flags[FitDOFOpts::allowRx] && m_flags[FitDOFOpts::allowRy] && m_flags[FitDOFOpts::allowRz] ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

void DFitDOFOpts::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (int i = 0; i < FitDOFOpts::flagCount; ++i)
        m_options.m_flags[i] = m_flags[i] ? 1 : 0;
    EndDialog(IDOK);
}
