#pragma once
// "Generate Random Surface": the X, Y and Z ranges of the surface and its number of points along X
// and Y (2 to 1000 each).
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGenerateSurface : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GENERATE_SURFACE;
    static constexpr UINT kXRange = 4308;
    static constexpr UINT kYRange = 4325;
    static constexpr UINT kZRange = 4327;
    static constexpr UINT kXPoints = 4324;
    static constexpr UINT kYPoints = 4326;

    explicit DGenerateSurface(CWnd* parent = nullptr);

    double m_xRange = 10.0;
    double m_yRange = 15.0;
    double m_zRange = 4.0;
    int m_xPoints = 10;
    int m_yPoints = 15;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
