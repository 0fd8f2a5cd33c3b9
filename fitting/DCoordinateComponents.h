#pragma once
// "Fit Frame to Coordinate Components": the three coordinate values a frame is to give known points.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCoordinateComponents : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COORDINATE_COMPONENTS;

    explicit DCoordinateComponents(CWnd* parent = nullptr);

    double m_knownX = 0.0;
    double m_knownY = 0.0;
    double m_knownZ = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
