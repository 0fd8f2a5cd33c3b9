#pragma once
// "String Select": a running plan's question with its possible answers in a drop-down, the first
// chosen when the window opens. The caller sets the question's lines and the answers (both its own,
// which must outlive DoModal). After DoModal returned IDOK m_answer is the chosen text; OK does
// nothing while no answer is chosen (an empty list).
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPUserStringPullDown : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_USER_STRING_PULLDOWN;

    explicit DMPUserStringPullDown(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // Not owned: the caller's.
    const CStringArray* m_questionLines = nullptr;
    const CStringArray* m_answers = nullptr;
    CString m_answer;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // The question as shown: each line followed by a line break.
    CString m_question;
    int m_chosen = 0;
};
