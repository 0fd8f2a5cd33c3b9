#include "document/constructions/DFramePtsVecSteps.h"

#include "document/ModelHelpButton.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The two radio sets, each boxed on its own: what defines the axis, and which axis it is.
platform::DialogTemplate& AxisChoice(platform::DialogTemplate& dialog)
{
    return dialog.Group("")
        .Radio(IDC_FPV_BY_POINT, "Point")
        .Radio(IDC_FPV_BY_VECTOR, "Vector")
        .EndGroup()
        .Group("")
        .Radio(IDC_FPV_PLUS_X, "+ X")
        .Radio(IDC_FPV_MINUS_X, "-  X")
        .Radio(IDC_FPV_PLUS_Y, "+ Y")
        .Radio(IDC_FPV_MINUS_Y, "-  Y")
        .Radio(IDC_FPV_PLUS_Z, "+ Z")
        .Radio(IDC_FPV_MINUS_Z, "-  Z")
        .EndGroup()
        .Button(IDC_FPV_HELP, "FrameByPtsVec.htm")
        .DefButton(IDOK, "Continue")
        .Button(IDCANCEL, "Cancel");
}

platform::DialogTemplate AnchorStep()
{
    platform::DialogTemplate dialog(DFramePtsVecStep1::IDD, "Frame from Points and Vectors: Anchor Point",
                                    CRect(0, 0, 250, 200));
    dialog.Static(-1, "Selected:")
        .Static(IDC_FPV_ANCHOR_NAME, "")
        .Group("Desired Anchor Point Values (in the new frame)")
        .Edit(IDC_FPV_ANCHOR_X)
        .Edit(IDC_FPV_ANCHOR_Y)
        .Edit(IDC_FPV_ANCHOR_Z)
        .EndGroup();
    return AxisChoice(dialog);
}

platform::DialogTemplate SecondaryStep()
{
    platform::DialogTemplate dialog(DFramePtsVecStep2::IDD, "Frame from Points and Vectors: Secondary",
                                    CRect(0, 0, 250, 150));
    return AxisChoice(dialog);
}

const platform::DialogRegistration anchorStepDialog([] { return AnchorStep(); });
const platform::DialogRegistration secondaryStepDialog([] { return SecondaryStep(); });
} // namespace

DFramePtsVecStep1::DFramePtsVecStep1(CWnd* parent) : CDialog(IDD, parent), m_help(ModelHelpButton::Make()) {}

BOOL DFramePtsVecStep1::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_FPV_ANCHOR_NAME, m_strAnchorName);
    return TRUE;
}

void DFramePtsVecStep1::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_FPV_ANCHOR_X, m_anchorX);
    DDX_TextDouble(dx, IDC_FPV_ANCHOR_Y, m_anchorY);
    DDX_TextDouble(dx, IDC_FPV_ANCHOR_Z, m_anchorZ);
    DDX_Radio(dx, IDC_FPV_BY_POINT, m_nDefinedBy);
    DDX_Radio(dx, IDC_FPV_PLUS_X, m_nAxis);
    DDX_Control(dx, IDC_FPV_HELP, *m_help);
}

DFramePtsVecStep2::DFramePtsVecStep2(CWnd* parent) : CDialog(IDD, parent), m_help(ModelHelpButton::Make()) {}

BOOL DFramePtsVecStep2::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DFramePtsVecStep2::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_FPV_BY_POINT, m_nDefinedBy);
    DDX_Radio(dx, IDC_FPV_PLUS_X, m_nAxis);
    DDX_Control(dx, IDC_FPV_HELP, *m_help);
}

void DFramePtsVecStep2::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    static const char* const refusals[3] = {"The X Axis is already the primary axis!",
                                            "The Y Axis is already the primary axis!",
                                            "The Z Axis is already the primary axis!"};
    if (m_nAxis / 2 == m_nPrimaryAxis / 2 && m_nPrimaryAxis >= 0 && m_nPrimaryAxis < 6) {
        AfxMessageBox(BKWLang.Get(refusals[m_nPrimaryAxis / 2]), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
