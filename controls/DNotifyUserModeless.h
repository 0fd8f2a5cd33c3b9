#pragma once
// "Notice": a running plan's message to the operator, waiting for "OK". It shows one text, or lines
// left-aligned one under the other, optionally in a font and text colour of the plan's, and grows to
// a text in that font that needs more room. "OK" answers the waiting step and closes the window;
// Escape closes it without an answer. At most one is open, through the document's notice tracker;
// the window deletes itself once closed.
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "res/resource.h"

class CTDoc;

class DNotifyUserModeless : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_NOTIFY_USER_MODELESS;
    // The plan result of a confirmed notice.
    static constexpr LONG kResultCode = 453;

    // The text form: the text centred. The colour counts only together with a font description.
    DNotifyUserModeless(ModelessDialogTracker* tracker, const CString& text, const COLORREF* color,
                        const LOGFONT* font);
    // The line form: each line followed by a line break, left-aligned.
    DNotifyUserModeless(ModelessDialogTracker* tracker, const CStringArray& lines, const COLORREF* color,
                        const LOGFONT* font);

    // The document "OK" answers, and the step it answers.
    void SetPlanStep(CTDoc* document, LONG stepIndex);

    const MPResult& GetPlanResult() const { return m_result; }
    CString GetText() const { return m_text; }
    bool HasFont() const { return m_hasFont != 0; }
    COLORREF GetTextColor() const { return m_color; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;

private:
    void TakeFont(const COLORREF* color, const LOGFONT* font);
    void OnNoticeOk();
    // Grows the text control, and when need be the window, to the text measured in the font.
    void FitToText();

    CString m_text;
    int m_hasFont = 0;
    LOGFONT m_logFont{};
    COLORREF m_color = 0;
    CFont m_font;
    MPResult m_result{kResultCode, MPResult::kSuccessful};
    CTDoc* m_document = nullptr;
    BYTE m_lineForm = 0;
    CStringArray m_lines;
};
