#include "controls/DNotifyUserModeless.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const char* const kPlacementKey = "DNotifyUserModeless";

// No close box: the notice ends by "OK", or by Escape without an answer.
const platform::DialogRegistration noticeDialog([] {
    return platform::DialogTemplate(DNotifyUserModeless::IDD, "Notice", CRect(0, 0, 200, 70))
        .WithStyle(WS_POPUP | WS_CAPTION | DS_MODALFRAME)
        .Static(IDC_NOTIFY_USER_TEXT, "", SS_CENTER, CRect(7, 7, 193, 40))
        .DefButton(IDC_NOTICE_OK, "OK", 0, CRect(72, 48, 127, 62));
});

// A control's rectangle in the dialog's client coordinates.
CRect InClient(CWnd& dialog, CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}
} // namespace

DNotifyUserModeless::DNotifyUserModeless(ModelessDialogTracker* tracker, const CString& text, const COLORREF* color,
                                         const LOGFONT* font)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_text(text)
{
    TakeFont(color, font);
    MapCommand(IDC_NOTICE_OK, &DNotifyUserModeless::OnNoticeOk);
}

DNotifyUserModeless::DNotifyUserModeless(ModelessDialogTracker* tracker, const CStringArray& lines,
                                         const COLORREF* color, const LOGFONT* font)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_lineForm(1)
{
    m_lines.Copy(lines);
    TakeFont(color, font);
    MapCommand(IDC_NOTICE_OK, &DNotifyUserModeless::OnNoticeOk);
}

void DNotifyUserModeless::TakeFont(const COLORREF* color, const LOGFONT* font)
{
    if (!font)
        return;
    m_logFont = *font;
    m_hasFont = 1;
    if (color)
        m_color = *color;
}

void DNotifyUserModeless::SetPlanStep(CTDoc* document, LONG stepIndex)
{
    m_document = document;
    m_result.SetStepIndex(stepIndex);
}

BOOL DNotifyUserModeless::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CWnd* text = GetDlgItem(IDC_NOTIFY_USER_TEXT);
    if (m_lineForm) {
        if (text)
            text->ModifyStyle(SS_CENTER, 0);
        for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
            m_text += m_lines[i] + "\n";
    }
    SetDlgItemText(IDC_NOTIFY_USER_TEXT, m_text);
    UpdateData(FALSE);
    BringWindowToTop();
    if (m_hasFont) {
        m_font.DeleteObject();
        if (m_font.CreateFontIndirect(&m_logFont) && text) {
            text->SetFont(&m_font, TRUE);
            FitToText();
        }
    }
    return TRUE;
}

void DNotifyUserModeless::FitToText()
{
    CWnd* text = GetDlgItem(IDC_NOTIFY_USER_TEXT);
    CWnd* button = GetDlgItem(IDC_NOTICE_OK);
    if (!text || !button)
        return;
    CRect window;
    GetWindowRect(&window);
    ScreenToClient(&window);
    CRect client;
    GetClientRect(&client);
    const CRect buttonRect = InClient(*this, *button);
    CRect textRect = InClient(*this, *text);
    CRect textClient;
    text->GetClientRect(&textClient);
    const int borderWidth = textRect.Width() - textClient.Width();
    const int borderHeight = textRect.Height() - textClient.Height();

    // Measured word-wrapped in the text control's width; the device context takes no '&' prefix.
    CImageDC dc(1, 1);
    dc.SelectObject(&m_font);
    CRect measured = textClient;
    dc.DrawText(m_text, &measured, DT_CALCRECT | DT_WORDBREAK);
    if (textClient.Width() >= measured.Width() && textClient.Height() >= measured.Height())
        return;

    const int width = std::max(int(measured.Width()), int(textClient.Width()));
    const int height = std::max(int(measured.Height()), int(textClient.Height()));
    text->SetWindowPos(nullptr, 0, 0, width + borderWidth, height + borderHeight,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    textRect = InClient(*this, *text);
    const int gap = client.bottom - buttonRect.bottom;
    if (textRect.Width() < client.Width() && textRect.Height() < client.Height() &&
        textRect.bottom < buttonRect.top - gap)
        return;

    const int frame = std::abs(int(window.left));
    const int caption = std::abs(int(window.top));
    const int windowWidth = width + 2 * frame + 2 * textRect.left;
    const int windowHeight = caption + frame + textRect.bottom + 2 * gap + buttonRect.Height();
    SetWindowPos(nullptr, 0, 0, windowWidth, windowHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    button->SetWindowPos(nullptr, windowWidth / 2 - buttonRect.Width() / 2,
                         windowHeight - buttonRect.Height() - gap - frame - caption, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CBrush* DNotifyUserModeless::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    CBrush* brush = CDialog::OnCtlColor(dc, control, kind);
    if (m_hasFont && control && control->GetDlgCtrlID() == int(IDC_NOTIFY_USER_TEXT))
        dc->SetTextColor(m_color);
    return brush;
}

void DNotifyUserModeless::OnNoticeOk()
{
    CTDoc* document = m_document ? m_document : GetCurrentDoc();
    if (document)
        document->PostMPResult(m_result);
    DestroyWindow();
}

void DNotifyUserModeless::OnCancel()
{
    DestroyWindow();
}

void DNotifyUserModeless::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kPlacementKey, this, 9);
}

void DNotifyUserModeless::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kPlacementKey, this, 15);
    CDialog::OnDestroy();
}

void DNotifyUserModeless::PostNcDestroy()
{
    delete this;
}
