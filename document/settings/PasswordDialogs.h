#pragma once
// The password dialogs: what they hand back is the digest text of what was typed, never the text.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

// "Enter Password": one entry under a prompt.
class DEnterPassword : public CDialog {
public:
    explicit DEnterPassword(const CString& prompt) : CDialog(IDD_ENTER_PASSWORD), m_strPrompt(prompt) {}
    CString m_strPrompt;
    CString m_strPassword;
};

// "Set Password": the password twice under a prompt in bold.
class DSetPassword : public CDialog {
public:
    explicit DSetPassword(const CString& prompt) : CDialog(IDD_SET_PASSWORD), m_strPrompt(prompt) {}
    CString m_strPrompt;
    CString m_strPassword;
    CString m_strVerify;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CFont m_boldFont;
};

// The digest text of the typed password; empty when the dialog was cancelled.
CString PromptForPassword(const CString& prompt);
// True and the digest text when both entries are equal and not empty; a mismatch or an empty entry
// is reported to the operator.
bool PromptSetPassword(const CString& prompt, CString& digest);
