#pragma once
// "Pattern for Rename": a name pattern in which %d stands for a number counting up from the
// starting value.
#include "platform/ui/CDialog.h"

class DRenamePattern : public CDialog
{
public:
    static constexpr UINT IDD = 939;
    static constexpr int IDC_PATTERN = 5576;
    static constexpr int IDC_START = 5577;

    explicit DRenamePattern(CWnd* parent = nullptr);

    CString m_pattern = "Test_%d_Name";
    int m_start = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
