#pragma once
// "Shift Points In Cylindric Coordinates": the radial and planar (along Z) shifts of copies of the
// picked points in an object's frame, and the group that receives them.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShiftPointsCylindric : public CDialog
{
    DECLARE_DYNAMIC(DShiftPointsCylindric)
public:
    static constexpr UINT IDD = IDD_SHIFT_POINTS_CYLINDRIC;

    explicit DShiftPointsCylindric(CWnd* parent = nullptr);

    CString m_strCount;
    CString m_strObject;
    CString m_strGroup;
    double m_dRadialShift = 0.0;
    double m_dPlanarShift = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
