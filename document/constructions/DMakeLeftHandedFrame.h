#pragma once
// "Make Left-Handed Frame": the name of the left-handed copy and the axis to reverse. The axis choice
// (0 X, 1 Y, 2 Z) lasts for the program's run and starts as Y.
#include "platform/ui/CDialog.h"

class DMakeLeftHandedFrame : public CDialog
{
public:
    static constexpr UINT IDD = 936;
    static constexpr int IDC_NAME = 4308;
    static constexpr int IDC_AXIS_X = 4876;
    static constexpr int IDC_AXIS_Y = 4877;
    static constexpr int IDC_AXIS_Z = 4878;

    explicit DMakeLeftHandedFrame(CWnd* parent = nullptr);

    CString m_strName;
    static int s_axis;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
