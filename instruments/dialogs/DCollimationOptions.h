#pragma once
// "Instrument Collimation Options": full or no-tilt collimation, where the baseline's length comes from
// (the distance d typed, a scale bar of length d, a known point) and whether the moving instrument's
// azimuth is zeroed on the reference instrument.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCollimationOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COLLIMATION_OPTIONS;

    // The length unit's label shown beside d; d starts at 120 inches in that unit.
    DCollimationOptions(const CString& unitsLabel, double inchesToUnits);

    // 0 full, 1 no-tilt.
    int m_type = 0;
    // 0 d typed, 1 scale bar of length d, 2 known point.
    int m_baseline = 0;
    double m_distance;
    int m_zeroAzimuth = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_unitsLabel;
};
