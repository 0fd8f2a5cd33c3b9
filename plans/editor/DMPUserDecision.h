#pragma once
// "Decision": a running plan's question with up to three answer buttons. The caller sets the
// question, the captions and a number per button (a negative number hides the button) and, when
// it has one, the font of the question with its text colour; after DoModal the result is the pressed
// button (1 to 3), or -1 when the window was closed otherwise.
#include "olmarek/ui/NewColorStatic.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "res/resource.h"

#include <vector>

class DMPUserDecision : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_USER_DECISION;

    // The question is shown in the font when one is given, and then in the colour when one is given.
    explicit DMPUserDecision(const COLORREF* colour = nullptr, const LOGFONT* font = nullptr, CWnd* parent = nullptr);

    int m_jump[3] = {0, 0, 0};
    CString m_buttonText[3];
    CString m_question;
    int m_result = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    // Grows the question and the window to the question's extent in the caller's font and centres the
    // buttons under it, in their order and spacing.
    void FitToText();

    bool m_fontGiven = false;
    LOGFONT m_logFont{};
    COLORREF m_colour = 0;
    bool m_colourGiven = false;
    CFont m_font;
    NewColorStatic m_questionText;
};

// The extent of the text in the font, line by line (a last line break ends the last line): the width
// of its widest line and the height of its lines.
CSize MeasureQuestion(const CString& text, CFont& font);
