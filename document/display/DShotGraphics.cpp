#include "document/display/DShotGraphics.h"

#include "document/TextExchange.h"
#include "document/display/ShotGraphicsOptions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration shotGraphicsDialog([] {
    return platform::DialogTemplate(DShotGraphics::IDD, "Graphical Depiction of Shots", CRect(0, 0, 240, 190))
        .Group("Mode")
        .Radio(IDC_SHOTS_LAST_ONLY, "Draw only last shot of active instruments")
        .Radio(IDC_SHOTS_ALL, "Draw all shots")
        .Radio(IDC_SHOTS_ACTIVE_ONLY, "Draw only active (enabled) shots")
        .Radio(IDC_SHOTS_INACTIVE_ONLY, "Draw only inactive (disabled) shots")
        .EndGroup()
        .Group("Colors")
        .Button(IDC_SHOTS_ACTIVE_COLOR, "Active Shots")
        .Button(IDC_SHOTS_INACTIVE_COLOR, "Inactive Shots")
        .Button(IDC_SHOTS_CURRENT_COLOR, "Current Update")
        .EndGroup()
        .Group("Angle only shots")
        .Static(-1, "Default Length")
        .Edit(IDC_SHOTS_DEFAULT_LENGTH)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShotGraphics::DShotGraphics(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_SHOTS_ACTIVE_COLOR, &DShotGraphics::OnActiveColour);
    MapCommand(IDC_SHOTS_INACTIVE_COLOR, &DShotGraphics::OnInactiveColour);
    MapCommand(IDC_SHOTS_CURRENT_COLOR, &DShotGraphics::OnCurrentUpdateColour);
}

BOOL DShotGraphics::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DShotGraphics::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_SHOTS_LAST_ONLY, m_nMode);
    DDX_TextDouble(dx, IDC_SHOTS_DEFAULT_LENGTH, m_dDefaultLength);
}

void DShotGraphics::ChooseColour(COLORREF& colour)
{
    CColorDialog chooser(colour, CC_FULLOPEN, this);
    if (chooser.DoModal() == IDOK)
        colour = chooser.GetColor();
}

void DShotGraphics::OnActiveColour() { ChooseColour(m_activeColor); }
void DShotGraphics::OnInactiveColour() { ChooseColour(m_inactiveColor); }
void DShotGraphics::OnCurrentUpdateColour() { ChooseColour(m_currentColor); }

bool ShotGraphicsOptions::EditDialog()
{
    DShotGraphics dialog(AfxGetMainWnd());
    dialog.m_nMode = m_nMode;
    dialog.m_dDefaultLength = m_dDefaultLength;
    dialog.m_activeColor = m_activeColor;
    dialog.m_inactiveColor = m_inactiveColor;
    dialog.m_currentColor = m_currentColor;
    DlgFontCode::PreModalWithFont(&dialog, DShotGraphics::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    m_dDefaultLength = dialog.m_dDefaultLength;
    m_nMode = dialog.m_nMode;
    m_activeColor = dialog.m_activeColor;
    m_inactiveColor = dialog.m_inactiveColor;
    m_currentColor = dialog.m_currentColor;
    return true;
}
