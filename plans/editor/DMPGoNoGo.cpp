/*
 * Shows a range check's verdict and draws its lamp into a picture that GetPicture hands out. The
 * message is copied to its control once, at initialisation, while the lamp is drawn again from
 * m_go and the current client size at initialisation, on each paint and on each resize.
 */
#include "plans/editor/DMPGoNoGo.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration goNoGoDialog([] {
    return platform::DialogTemplate(DMPGoNoGo::IDD, "Go/No Go Result", CRect(0, 0, 200, 120))
        .Static(IDC_MP_GO_NO_GO_MESSAGE, "")
        .Static(IDC_MP_GO_NO_GO_NOTE, "")
        .DefButton(IDOK, "OK");
});

const char* const kGoNoGoPlacement = "DMPGoNoGo";
} // namespace

DMPGoNoGo::DMPGoNoGo(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPGoNoGo::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_MP_GO_NO_GO_MESSAGE, m_message);
    // The note line takes no part in this dialog and is hidden if the template has it.
    if (CWnd* note = GetDlgItem(int(IDC_MP_GO_NO_GO_NOTE)))
        note->ShowWindow(SW_HIDE);
    DrawLamp();
    return TRUE;
}

void DMPGoNoGo::DrawLamp()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The insets use up 20 of the width and 40 of the height, so a smaller client leaves no room
    // for an ellipse and the previous picture stays. A 200 by 120 client gives an ellipse from
    // (10, 30) to (190, 110).
    if (client.Width() <= 20 || client.Height() <= 40)
        return;
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    CBrush lamp(m_go ? RGB(0, 255, 0) : RGB(255, 0, 0));
    picture->SelectObject(&lamp);
    picture->Ellipse(client.left + 10, client.top + 30, client.right - 10, client.bottom - 10);
    m_picture = std::move(picture);
}

void DMPGoNoGo::OnPaint()
{
    DrawLamp();
}

void DMPGoNoGo::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    DrawLamp();
    Invalidate(FALSE);
}

void DMPGoNoGo::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kGoNoGoPlacement, this, 9);
}

void DMPGoNoGo::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kGoNoGoPlacement, this, 15);
    CDialog::OnDestroy();
}
