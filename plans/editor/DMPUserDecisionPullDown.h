#pragma once
// "Ask User": a running plan's question with its possible answers in a drop-down, in list order.
// The caller sets the question's lines and the answers (both its own, which must outlive DoModal) and,
// when it has one, the font of the question with its text colour; after DoModal returned IDOK the
// result is the chosen answer's jump step. The first
// answer is chosen when the window opens; only a chosen entry counts, never text typed into the
// drop-down, and OK does nothing while none is chosen. Escape and the close box give IDCANCEL.
#include "plans/values/MPListElement.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "res/resource.h"

class MPWrapper;

class DMPUserDecisionPullDown : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_USER_DECISION_PULLDOWN;

    // The plan gives references among the answers their current texts. The question is shown in
    // the font (and the colour) when one is given, and the window grows when it does not fit.
    DMPUserDecisionPullDown(const MPWrapper* plan, const COLORREF* color = nullptr, const LOGFONT* font = nullptr,
                            CWnd* parent = nullptr);

    // Not owned: the caller's.
    const CStringArray* m_questionLines = nullptr;
    const MPDecisionList* m_decisions = nullptr;
    int m_jumpStep = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    CString EntryText(const ListElement& element) const;
    void FitToText();

    const MPWrapper* m_plan;
    // The question as shown: each line followed by a line break.
    CString m_question;
    bool m_fontGiven = false;
    bool m_colorGiven = false;
    LOGFONT m_logFont{};
    COLORREF m_color = 0;
    CFont m_font;
    int m_chosen = -1;
};
