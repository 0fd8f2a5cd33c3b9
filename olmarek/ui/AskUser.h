#pragma once
// The class library's one-value prompts: a modal box (DAskUser) with the question and the value,
// which the operator edits. Nonzero on OK, with the value changed; on Cancel the value stays. A
// number that does not convert shows the framework's message and keeps the box open.
#include "platform/ui/CDialog.h"

BOOL AskUser(const char* prompt, CString& value, const char* caption = nullptr);
BOOL AskUser(const char* prompt, int& value, const char* caption = nullptr);
BOOL AskUser(const char* prompt, double& value, const char* caption = nullptr);

class DAskUser : public CDialog {
public:
    enum class Kind { Text, Integer, Real };

    DAskUser(const char* prompt, Kind kind, const char* caption);

    CString m_strPrompt;
    CString m_strText;
    int m_nValue = 0;
    double m_dValue = 0;

    Kind GetKind() const { return m_kind; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    Kind m_kind;
    CString m_strCaption;
};
