#include "plans/editor/DMPUserDecision.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr UINT decisionButtons[3] = {IDC_DECISION_BUTTON1, IDC_DECISION_BUTTON2, IDC_DECISION_BUTTON3};
const char* const kDecisionPlacement = "DMPUserDecision";

// The buttons are stacked under the question and stay hidden until the caller's numbers show them.
const platform::DialogRegistration userDecisionDialog(
    platform::DialogTemplate(DMPUserDecision::IDD, "Decision", CRect(0, 0, 260, 150))
        .Static(IDC_DECISION_QUESTION, "", 0, CRect(7, 7, 253, 80))
        .Button(IDC_DECISION_BUTTON1, "Button1", 0, CRect(80, 86, 180, 100))
        .Button(IDC_DECISION_BUTTON2, "Button2", 0, CRect(80, 106, 180, 120))
        .Button(IDC_DECISION_BUTTON3, "Button3", 0, CRect(80, 126, 180, 140)));

// The control's window rectangle in the dialog's client coordinates.
CRect DecisionRectInDialog(const CWnd& dialog, const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}
} // namespace

CSize MeasureQuestion(const CString& text, CFont& font)
{
    CImageDC dc(1, 1);
    dc.SelectObject(&font);
    CSize extent(0, 0);
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        const CSize line = dc.GetTextExtent(text.Mid(start, end - start));
        extent.cx = std::max(extent.cx, line.cx);
        extent.cy += line.cy;
        start = end + 1;
    }
    return extent;
}

DMPUserDecision::DMPUserDecision(const COLORREF* colour, const LOGFONT* font, CWnd* parent) : CDialog(IDD, parent)
{
    if (font) {
        m_fontGiven = true;
        m_logFont = *font;
    }
    if (colour) {
        m_colourGiven = true;
        m_colour = *colour;
    }
}

BOOL DMPUserDecision::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int k = 0; k < 3; ++k) {
        CWnd* button = GetDlgItem(int(decisionButtons[k]));
        if (!button)
            continue;
        button->ShowWindow(m_jump[k] >= 0 ? SW_SHOW : SW_HIDE);
        if (m_jump[k] >= 0)
            button->SetWindowText(m_buttonText[k]);
    }
    UpdateData(FALSE);
    if (m_fontGiven && m_font.CreateFontIndirect(&m_logFont)) {
        m_questionText.SetFont(&m_font, TRUE);
        // The caller's colour goes with its font only.
        if (m_colourGiven)
            m_questionText.SetTextColor(m_colour);
        FitToText();
    }
    return TRUE;
}

void DMPUserDecision::FitToText()
{
    CWnd* first = GetDlgItem(int(decisionButtons[0]));
    CWnd* second = GetDlgItem(int(decisionButtons[1]));
    if (!first || !second)
        return;
    CRect window;
    GetWindowRect(&window);
    ScreenToClient(&window);
    CRect client;
    GetClientRect(&client);
    const CRect b1 = DecisionRectInDialog(*this, *first), b2 = DecisionRectInDialog(*this, *second);
    const int bottomBand = window.Height() - b1.top;
    const int gap = b2.top - b1.bottom;

    CRect text = DecisionRectInDialog(*this, m_questionText);
    CRect textClient;
    m_questionText.GetClientRect(&textClient);
    const int frameWidth = text.Width() - textClient.Width();
    const int frameHeight = text.Height() - textClient.Height();
    const CSize needed = MeasureQuestion(m_question, m_font);
    if (needed.cx <= textClient.Width() && needed.cy <= textClient.Height())
        return;
    const int width = std::max(int(needed.cx), textClient.Width());
    const int height = std::max(int(needed.cy), textClient.Height());
    m_questionText.SetWindowPos(nullptr, 0, 0, width + frameWidth, height + frameHeight, SWP_NOMOVE | SWP_NOZORDER);
    text.right = text.left + width + frameWidth;
    text.bottom = text.top + height + frameHeight;
    if (text.Width() < client.Width() && text.Height() < client.Height() && text.bottom < b1.top - gap)
        return;

    const int fx = std::abs(window.left), fy = std::abs(window.top);
    const int dialogWidth = width + 2 * fx + 2 * text.left;
    const int dialogHeight = fx + fy + text.bottom + bottomBand;
    SetWindowPos(nullptr, 0, 0, dialogWidth, dialogHeight, SWP_NOMOVE | SWP_NOZORDER);
    const int x = dialogWidth / 2 - b1.Width() / 2;
    int y = dialogHeight - bottomBand - fx;
    for (UINT id : decisionButtons) {
        if (CWnd* button = GetDlgItem(int(id)))
            button->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        y += b1.Height() + gap;
    }
}

void DMPUserDecision::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DECISION_QUESTION, m_questionText);
    DDX_Text(dx, IDC_DECISION_QUESTION, m_question);
}

BOOL DMPUserDecision::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (int k = 0; k < 3; ++k) {
        if (LOWORD(wParam) == decisionButtons[k] && HIWORD(wParam) == BN_CLICKED) {
            m_result = k + 1;
            OnOK();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DMPUserDecision::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kDecisionPlacement, this, 9);
}

void DMPUserDecision::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kDecisionPlacement, this, 15);
    CDialog::OnDestroy();
}
