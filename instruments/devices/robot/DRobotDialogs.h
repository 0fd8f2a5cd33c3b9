#pragma once
// The small dialogs of the robot model: a deflection element, a calibration variable, an entity's
// placement, a link's parameters, the robot's chain and the tool measurement method.
#include "document/transform/TransformDialogTracker.h"
#include "instruments/devices/robot/KEnt.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class Rob;

// "Deflection Element Properties".
class DDeflectionElement : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DEFLECTION_ELEMENT;
    enum : UINT { kOn = 4109, kIzz = 4310, kKzz = 4325, kLinkWeight = 4326, kJointWeight = 4327, kModulus = 4328 };

    explicit DDeflectionElement(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
    BOOL OnInitDialog() override;

    int m_on = 0;
    double m_izz = 0.0;
    double m_kzz = 0.0;
    double m_linkWeight = 0.0;
    double m_jointWeight = 0.0;
    double m_modulus = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// "Calibration Variable Properties".
class DCalibrationVariable : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALIBRATION_VARIABLE;
    enum : UINT { kName = 5119, kVary = 4109, kValue = 4308, kPerturbation = 4309, kInitial = 4310, kRestore = 4069 };

    explicit DCalibrationVariable(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // The initial-value field's number becomes the value.
    void OnRestore();

    CString m_name;
    int m_vary = 1;
    double m_value = 0.0;
    double m_perturbation = 0.0;
    double m_initialValue = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// "Kinematic Entity Properties": the entity's placement, edited in the transform dialog.
class DKEntProperties : public CDialog, public TransformDialogTracker
{
public:
    static constexpr UINT IDD = IDD_KENT_PROPERTIES;
    enum : UINT { kEditTransform = 4069 };

    explicit DKEntProperties(const Transform& transform, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnEditTransform();
    void OnTransformChanged(const Transform& transform) override { m_transform = transform; }
    const Transform& GetEditedTransform() const { return m_transform; }

private:
    Transform m_transform;
};

// "Robot Link Properties": a link's name and parameters, applied at once; "Undo All Changes" returns to
// the link as it was when the dialog opened.
class DLinkProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ROBOT_LINK_PROPERTIES;
    enum : UINT {
        kName = 4312,
        kAlpha = 4308,
        kA = 4309,
        kD = 4310,
        kTheta = 4311,
        kThetaOffset = 4324,
        kUncertainty = 4325,
        kApply = 820,
        kUndo = 4072,
        kDeflection = 4070
    };

    explicit DLinkProperties(KEntLink& link, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnApply();
    void OnUndo();
    void OnDeflection();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    void TakeFromLink();
    void PutIntoLink();

    KEntLink& m_link;
    KEntLink m_backup;
    CString m_name;
    double m_alpha = 0, m_a = 0, m_d = 0, m_theta = 0, m_thetaOffset = 0, m_uncertainty = 0;
};

// "Robot Properties": the chain as a list; links are added, edited and deleted, and the robot is saved
// to and loaded from kinematics files.
class DRobotProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ROBOT_PROPERTIES;
    enum : UINT {
        kList = 4587,
        kAddLink = 4069,
        kEdit = 4085,
        kDelete = 4087,
        kSave = 4070,
        kLoad = 4084,
        kExport = 4091,
        kHelp = 4508
    };

    explicit DRobotProperties(Rob& robot, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void FillList();
    void OnAddLink();
    void OnEdit();
    void OnDelete();
    void OnSave();
    void OnLoad();
    void OnExport();
    FancyList& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // A chain shorter than a command addresses ends that command with the reason shown.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    int SelectedPosition() const;

    Rob& m_robot;
    FancyList m_list;
    // "robotkinematics.htm": the shared help button opens the page of that name.
    std::unique_ptr<PictureButton> m_help;
};

// "Tool Measurement Definition": points on the tool (0) or a frame on the tool (1).
class DRobotToolMeasMethod : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ROBOT_TOOL_MEAS_METHOD;
    enum : UINT { kPoints = 4876, kFrame = 4885, kSelectNominals = 4069 };

    explicit DRobotToolMeasMethod(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnSelectNominals();

    int m_method = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
