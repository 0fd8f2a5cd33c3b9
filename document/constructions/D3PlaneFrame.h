#pragma once
// "3 Plane Transformation": for the picked X, Y and Z planes, the value of each plane along its axis in
// the new frame and its priority (0 primary, 1 secondary, 2 tertiary). "Done" refuses a priority given twice.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class D3PlaneFrame : public CDialog
{
public:
    static constexpr UINT IDD = IDD_3_PLANE_FRAME;

    explicit D3PlaneFrame(CWnd* parent = nullptr);

    // By role: X, Y, Z. Values are lengths in the internal unit.
    double m_values[3] = {0.0, 0.0, 0.0};
    int m_priorities[3] = {0, 1, 2};

    // The role (0 X, 1 Y, 2 Z) whose priority is given; -1 when none has it.
    int RoleOfPriority(int priority) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
