#pragma once
// "Tolerance Zone Coloring": the three zone limits and colours of a copy of tolerance colour zones, with
// quick-set buttons that derive the limits from one value.
#include "document/inspection/ToleranceColorZones.h"
#include "platform/ui/CColorBox.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DToleranceZoneColoring : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TOLERANCE_ZONE_COLORING;
    explicit DToleranceZoneColoring(const ToleranceColorZones& zones, CWnd* parent = nullptr);

    const ToleranceColorZones& GetZones() const { return m_zones; }

    double m_quickSetValue = 0.02;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    ToleranceColorZones m_zones;
    CColorBox m_colorBoxes[3];
};
