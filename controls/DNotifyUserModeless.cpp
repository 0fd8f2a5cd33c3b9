#include "controls/DNotifyUserModeless.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration notifyUserDialog(platform::DialogTemplate(DNotifyUserModeless::IDD, "Notification",
                                                                             CRect(0, 0, 200, 70))
                                                        .Static(IDC_NOTIFY_USER_TEXT, "", 0, CRect(7, 7, 193, 40))
                                                        .DefButton(IDOK, "OK", 0, CRect(72, 48, 127, 62)));

// Window size in pixels for the text: a line of text is about 8 pixels per character and 16 high.
constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
constexpr int kMargin = 14;
constexpr int kButtonHeight = 24;
constexpr int kMinWidth = 300;
constexpr int kMaxWidth = 1200;
constexpr int kMaxHeight = 900;
} // namespace

DNotifyUserModeless::DNotifyUserModeless(ModelessDialogTracker* tracker, const CStringArray& lines, const LOGFONT& font,
                                         COLORREF color, std::function<void()> onOk)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_logFont(font), m_color(color), m_onOk(std::move(onOk))
{
    m_lines.Copy(lines);
}

void DNotifyUserModeless::Replace(const CStringArray& lines, std::function<void()> onOk)
{
    m_lines.Copy(lines);
    m_onOk = std::move(onOk);
    if (GetSafeHwnd())
        ShowLines();
}

CString DNotifyUserModeless::GetText() const
{
    CString text;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        if (i)
            text += "\n";
        text += m_lines[i];
    }
    return text;
}

BOOL DNotifyUserModeless::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_font.CreateFontIndirect(&m_logFont)) {
        if (CWnd* text = GetDlgItem(IDC_NOTIFY_USER_TEXT))
            text->SetFont(&m_font, TRUE);
    }
    ShowLines();
    return TRUE;
}

// The text goes into its control and the window takes the size the lines need.
void DNotifyUserModeless::ShowLines()
{
    SetDlgItemText(IDC_NOTIFY_USER_TEXT, GetText());
    int longest = 0;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        longest = std::max(longest, m_lines[i].GetLength());
    const int rows = std::max<int>(1, int(m_lines.GetSize()));
    const int textWidth = std::clamp(longest * kCharWidth, kMinWidth - 2 * kMargin, kMaxWidth - 2 * kMargin);
    const int textHeight = std::min(rows * kLineHeight, kMaxHeight - 3 * kMargin - kButtonHeight);
    const int width = textWidth + 2 * kMargin;
    if (CWnd* text = GetDlgItem(IDC_NOTIFY_USER_TEXT))
        text->MoveWindow(kMargin, kMargin, textWidth, textHeight);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->MoveWindow((width - 80) / 2, 2 * kMargin + textHeight, 80, kButtonHeight);
    CRect frame;
    GetWindowRect(&frame);
    MoveWindow(frame.left, frame.top, width, textHeight + kButtonHeight + 3 * kMargin);
}

void DNotifyUserModeless::OnOK()
{
    const std::function<void()> onOk = std::move(m_onOk);
    m_onOk = nullptr;
    DestroyWindow();
    if (onOk)
        onOk();
}

void DNotifyUserModeless::OnCancel()
{
    DestroyWindow();
}

void DNotifyUserModeless::PostNcDestroy()
{
    delete this;
}
