#pragma once
// "Shift Ends of Line": how far to move the begin point and the end point of a line along its axis
// (positive values lengthen the line at that end).
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShiftLine : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SHIFT_LINE;

    explicit DShiftLine(CWnd* parent = nullptr);

    double m_shiftBegin = 0.0;
    double m_shiftEnd = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
