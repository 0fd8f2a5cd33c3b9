#pragma once
// "Direction Relationship Tolerance": the tolerances of the angle between the directions and of the
// mutual perpendicular length. OK refuses a switched-on pair whose high value is below its low one.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DObjectDirectionTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DIRECTION_TOLERANCE;

    explicit DObjectDirectionTolerance(CWnd* parent = nullptr);

    LimitValues m_angle;
    LimitValues m_distance;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
