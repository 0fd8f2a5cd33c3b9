#pragma once
// The password dialogs: what they hand back is the digest text of what was typed, never the text.
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

// "Enter Password": the caller's message in bold over one hidden entry.
class DPassword : public CDialog {
    DECLARE_DYNAMIC(DPassword)
public:
    explicit DPassword(CWnd* parent = nullptr);

    CFont m_boldFont;
    CStatic m_message;
    CString m_strMessage;
    CEdit m_password;
    CString m_strPassword;
    CButton m_override;
    int m_nOverride = 0; // exchanged with the hidden "Override" box; nothing reads it

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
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

// The digest text of the typed password; empty when the dialog was cancelled or the text could not
// be hashed (the operator is told). The override flag is always 0.
CString AskForPasswordHash(const CString& message, int& override);
// True and the digest text when both entries are equal and not empty; a mismatch or an empty entry
// is reported to the operator.
bool PromptSetPassword(const CString& prompt, CString& digest);
