#pragma once
// "Decision": a running plan's question with up to three answer buttons. The caller sets the
// question, the captions and a number per button (a negative number hides the button) and, when
// it has one, the font and colour of the question; after DoModal the result is the pressed button
// (1 to 3), or -1 when the window was closed otherwise. A question in a font grows its window
// when it does not fit; the colour is used only with a font.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "res/resource.h"

#include <vector>

class DMPUserDecision : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_USER_DECISION;

    // The question is shown in the font (and the colour) when one is given.
    explicit DMPUserDecision(const COLORREF* color = nullptr, const LOGFONT* font = nullptr, CWnd* parent = nullptr);

    int m_jump[3] = {0, 0, 0};
    CString m_buttonText[3];
    CString m_question;
    int m_result = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;

private:
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void FitToText();

    bool m_fontGiven = false;
    bool m_colorGiven = false;
    LOGFONT m_logFont{};
    COLORREF m_color = 0;
    CFont m_font;
};
