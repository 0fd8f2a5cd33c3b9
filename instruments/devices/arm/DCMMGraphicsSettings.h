#pragma once
// "Instrument Graphics": the graphical model of an arm, restored from the model database or calibrated
// from the job's measurements or from a calibration data file. Measurements are not affected.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CMM;

class DCMMGraphicsSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CMM_GRAPHICS_SETTINGS;
    enum : UINT { kRestoreDefault = 4069, kSolveFromMeasurements = 4070, kSolveFromFile = 5530 };

    explicit DCMMGraphicsSettings(CMM& arm, CWnd* parent = nullptr) : CDialog(IDD, parent), m_arm(arm) {}

    BOOL OnInitDialog() override;
    void RestoreDefault();
    void SolveFromMeasurements();
    void SolveFromFile();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    CMM& m_arm;
};
