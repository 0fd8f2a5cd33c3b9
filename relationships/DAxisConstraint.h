#pragma once
// "Direction Relationship Constraints": the limits on the angle between the directions and on the mutual
// perpendicular length. OK refuses an inverted pair, the angle first.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAxisConstraint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AXIS_CONSTRAINT;

    explicit DAxisConstraint(CWnd* parent = nullptr);

    LimitValues m_angle;
    LimitValues m_length;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
