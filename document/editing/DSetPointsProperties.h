#pragma once
// "Set Properties for Multiple Points": offsets and a tolerance to give many points at once. The
// dialog keeps its own point tolerance, edited through "Tolerance Settings".
#include "gdt/PointToleranceWrapper.h"
#include "platform/ui/CDialog.h"

class DSetPointsProperties : public CDialog
{
public:
    static constexpr UINT IDD = 580;
    static constexpr int IDC_SET_OFFSETS = 4109;
    static constexpr int IDC_OFFSET1 = 4308;
    static constexpr int IDC_OFFSET2 = 4337;
    static constexpr int IDC_SET_MEASUREMENT_OFFSETS = 4110;
    static constexpr int IDC_SET_TOLERANCES = 4136;
    static constexpr int IDC_TOLERANCE_SETTINGS = 4069;

    explicit DSetPointsProperties(CWnd* parent = nullptr);

    PointToleranceWrapper m_tolerance;
    int m_setOffsets = 0;
    int m_setTolerances = 0;
    int m_setMeasurementOffsets = 0;
    double m_offset1 = 0.0;
    double m_offset2 = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Refuses to close with neither offsets nor tolerances to set.
    void OnOK() override;

private:
    void OnToleranceSettings();
};
