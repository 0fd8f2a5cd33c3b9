#pragma once
// "Frame Tolerance": the position tolerance, edited live through its button, and the orientation
// tolerance of the angle-axis rotation.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class VectorTolerance;

class DFrameTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FRAME_TOLERANCE;

    explicit DFrameTolerance(VectorTolerance& position, CWnd* parent = nullptr);

    LimitValues m_orientation;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void ShowPositionStatus();

    VectorTolerance& m_position;
};
