#pragma once
// A notice the operator can ask not to see again: a modal box with the text and a "Do not show this
// message again" check box. The choice is kept in the settings (section "WarnOnce", the notice's
// key), so it lasts from one run to the next.
#include "platform/ui/CDialog.h"

class DWarnOnce : public CDialog {
public:
    explicit DWarnOnce(const char* key, CWnd* parent = nullptr);

    CString m_strText;

    // Whether the operator asked not to see the notice again.
    BOOL IsWarnOnlyOnce() const;
    // Shows the notice (with the text, when given) unless the operator asked not to see it again.
    void Warn(const char* text = nullptr);
    const CString& GetKey() const { return m_strKey; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_strKey;
    int m_bDontShowAgain = 0;
};
