/*
 * Registers the About box's picture and dialog template, and runs the dialog. The two registration
 * objects are built during static initialisation, so the resources they describe are on hand
 * before a dialog is made. When the dialog opens, OnInitDialog ties the picture control to its
 * window, loads the bitmap into it and translates the texts.
 */
#include "app/AboutDlg.h"

#include "app/ProductPicture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CBitmap.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr int kPictureWidth = 233;
constexpr int kPictureHeight = 166;

void PaintAboutPicture(CDC& dc)
{
    PaintProductBackdrop(dc, kPictureWidth, kPictureHeight, 34, 30, CRect(0, 50, kPictureWidth, 90));
}

const platform::BitmapRegistration aboutPicture(IDB_ABOUT, kPictureWidth, kPictureHeight, PaintAboutPicture);

const platform::DialogRegistration aboutDialog([] {
    return platform::DialogTemplate(AboutDlg::IDD, "About The Veltrane", CRect(0, 0, 235, 150))
        .Static(IDC_ABOUT_PICTURE, "", SS_BITMAP)
        .Static(-1, "Veltrane")
        .Static(-1, "Copyright (C) 2000-2026 Brackwater")
        .Button(IDC_ABOUT_WEBSITE, AboutDlg::WebAddress)
        .Group("Warning!")
        .Static(-1, "This computer program is protected by copyright law and international treaties. "
                    "Unauthorized reproduction or distribution of this program, or any portion of it, "
                    "may result in severe civil and criminal penalties.")
        .EndGroup()
        .DefButton(IDOK, "OK");
});
} // namespace

AboutDlg::AboutDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_ABOUT_WEBSITE, &AboutDlg::OnWebSite);
}

bool BitmapPicture::LoadPicture(UINT bitmapId)
{
    CBitmap bitmap;
    // A failed load returns before m_picture or the window is touched.
    if (!bitmap.LoadBitmap(bitmapId))
        return false;
    m_picture = std::make_unique<CImageDC>(bitmap);
    // The control takes the bitmap's size, 233 by 166 for IDB_ABOUT, and keeps its position.
    SetWindowPos(nullptr, 0, 0, m_picture->GetWidth(), m_picture->GetHeight(), SWP_NOMOVE | SWP_NOZORDER);
    Invalidate();
    return true;
}

BOOL AboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Must come before LoadPicture, which resizes and repaints the control's window and so needs
    // it attached.
    m_picture.SubclassDlgItem(IDC_ABOUT_PICTURE, this);
    m_picture.LoadPicture(IDB_ABOUT);
    BKWLang.Translate(this);
    return TRUE;
}

// The desktop's opener shows the address in the operator's browser.
void AboutDlg::OnWebSite()
{
    if (!platform::ShellOpen(WebAddress))
        AfxMessageBox(CString("No web browser could be started for ") + WebAddress + ".");
}
