#include "fitting/DGuide.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
const platform::DialogRegistration guideBarDialog([] {
    return platform::DialogTemplate(DGuide::IDD, "", CRect(0, 0, 297, 65))
        .Static(IDC_GUIDE_TEXT, "this text will guide you through the process at hand.\nSecond Line goes here.", 0,
                CRect(4, 2, 270, 20))
        .Button(IDC_GUIDE_CLOSE, "Close the Guide", 0, CRect(280, 2, 294, 14))
        .Button(IDC_GUIDE_FOLD, "Close the Guide", 0, CRect(280, 16, 294, 28))
        .Static(IDC_GUIDE_BROWSER, "", 0, CRect(4, 22, 294, 28))
        .Static(IDC_GUIDE_STEP_TEXT, "Inspecting 1 of 5 Datums", SS_RIGHT, CRect(4, 30, 250, 38))
        .Button(IDC_GUIDE_PREVIOUS_STEP, "Previous Step", 0, CRect(254, 30, 272, 38))
        .Button(IDC_GUIDE_NEXT_STEP, "Next Step", 0, CRect(276, 30, 294, 38))
        .Static(IDC_GUIDE_SUBSTEP_TEXT, "Nominal Point 1 of 10", SS_RIGHT, CRect(4, 40, 250, 48))
        .Button(IDC_GUIDE_PREVIOUS_SUBSTEP, "Previous Step", 0, CRect(254, 40, 272, 48))
        .Button(IDC_GUIDE_NEXT_SUBSTEP, "Next Step", 0, CRect(276, 40, 294, 48))
        .Button(IDC_GUIDE_BUTTON3, "Button3", 0, CRect(4, 50, 74, 62))
        .Button(IDC_GUIDE_BUTTON4, "Button4", 0, CRect(78, 50, 148, 62))
        .Button(IDC_GUIDE_BUTTON1, "Button1", 0, CRect(152, 50, 222, 62))
        .Button(IDC_GUIDE_BUTTON2, "Button2", 0, CRect(226, 50, 294, 62));
});

constexpr UINT kGuideButtonIds[4] = {IDC_GUIDE_BUTTON1, IDC_GUIDE_BUTTON2, IDC_GUIDE_BUTTON3, IDC_GUIDE_BUTTON4};

// The span of the inner HTML of the element whose id attribute is the given one; false when none.
bool FindGuideElement(const CString& page, const char* id, int& begin, int& end)
{
    const CString attribute = CString("id=\"") + id + "\"";
    const int at = page.Find(attribute);
    if (at < 0)
        return false;
    const int open = page.Left(at).ReverseFind('<');
    const int close = page.Find('>', at);
    if (open < 0 || close < 0)
        return false;
    int nameEnd = open + 1;
    while (nameEnd < page.GetLength() && isalnum(static_cast<unsigned char>(page[nameEnd])))
        ++nameEnd;
    const CString tag = page.Mid(open + 1, nameEnd - open - 1);
    const CString opening = "<" + tag;
    const CString closing = "</" + tag;
    // The matching end tag, past nested elements of the same name.
    int depth = 1;
    int scan = close + 1;
    while (depth > 0) {
        const int nextClose = page.Find(closing, scan);
        if (nextClose < 0)
            return false;
        int nextOpen = page.Find(opening, scan);
        while (nextOpen >= 0 && nextOpen < nextClose) {
            const char after = nextOpen + opening.GetLength() < page.GetLength() ? page[nextOpen + opening.GetLength()] : '\0';
            if (after == '>' || after == ' ')
                ++depth;
            nextOpen = page.Find(opening, nextOpen + 1);
        }
        if (--depth == 0) {
            begin = close + 1;
            end = nextClose;
            return true;
        }
        scan = nextClose + 1;
    }
    return false;
}

// The span of the opening tag of the element whose id attribute is the given one; false when none.
bool FindGuideTag(const CString& page, const char* id, int& begin, int& end)
{
    const int at = page.Find(CString("id=\"") + id + "\"");
    if (at < 0)
        return false;
    begin = page.Left(at).ReverseFind('<');
    end = page.Find('>', at);
    return begin >= 0 && end >= 0;
}

// The span of the value of the attribute (between its quotes) inside the tag; false when absent.
bool FindGuideAttribute(const CString& tag, const char* name, int& begin, int& end)
{
    const CString opening = CString(" ") + name + "=\"";
    const int at = tag.Find(opening);
    if (at < 0)
        return false;
    begin = at + opening.GetLength();
    end = tag.Find('"', begin);
    return end >= 0;
}

// The tag with an attribute added at its end, before the slash of an empty element.
CString WithAttribute(CString tag, const CString& attribute)
{
    tag.TrimRight();
    const bool empty = tag.Right(1) == "/";
    if (empty)
        tag = tag.Left(tag.GetLength() - 1).TrimRight();
    return tag + " " + attribute + (empty ? " /" : "");
}

CString EscapeAttribute(const char* text)
{
    CString escaped = text ? text : "";
    escaped.Replace("&", "&amp;");
    escaped.Replace("\"", "&quot;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}

CString UnescapeAttribute(CString text)
{
    text.Replace("&quot;", "\"");
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    text.Replace("&amp;", "&");
    return text;
}

} // namespace

DGuide::DGuide(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_GUIDE_PREVIOUS_STEP, [this] { Notify(&Callback::OnPreviousStep); });
    MapCommand(IDC_GUIDE_NEXT_STEP, [this] { Notify(&Callback::OnNextStep); });
    MapCommand(IDC_GUIDE_PREVIOUS_SUBSTEP, [this] { Notify(&Callback::OnPreviousSubStep); });
    MapCommand(IDC_GUIDE_NEXT_SUBSTEP, [this] { Notify(&Callback::OnNextSubStep); });
    MapCommand(IDC_GUIDE_BUTTON1, [this] { Notify(&Callback::OnButton1); });
    MapCommand(IDC_GUIDE_BUTTON2, [this] { Notify(&Callback::OnButton2); });
    MapCommand(IDC_GUIDE_BUTTON3, [this] { Notify(&Callback::OnButton3); });
    MapCommand(IDC_GUIDE_BUTTON4, [this] { Notify(&Callback::OnButton4); });
    MapCommand(IDC_GUIDE_CLOSE, [this] { OnCloseGuide(); });
    MapCommand(IDC_GUIDE_FOLD, [this] { OnFold(); });
}

DGuide::~DGuide()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL DGuide::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ShowControl(IDC_GUIDE_FOLD, m_browserShown != 0);
    for (int i = 0; i < 4; ++i) {
        SetControlText(kGuideButtonIds[i], m_buttonTexts[i]);
        ShowControl(kGuideButtonIds[i], m_buttonShown[i]);
    }
    SetControlText(IDC_GUIDE_TEXT, m_guideText);
    SetControlText(IDC_GUIDE_STEP_TEXT, m_stepText);
    SetControlText(IDC_GUIDE_SUBSTEP_TEXT, m_subStepText);
    ShowStepButtons(m_previousStepShown, m_nextStepShown);
    ShowSubStepButtons(m_previousSubStepShown, m_nextSubStepShown);
    return TRUE;
}

bool DGuide::EnsureCreated()
{
    if (GetSafeHwnd())
        return true;
    return Create(IDD, GetCurrentView()) != FALSE;
}

void DGuide::ShowAtView()
{
    if (!EnsureCreated())
        return;
    PlaceAtView();
    if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
}

void DGuide::PlaceAtView()
{
    CTView* view = GetCurrentView();
    if (!GetSafeHwnd() || !view || !view->GetSafeHwnd())
        return;
    CRect viewRect;
    view->GetWindowRect(&viewRect);
    CRect own;
    GetWindowRect(&own);
    SetWindowPos(nullptr, viewRect.left + 4, viewRect.top + 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool DGuide::IsShown() const { return GetSafeHwnd() && IsWindowVisible(); }

void DGuide::SetControlText(UINT id, const CString& text)
{
    if (GetSafeHwnd())
        SetDlgItemText(int(id), text);
}

void DGuide::ShowControl(UINT id, bool show)
{
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(int(id)) : nullptr)
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void DGuide::SetGuideText(const char* text)
{
    if (!text)
        return;
    m_guideText = text;
    SetControlText(IDC_GUIDE_TEXT, m_guideText);
}

void DGuide::SetStepText(const char* text)
{
    if (!text)
        return;
    m_stepText = text;
    SetControlText(IDC_GUIDE_STEP_TEXT, m_stepText);
}

void DGuide::SetSubStepText(const char* text)
{
    if (!text)
        return;
    m_subStepText = text;
    SetControlText(IDC_GUIDE_SUBSTEP_TEXT, m_subStepText);
}

void DGuide::ShowStepButtons(bool previous, bool next)
{
    m_previousStepShown = previous;
    m_nextStepShown = next;
    ShowControl(IDC_GUIDE_PREVIOUS_STEP, previous);
    ShowControl(IDC_GUIDE_NEXT_STEP, next);
}

void DGuide::ShowSubStepButtons(bool previous, bool next)
{
    m_previousSubStepShown = previous;
    m_nextSubStepShown = next;
    ShowControl(IDC_GUIDE_PREVIOUS_SUBSTEP, previous);
    ShowControl(IDC_GUIDE_NEXT_SUBSTEP, next);
}

void DGuide::SetButtons(bool show1, const char* text1, bool show2, const char* text2, bool show3, const char* text3,
                        bool show4, const char* text4)
{
    const bool shows[4] = {show1, show2, show3, show4};
    const char* texts[4] = {text1, text2, text3, text4};
    for (int i = 0; i < 4; ++i) {
        m_buttonShown[i] = shows[i];
        m_buttonTexts[i] = texts[i] ? texts[i] : "";
        SetControlText(kGuideButtonIds[i], m_buttonTexts[i]);
        ShowControl(kGuideButtonIds[i], shows[i]);
    }
}

bool DGuide::IsArrowShown(UINT id) const
{
    switch (id) {
    case IDC_GUIDE_PREVIOUS_STEP:
        return m_previousStepShown;
    case IDC_GUIDE_NEXT_STEP:
        return m_nextStepShown;
    case IDC_GUIDE_PREVIOUS_SUBSTEP:
        return m_previousSubStepShown;
    case IDC_GUIDE_NEXT_SUBSTEP:
        return m_nextSubStepShown;
    default:
        return false;
    }
}

bool DGuide::IsButtonShown(int button) const { return button >= 1 && button <= 4 && m_buttonShown[button - 1]; }

const CString& DGuide::GetButtonText(int button) const
{
    static const CString none;
    return button >= 1 && button <= 4 ? m_buttonTexts[button - 1] : none;
}

void DGuide::SetBrowserHeight(bool show, int height)
{
    if (height < 0)
        return;
    const int before = GetBrowserHeight();
    m_browserShown = show ? 1 : 0;
    m_browserHeight = height;
    ShowControl(IDC_GUIDE_FOLD, show);
    ResizePage(GetBrowserHeight() - before);
}

void DGuide::OnFold()
{
    const int before = GetBrowserHeight();
    m_folded = !m_folded;
    ResizePage(GetBrowserHeight() - before);
}

void DGuide::ResizePage(int difference)
{
    if (difference == 0 || !GetSafeHwnd())
        return;
    // The page grows or shrinks, and the bar and the controls below it with it.
    CRect own;
    GetWindowRect(&own);
    SetWindowPos(nullptr, 0, 0, own.Width(), own.Height() + difference, SWP_NOMOVE | SWP_NOZORDER);
    if (CWnd* page = GetDlgItem(IDC_GUIDE_BROWSER)) {
        CRect rect;
        page->GetWindowRect(&rect);
        page->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() + difference, SWP_NOMOVE | SWP_NOZORDER);
    }
    for (UINT id : {IDC_GUIDE_STEP_TEXT, IDC_GUIDE_NEXT_STEP, IDC_GUIDE_PREVIOUS_STEP, IDC_GUIDE_SUBSTEP_TEXT,
                    IDC_GUIDE_NEXT_SUBSTEP, IDC_GUIDE_PREVIOUS_SUBSTEP, IDC_GUIDE_BUTTON1, IDC_GUIDE_BUTTON2,
                    IDC_GUIDE_BUTTON3, IDC_GUIDE_BUTTON4}) {
        CWnd* control = GetDlgItem(int(id));
        if (!control)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        control->SetWindowPos(nullptr, rect.left, rect.top + difference, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void DGuide::LoadHtml(const char* html)
{
    m_page = html ? html : "";
}

CString DGuide::GetInnerHtml(const char* id) const
{
    int begin = 0, end = 0;
    return FindGuideElement(m_page, id, begin, end) ? m_page.Mid(begin, end - begin) : CString();
}

void DGuide::SetInnerHtml(const char* id, const char* html)
{
    int begin = 0, end = 0;
    if (!FindGuideElement(m_page, id, begin, end))
        return;
    m_page = m_page.Left(begin) + (html ? html : "") + m_page.Mid(end);
}

void DGuide::Notify(void (Callback::*event)())
{
    if (m_callback)
        (m_callback->*event)();
}

void DGuide::OnCloseGuide()
{
    if (m_callback) {
        int allow = 1;
        m_callback->CanClose(allow);
        if (!allow)
            return;
        m_callback->OnClose();
    }
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
    LoadHtml(nullptr);
}

bool DGuide::GetChecked(const char* id) const
{
    int begin = 0, end = 0;
    if (!FindGuideTag(m_page, id, begin, end))
        return false;
    int from = 0, to = 0;
    return FindGuideAttribute(m_page.Mid(begin, end - begin), "checked", from, to);
}

void DGuide::SetChecked(const char* id, bool checked)
{
    int begin = 0, end = 0;
    if (!FindGuideTag(m_page, id, begin, end))
        return;
    CString tag = m_page.Mid(begin, end - begin);
    tag.Replace(" checked=\"checked\"", "");
    if (checked)
        tag = WithAttribute(tag, "checked=\"checked\"");
    m_page = m_page.Left(begin) + tag + m_page.Mid(end);
}

CString DGuide::GetValue(const char* id) const
{
    int begin = 0, end = 0;
    if (!FindGuideTag(m_page, id, begin, end))
        return CString();
    const CString tag = m_page.Mid(begin, end - begin);
    int from = 0, to = 0;
    return FindGuideAttribute(tag, "value", from, to) ? UnescapeAttribute(tag.Mid(from, to - from)) : CString();
}

void DGuide::SetValue(const char* id, const char* value)
{
    int begin = 0, end = 0;
    if (!FindGuideTag(m_page, id, begin, end))
        return;
    CString tag = m_page.Mid(begin, end - begin);
    int from = 0, to = 0;
    if (FindGuideAttribute(tag, "value", from, to))
        tag = tag.Left(from) + EscapeAttribute(value) + tag.Mid(to);
    else
        tag = WithAttribute(tag, "value=\"" + EscapeAttribute(value) + "\"");
    m_page = m_page.Left(begin) + tag + m_page.Mid(end);
}
