#pragma once
// "Confirm Name Replacement": one proposed new name, which the operator accepts (perhaps edited),
// skips, or with which the whole replacement is aborted.
#include "platform/ui/CDialog.h"

class DObjectReplaceConfirm : public CDialog
{
public:
    static constexpr UINT IDD = 426;
    static constexpr int IDC_OLD_NAME = 4735;
    static constexpr int IDC_NEW_NAME = 4734;
    static constexpr int IDC_KEEP_CONFIRMING = 4109;
    static constexpr int IDC_ABORT = 4069;

    explicit DObjectReplaceConfirm(CWnd* parent = nullptr);

    CString m_strOldName;
    CString m_strNewName;
    int m_bKeepConfirming = 0;
    bool m_bAbort = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Stores the fields, marks the abort and ends with Cancel.
    void OnAbort();
};
