#include "document/display/DGLBackground.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration backgroundDialog([] {
    return platform::DialogTemplate(DGLBackground::IDD, "Background", CRect(0, 0, 240, 230))
        .Group("Background")
        .Radio(IDC_BACKGROUND_SOLID, "Solid")
        .Radio(IDC_BACKGROUND_GRADIENT, "Gradient")
        .Button(IDC_BACKGROUND_SOLID_COLOR, "")
        .Static(-1, "Start")
        .Button(IDC_BACKGROUND_START_COLOR, "")
        .Static(-1, "End")
        .Button(IDC_BACKGROUND_END_COLOR, "")
        .Radio(IDC_BACKGROUND_VERTICAL, "Vertical")
        .Radio(IDC_BACKGROUND_HORIZONTAL, "Horizontal")
        .EndGroup()
        .Group("Shortcuts")
        .Button(IDC_BACKGROUND_BLACK, "Black")
        .Button(IDC_BACKGROUND_WHITE, "White")
        .EndGroup()
        .Group("Highlight Color")
        .Button(IDC_BACKGROUND_HIGHLIGHT, "")
        .Button(IDC_BACKGROUND_AUTO_SET, "Auto Set")
        .EndGroup()
        .Button(IDC_BACKGROUND_DEFAULTS, "Restore Defaults")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGLBackground::DGLBackground(const GLBackground& background, CWnd* parent)
    : CDialog(IDD, parent), m_background(background)
{
    MapCommand(IDC_BACKGROUND_BLACK, &DGLBackground::OnBlack);
    MapCommand(IDC_BACKGROUND_WHITE, &DGLBackground::OnWhite);
    MapCommand(IDC_BACKGROUND_AUTO_SET, &DGLBackground::OnAutoSet);
    MapCommand(IDC_BACKGROUND_DEFAULTS, &DGLBackground::OnRestoreDefaults);
}

BOOL DGLBackground::OnInitDialog()
{
    m_solidColor.SubclassDlgItem(IDC_BACKGROUND_SOLID_COLOR, this);
    m_startColor.SubclassDlgItem(IDC_BACKGROUND_START_COLOR, this);
    m_endColor.SubclassDlgItem(IDC_BACKGROUND_END_COLOR, this);
    m_highlightColor.SubclassDlgItem(IDC_BACKGROUND_HIGHLIGHT, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGLBackground::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The first button of each radio group is "on": solid, vertical.
    int solid = m_background.m_bSolid ? 0 : 1;
    int vertical = m_background.m_bVertical ? 0 : 1;
    DDX_Radio(dx, IDC_BACKGROUND_SOLID, solid);
    DDX_Radio(dx, IDC_BACKGROUND_VERTICAL, vertical);
    if (dx->m_bSaveAndValidate) {
        m_background.m_bSolid = solid == 0;
        m_background.m_bVertical = vertical == 0;
        m_background.m_solidColor = m_solidColor.GetColor();
        m_background.m_startColor = m_startColor.GetColor();
        m_background.m_endColor = m_endColor.GetColor();
        m_background.m_highlightColor = m_highlightColor.GetColor();
    } else {
        m_solidColor.SetColor(m_background.m_solidColor);
        m_startColor.SetColor(m_background.m_startColor);
        m_endColor.SetColor(m_background.m_endColor);
        m_highlightColor.SetColor(m_background.m_highlightColor);
    }
}

void DGLBackground::OnBlack()
{
    m_background.m_bSolid = 1;
    m_background.m_solidColor = RGB(0, 0, 0);
    m_background.m_highlightColor = RGB(255, 255, 255);
    EndDialog(IDOK);
}

void DGLBackground::OnWhite()
{
    m_background.m_bSolid = 1;
    m_background.m_solidColor = RGB(255, 255, 255);
    m_background.m_highlightColor = RGB(0, 0, 0);
    EndDialog(IDOK);
}

void DGLBackground::OnAutoSet()
{
    UpdateData(TRUE);
    m_background.UpdateContrastColor();
    UpdateData(FALSE);
}

void DGLBackground::OnRestoreDefaults()
{
    m_background.SetDefaults();
    UpdateData(FALSE);
}

bool GLBackground::EditDialog()
{
    DGLBackground dialog(*this, AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&dialog, DGLBackground::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    Copy(dialog.m_background);
    return true;
}
