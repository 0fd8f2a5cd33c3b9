#pragma once
// "Motion Simulation": the operator moves an arm's probe (typed in the probe-transform dialog, or dragged
// in the view with CTRL and SHIFT); the inverse kinematics pose the arm's graphical model there, the live
// record follows, and "Measure" stores a simulated measurement.
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CMM;

class DArmSimulation : public CDialog, public ModelessDialogHelper, public TransformDialogTracker
{
public:
    static constexpr UINT IDD = IDD_ARM_SIMULATION;
    enum : UINT { kEditProbeTransform = 4069, kReset = 4070, kMeasure = 3, kSettings = 4 };

    explicit DArmSimulation(CMM& arm);
    // Makes and shows the dialog on the arm's simulation tracker.
    static DArmSimulation* Open(CMM& arm);

    // A view drag: translation by delta, or a turn by the angle about the axis about the probe tip.
    bool MoveProbeBy(bool translate, const Vector& delta, bool rotate, const Vector& axis, double angle);
    // Poses the arm so that its probe is at the target; false (with the message) when the inverse
    // kinematics cannot.
    bool MoveProbeTo(const Transform& target);
    // Back to the pose the dialog opened with.
    void Reset();
    // Stores the current probe pose as a "Fabricated" record and advances the target name.
    void Measure();
    void MakeLiveReading(const Transform& probe, const GenVec& joints);
    void EditProbeTransform();
    void EditSettings();

    void OnTransformChanged(const Transform& transform) override { MoveProbeTo(transform); }

    CString m_collectionName = "Arm Simulation";
    CString m_groupName = "Probe Locations";
    CString m_targetName = "Sim Pt 1";

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    Transform CurrentHead();
    void Redraw();

    CMM& m_arm;
    Transform m_initialProbe;
    GenVec m_initialJoints;
};

// "Measurement Simulation Settings": the names simulated measurements take.
class DArmMeasurementSimulationSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ARM_MEAS_SIM_SETTINGS;
    enum : UINT { kCollection = 4308, kGroup = 4309, kTarget = 4310 };

    explicit DArmMeasurementSimulationSettings(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
    BOOL OnInitDialog() override;

    CString m_collection;
    CString m_group;
    CString m_target;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
