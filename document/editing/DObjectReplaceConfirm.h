#pragma once
// "Confirm Name Replacement": one proposed new name, which the operator accepts (perhaps edited),
// skips, or with which the whole replacement is aborted.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DObjectReplaceConfirm : public CDialog
{
public:
    static constexpr UINT IDD = IDD_OBJECT_REPLACE_CONFIRM;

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
