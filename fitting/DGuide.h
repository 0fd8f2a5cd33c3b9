#pragma once
// The guide bar: a small modeless bar over the top-left corner of the 3-D view with a guidance text,
// a step line and a sub-step line with their arrows, four workflow buttons and a page of HTML that
// the workflow fills and reads by element id. It knows nothing of the workflow: every button goes to
// its callback. The page is kept as its HTML text; no browser shows it yet.
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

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
    // Shows an HTML text as the page; null discards the page.
    void LoadHtml(const char* html);

    // The inner HTML of the page's element with the id; empty when there is none.
    CString GetInnerHtml(const char* id) const;
    void SetInnerHtml(const char* id, const char* html);
    // The ticked state of the page's check box and the value of its text field with the id; unticked
    // and empty when there is none.
    bool GetChecked(const char* id) const;
    void SetChecked(const char* id, bool checked);
    CString GetValue(const char* id) const;
    void SetValue(const char* id, const char* value);

    // The close button: asks the callback, tells it, hides the bar and discards the page.
    void OnCloseGuide();

    const CString& GetGuideText() const { return m_guideText; }
    const CString& GetStepText() const { return m_stepText; }
    const CString& GetSubStepText() const { return m_subStepText; }
    const CString& GetPageHtml() const { return m_page; }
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
    CString m_page;
    int m_folded = 0;
    int m_browserShown = 0;
    int m_browserHeight = 0;
};
