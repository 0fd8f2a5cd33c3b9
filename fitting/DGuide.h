#pragma once
// The guide bar: a small modeless bar over the top-left corner of the 3-D view with a guidance text,
// a step line and a sub-step line with their arrows, four workflow buttons and a page of HTML that
// the workflow fills and reads by element id. It knows nothing of the workflow: every button goes to
// its callback. The page is written to a temporary file that the bar's browser loads; element writes
// made while it loads wait for the load, element reads wait for it.
#include "olmarek/CTempFile.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DGuide : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GUIDE;

    // The receiver of the bar's buttons.
    class Callback
    {
    public:
        virtual void OnPreviousStep() = 0;
        virtual void OnNextStep() = 0;
        virtual void OnPreviousSubStep() = 0;
        virtual void OnNextSubStep() = 0;
        virtual void OnButton1() = 0;
        virtual void OnButton2() = 0;
        virtual void OnButton3() = 0;
        virtual void OnButton4() = 0;
        // Asked before closing; setting allow to 0 keeps the bar open.
        virtual void CanClose(int& allow) = 0;
        virtual void OnClose() = 0;
        virtual ~Callback() = default;
    };

    explicit DGuide(CWnd* parent = nullptr);
    ~DGuide() override;

    void SetCallback(Callback* callback) { m_callback = callback; }
    // Creates the window over the current 3-D view when needed, places it at the view's corner and
    // shows it.
    void ShowAtView();
    bool EnsureCreated();
    // 4 pixels right of and 3 below the view's top-left corner, size unchanged; nothing without a window.
    void PlaceAtView();
    bool IsShown() const;

    // A null text leaves the line as it is.
    void SetGuideText(const char* text);
    void SetStepText(const char* text);
    void SetSubStepText(const char* text);
    void ShowStepButtons(bool previous, bool next);
    void ShowSubStepButtons(bool previous, bool next);
    // Visibility and caption of buttons 1 to 4 (a null text gives an empty caption).
    void SetButtons(bool show1, const char* text1, bool show2, const char* text2, bool show3, const char* text3,
                    bool show4, const char* text4);
    // Shows the page area with a height in pixels, or hides it; a negative height does nothing.
    void SetBrowserHeight(bool show, int height);
    // Writes the HTML text to a new temporary file and has the browser load it; null only discards
    // the page file (the browser keeps its page).
    void LoadHtml(const char* html);

    // The page's elements by name or id: the inner HTML of any element, the checked state and the
    // value of an input element; false or empty when there is none.
    CString GetInnerHtml(const char* name);
    void SetInnerHtml(const char* name, const char* html);
    bool GetChecked(const char* name);
    void SetChecked(const char* name, bool checked);
    CString GetValue(const char* name);
    void SetValue(const char* name, const char* value);

    // The close button: asks the callback, tells it, hides the bar and discards the page.
    void OnCloseGuide();

    const CString& GetGuideText() const { return m_guideText; }
    const CString& GetStepText() const { return m_stepText; }
    const CString& GetSubStepText() const { return m_subStepText; }
    const CString& GetPageHtml() const { return m_browser.GetDocumentHtml(); }
    // The temporary file of the page last loaded; empty when there is none.
    CString GetPageFile() const { return m_pageFile ? m_pageFile->GetPathName() : CString(); }
    bool IsPageLoaded() const { return m_pageLoaded != 0; }
    const WebBrowserControl& GetBrowser() const { return m_browser; }
    bool IsPageShown() const { return m_browserShown != 0 && m_browserHeight > 0; }
    int GetBrowserHeight() const { return m_browserShown && !m_folded ? m_browserHeight : 0; }
    // Whether a step or sub-step arrow (its control id) or a workflow button (1 to 4) is shown.
    bool IsArrowShown(UINT id) const;
    bool IsButtonShown(int button) const;
    const CString& GetButtonText(int button) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    // Escape neither closes nor cancels the bar.
    void OnCancel() override {}

private:
    void Notify(void (Callback::*event)());
    void ShowControl(UINT id, bool show);
    void SetControlText(UINT id, const CString& text);
    void OnFold();
    void ResizePage(int difference);
    void Navigate();
    void OnBrowserEvent(long dispid);
    // Processes the window messages until the page has loaded (or nothing is loading).
    void WaitForPage();
    // The shown page changed by the edit, when the edit found its element.
    void EditPage(const std::function<bool(CString&)>& edit);

    Callback* m_callback = nullptr;
    CString m_guideText;
    CString m_stepText;
    CString m_subStepText;
    CString m_buttonTexts[4];
    bool m_buttonShown[4] = {false, false, false, false};
    bool m_previousStepShown = false;
    bool m_nextStepShown = false;
    bool m_previousSubStepShown = false;
    bool m_nextSubStepShown = false;
    // The arrows, the close and the fold button.
    PictureButton m_pictureButtons[6];
    WebBrowserControl m_browser;
    std::unique_ptr<CTempFile> m_pageFile;
    int m_pageLoaded = 0;
    std::vector<std::pair<CString, bool>> m_pendingChecks;
    std::vector<std::pair<CString, CString>> m_pendingValues;
    std::vector<std::pair<CString, CString>> m_pendingInnerHtml;
    CFont m_boldFont;
    int m_folded = 0;
    int m_browserShown = 0;
    int m_browserHeight = 0;
};
