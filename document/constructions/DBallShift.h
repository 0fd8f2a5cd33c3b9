#pragma once
// "Target Compensation" and "Circle Target Compensation": whether an object (a circle) was measured
// from inside or outside, a text about it and the target offset to shift its radius by. OK shifts,
// Cancel does not.
#include "platform/ui/CDialog.h"

class DBallShift : public CDialog
{
public:
    enum Measured { none = -1, inside = 0, outside = 1 };

    // The circle's template when circle is set, the object's otherwise.
    explicit DBallShift(bool circle = false, CWnd* parent = nullptr);

    int m_nMeasured = none;
    CString m_strText;
    double m_dOffset = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
