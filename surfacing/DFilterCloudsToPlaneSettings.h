#pragma once
// "Filter Clouds to Plane": which side of the plane the kept points may lie on (1 both, 2 positive
// only, 3 negative only) and what they become (1 points, 2 cloud points). Nothing is stored.
#include "platform/ui/CDialog.h"

class DFilterCloudsToPlaneSettings : public CDialog
{
public:
    static constexpr UINT IDD = 950;
    static constexpr UINT kBoth = 5657;
    static constexpr UINT kPositiveOnly = 5660;
    static constexpr UINT kNegativeOnly = 5661;
    static constexpr UINT kPoints = 5662;
    static constexpr UINT kCloudPoints = 5663;

    explicit DFilterCloudsToPlaneSettings(CWnd* parent = nullptr);

    int m_offsetDirection = 1;
    int m_outputType = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
