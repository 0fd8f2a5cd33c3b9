#pragma once
// "Shift Plane": a distance along the plane's normal and a factor for its outline (0 leaves the
// outline as it is).
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShiftPlane : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SHIFT_PLANE;

    explicit DShiftPlane(CWnd* parent = nullptr);

    double m_shift = 0.0;
    double m_growFactor = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
