#pragma once
// "Veltrane Robot Calibration": the four steps of a robot calibration (tool measurement method and tool
// reference points, calibration joint sets, measured point groups, the calibration dialog) and the
// robot's kinematics. While it is open the robot is drawn in the view.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class VXRobotWrapper;

class DVXRobotWrapper : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_ROBOT_WRAPPER;
    enum : UINT {
        kDefineKinematics = 4069,
        kToolMethod = 4085,
        kLoadJointSets = 4087,
        kSelectMeasurements = 4090,
        kRunCalibration = 4092
    };

    explicit DVXRobotWrapper(VXRobotWrapper& wrapper);

    void OnDefineKinematics();
    void OnToolMethod();
    void OnLoadJointSets();
    void OnSelectMeasurements();
    void OnRunCalibration();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    VXRobotWrapper& m_wrapper;
};
