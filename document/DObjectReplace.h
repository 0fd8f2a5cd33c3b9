#pragma once
// "Replace": the text to find in the names of a folder's objects and the text to put in its place.
#include "platform/ui/CDialog.h"

class DObjectReplace : public CDialog
{
public:
    static constexpr UINT IDD = 429;
    static constexpr int IDC_SEARCH = 4737;
    static constexpr int IDC_REPLACE = 4736;
    static constexpr int IDC_CONFIRM = 4109;

    explicit DObjectReplace(CWnd* parent = nullptr);

    CString m_strSearch;
    CString m_strReplace;
    int m_bConfirm = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
