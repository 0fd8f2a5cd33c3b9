#pragma once
// "Shift Points In Direction": how far to move copies of the picked points along an object's
// direction, and the group that receives them. The distance lasts for the program's run.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShiftPoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SHIFT_POINT;

    explicit DShiftPoint(CWnd* parent = nullptr);

    CString m_strCount;
    CString m_strDirection;
    CString m_strGroup;
    // The last distance entered (0.0 at start-up).
    static double s_shift;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
