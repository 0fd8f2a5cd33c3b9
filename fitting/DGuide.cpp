/*
 * Keeps texts, visibility flags and the page file in members and mirrors them to the controls
 * whenever a window exists, so most setters work before creation and OnInitDialog replays what
 * they stored. A page travels from LoadHtml through a temporary file and Navigate to the browser,
 * whose completion event sets m_pageLoaded. Until then element writes queue in the m_pending
 * lists, and the event applies them; element reads run the event loop first. Button clicks go
 * through Notify to the callback, except closing and folding, which the bar handles itself.
 */
#include "fitting/DGuide.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PageElements.h"
#include "platform/ui/StockFont.h"
#include "view/CTView.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

namespace
{
const platform::DialogRegistration guideBarDialog([] {
    return platform::DialogTemplate(DGuide::IDD, "", CRect(0, 0, 297, 65))
        .Static(IDC_GUIDE_TEXT, "this text will guide you through the process at hand.\nSecond Line goes here.", 0,
                CRect(4, 2, 270, 20))
        .Button(IDC_GUIDE_CLOSE, "Close the Guide", BS_ICON, CRect(280, 2, 294, 14))
        .Button(IDC_GUIDE_FOLD, "Close the Guide", BS_ICON, CRect(280, 16, 294, 28))
        .Static(IDC_GUIDE_BROWSER, "", 0, CRect(4, 22, 294, 28))
        .Static(IDC_GUIDE_STEP_TEXT, "Inspecting 1 of 5 Datums", SS_RIGHT, CRect(4, 30, 250, 38))
        .Button(IDC_GUIDE_PREVIOUS_STEP, "Previous Step", BS_ICON, CRect(254, 30, 272, 38))
        .Button(IDC_GUIDE_NEXT_STEP, "Next Step", BS_ICON, CRect(276, 30, 294, 38))
        .Static(IDC_GUIDE_SUBSTEP_TEXT, "Nominal Point 1 of 10", SS_RIGHT, CRect(4, 40, 250, 48))
        .Button(IDC_GUIDE_PREVIOUS_SUBSTEP, "Previous Step", BS_ICON, CRect(254, 40, 272, 48))
        .Button(IDC_GUIDE_NEXT_SUBSTEP, "Next Step", BS_ICON, CRect(276, 40, 294, 48))
        .Button(IDC_GUIDE_BUTTON3, "Button3", 0, CRect(4, 50, 74, 62))
        .Button(IDC_GUIDE_BUTTON4, "Button4", 0, CRect(78, 50, 148, 62))
        .Button(IDC_GUIDE_BUTTON1, "Button1", 0, CRect(152, 50, 222, 62))
        .Button(IDC_GUIDE_BUTTON2, "Button2", 0, CRect(226, 50, 294, 62));
});

// Index i belongs to button i + 1, the same order as m_buttonTexts and m_buttonShown. The template
// places them differently: from left to right 3, 4, 1, 2.
constexpr UINT kGuideButtonIds[4] = {IDC_GUIDE_BUTTON1, IDC_GUIDE_BUTTON2, IDC_GUIDE_BUTTON3, IDC_GUIDE_BUTTON4};

// The picture buttons and their icons; their texts are their tool tips.
constexpr std::pair<UINT, UINT> kGuidePictures[6] = {
    {IDC_GUIDE_PREVIOUS_STEP, IDI_GUIDE_PREVIOUS}, {IDC_GUIDE_NEXT_STEP, IDI_GUIDE_NEXT},
    {IDC_GUIDE_PREVIOUS_SUBSTEP, IDI_GUIDE_PREVIOUS}, {IDC_GUIDE_NEXT_SUBSTEP, IDI_GUIDE_NEXT},
    {IDC_GUIDE_CLOSE, IDI_GUIDE_CLOSE}, {IDC_GUIDE_FOLD, IDI_GUIDE_FOLD}};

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
    // The handlers capture this, so they are valid only while this object stays at its address.
    m_browser.SetEventSink([this](long dispid) { OnBrowserEvent(dispid); });
}

DGuide::~DGuide()
{
    // Destroy the window while the members still exist: the browser, the picture buttons and the
    // bold font are attached to its controls and are destructed after this body.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL DGuide::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // A bold copy of the dialog's font (the stock font when it has none of its own).
    LOGFONT bold = DefaultGuiFont();
    if (const CFont* font = GetFont())
        font->GetLogFont(&bold);
    bold.lfWeight = FW_BOLD;
    // The font is a member because the controls keep using it after this method returns. If it
    // cannot be created, the three texts simply keep the dialog's font.
    if (m_boldFont.CreateFontIndirect(&bold))
        for (UINT id : {IDC_GUIDE_STEP_TEXT, IDC_GUIDE_SUBSTEP_TEXT, IDC_GUIDE_TEXT})
            GetDlgItem(int(id))->SetFont(&m_boldFont);
    for (std::size_t i = 0; i < std::size(kGuidePictures); ++i) {
        m_pictureButtons[i].SubclassDlgItem(kGuidePictures[i].first, this);
        m_pictureButtons[i].SetIcon(reinterpret_cast<void*>(std::uintptr_t(kGuidePictures[i].second)));
    }
    m_browser.SubclassDlgItem(IDC_GUIDE_BROWSER, this);
    CRect page;
    m_browser.GetWindowRect(&page);
    // The page area starts with no height, whatever the template gave it; ResizePage later adds to
    // it by differences.
    m_browser.SetWindowPos(nullptr, 0, 0, page.Width(), 0, SWP_NOMOVE | SWP_NOZORDER);
    m_browser.ShowWindow(SW_SHOW);
    // A page given before the window existed loads now.
    Navigate();
    ShowControl(IDC_GUIDE_FOLD, m_browserShown != 0);
    // From here on the stored state replaces the template's sample texts and default visibility.
    // Anything set before the window was created first becomes visible at this point.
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
    // An existing window is reused, even if the current view has changed since; only a new one
    // takes the current view as its parent.
    if (GetSafeHwnd())
        return true;
    return Create(IDD, GetCurrentView()) != FALSE;
}

void DGuide::ShowAtView()
{
    if (!EnsureCreated())
        return;
    // Place the bar before showing it, so it does not appear at its old position first. An already
    // visible bar is just moved.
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
    // Without a window this does nothing, so callers must also store the flag they pass for
    // OnInitDialog to apply later.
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
    // The flags are stored as well as applied, because IsArrowShown answers from them and not from
    // the windows.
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
        // The caption is replaced even for a hidden button, so no text from an earlier workflow
        // step survives.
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

// Buttons count from 1 while the array counts from 0: button 4 reads element 3, and 0 or 5 gives
// false.
bool DGuide::IsButtonShown(int button) const { return button >= 1 && button <= 4 && m_buttonShown[button - 1]; }

const CString& DGuide::GetButtonText(int button) const
{
    // Static, so the reference returned for a number out of range stays valid after the call.
    static const CString none;
    return button >= 1 && button <= 4 ? m_buttonTexts[button - 1] : none;
}

void DGuide::SetBrowserHeight(bool show, int height)
{
    if (height < 0)
        return;
    // Measure the effective height before changing the state; it is 0 when the page is hidden or
    // folded. Going from 120 to 200 resizes by 80, and hiding it then resizes by -200. While
    // folded both values are 0, so the new height is only remembered and takes effect on
    // unfolding.
    const int before = GetBrowserHeight();
    m_browserShown = show ? 1 : 0;
    m_browserHeight = height;
    ShowControl(IDC_GUIDE_FOLD, show);
    ResizePage(GetBrowserHeight() - before);
}

void DGuide::OnFold()
{
    // Folding a page of 200 gives 0 - 200 = -200, and unfolding gives +200. m_browserHeight itself
    // is untouched, which is how the old height comes back.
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
    // Only sizes change here and for the page, so the screen rectangles can be used without
    // conversion.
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
        // GetWindowRect gives screen coordinates but a child is positioned in its parent's client
        // area; without the conversion the controls would jump by the bar's screen position. With
        // a difference of 80, a control at top 60 goes to 140.
        ScreenToClient(&rect);
        control->SetWindowPos(nullptr, rect.left, rect.top + difference, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void DGuide::LoadHtml(const char* html)
{
    // The old file is dropped first, so a null text or any failure below leaves no page file, and
    // GetPageFile returns empty.
    m_pageFile.reset();
    if (!html)
        return;
    auto file = std::make_unique<CTempFile>("VXGuide", "html", true);
    if (file->GetPathName().IsEmpty())
        return;
    std::ofstream out(file->GetPathName().GetString(), std::ios::out | std::ios::trunc);
    if (!out)
        return;
    out << html;
    out.flush();
    // Close before navigating, so the browser finds the whole text in the file and not a part
    // still in the stream's buffer.
    out.close();
    // Ownership passes to the member only now; on the early returns the local pointer disposes of
    // the file object. The member keeps it for as long as the page may need loading.
    m_pageFile = std::move(file);
    Navigate();
}

void DGuide::Navigate()
{
    // Called from both LoadHtml and OnInitDialog: whichever comes second finds both the file and
    // the browser window and starts the load.
    if (!m_pageFile || !m_browser.GetSafeHwnd())
        return;
    // Clear the flag before the call, so that a completion event arriving during it is not
    // overwritten. From here on element writes are queued.
    m_pageLoaded = 0;
    CString url;
    url.Format("file://%s", m_pageFile->GetPathName().GetString());
    m_browser.Invoke(WebBrowserControl::kNavigate, {url});
}

void DGuide::OnBrowserEvent(long dispid)
{
    if (dispid != WebBrowserControl::kDocumentComplete)
        return;
    // Must be set before the replay, or the setters below would queue their values again instead
    // of editing the page.
    m_pageLoaded = 1;
    // The exchange empties the member list before the loop starts, so each write is applied once
    // and the loop does not walk a list that a setter might change.
    for (const auto& [name, checked] : std::exchange(m_pendingChecks, {}))
        SetChecked(name, checked);
    for (const auto& [name, value] : std::exchange(m_pendingValues, {}))
        SetValue(name, value);
    for (const auto& [name, html] : std::exchange(m_pendingInnerHtml, {}))
        SetInnerHtml(name, html);
}

void DGuide::EditPage(const std::function<bool(CString&)>& edit)
{
    // The edit works on a copy of the whole document, which goes back only if it returns true; a
    // name that is not found leaves the page alone.
    CString page = m_browser.GetDocumentHtml();
    if (edit(page))
        m_browser.SetDocumentHtml(page);
}

void DGuide::WaitForPage()
{
    // Besides a finished load, a missing window or an idle browser ends the wait, since no
    // completion event may ever come then. Other messages are handled meanwhile, so callbacks can
    // run before an element read returns.
    platform::EventLoop::Get().RunUntil(
        [this] { return m_pageLoaded != 0 || !m_browser.GetSafeHwnd() || !m_browser.IsBusy(); });
}

void DGuide::Notify(void (Callback::*event)())
{
    if (m_callback)
        (m_callback->*event)();
}

void DGuide::OnCloseGuide()
{
    if (m_callback) {
        // Closing is the default: a callback that leaves allow alone agrees. Without a callback
        // the bar closes unasked.
        int allow = 1;
        m_callback->CanClose(allow);
        if (!allow)
            return;
        // Sent while the bar is still up and its page file still exists, so the callback can read
        // the page's elements one last time.
        m_callback->OnClose();
    }
    // The window is hidden, not destroyed, so texts and button states survive and ShowAtView can
    // bring the bar back.
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
    LoadHtml(nullptr);
}

CString DGuide::GetInnerHtml(const char* name)
{
    WaitForPage();
    return platform::page_elements::GetInnerHtml(m_browser.GetDocumentHtml(), name);
}

void DGuide::SetInnerHtml(const char* name, const char* html)
{
    if (!m_pageLoaded) {
        // The list holds CString copies, so the caller's buffers need not outlive the call. A null
        // text is queued as an empty one.
        m_pendingInnerHtml.emplace_back(name, html ? html : "");
        return;
    }
    EditPage([&](CString& page) { return platform::page_elements::SetInnerHtml(page, name, html); });
}

bool DGuide::GetChecked(const char* name)
{
    WaitForPage();
    return platform::page_elements::GetChecked(m_browser.GetDocumentHtml(), name);
}

void DGuide::SetChecked(const char* name, bool checked)
{
    if (!m_pageLoaded) {
        // Repeated writes to one element are all kept and replayed in call order, so the last one
        // wins.
        m_pendingChecks.emplace_back(name, checked);
        return;
    }
    EditPage([&](CString& page) { return platform::page_elements::SetChecked(page, name, checked); });
}

CString DGuide::GetValue(const char* name)
{
    // A read straight after LoadHtml thus sees the new page, with the queued writes already
    // applied if its completion event has arrived.
    WaitForPage();
    return platform::page_elements::GetValue(m_browser.GetDocumentHtml(), name);
}

void DGuide::SetValue(const char* name, const char* value)
{
    if (!m_pageLoaded) {
        m_pendingValues.emplace_back(name, value ? value : "");
        return;
    }
    EditPage([&](CString& page) { return platform::page_elements::SetValue(page, name, value); });
}
