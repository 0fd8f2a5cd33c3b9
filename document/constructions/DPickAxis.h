#pragma once
// "Select Axis": the operator chooses X, Y or Z under a prompt the caller sets.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPickAxis : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PICK_AXIS;

    explicit DPickAxis(CWnd* parent = nullptr);

    // 0 X, 1 Y, 2 Z.
    int m_nAxis = 2;
    CString m_strPrompt;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
