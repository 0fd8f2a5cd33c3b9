#include "instruments/devices/robot/DRobotDialogs.h"

#include "document/CTDoc.h"
#include "document/ModelHelpButton.h"
#include "document/transform/DTrans.h"
#include "instruments/devices/robot/Rob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const char* const kKinematicsFilter = "VX Kinematics File (*.VXRobKin)|*.VXRobKin|All files|*.*||";

const platform::DialogRegistration deflectionDialog([] {
    return platform::DialogTemplate(DDeflectionElement::IDD, "Deflection Element Properties", CRect(0, 0, 220, 170))
        .Check(DDeflectionElement::kOn, "Apply Deflection")
        .Group("Beam Moment of Intertia (in^4)")
        .Static(-1, "Izz")
        .Edit(DDeflectionElement::kIzz)
        .EndGroup()
        .Group("Joint Torsional Stiffness (deg/100Kin-lb)")
        .Static(-1, "Kzz")
        .Edit(DDeflectionElement::kKzz)
        .EndGroup()
        .Group("Component Weights (lbs)")
        .Static(-1, "Link")
        .Edit(DDeflectionElement::kLinkWeight)
        .Static(-1, "Joint")
        .Edit(DDeflectionElement::kJointWeight)
        .EndGroup()
        .Static(-1, "Modulus (lb/in^2)")
        .Edit(DDeflectionElement::kModulus)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration variableDialog([] {
    return platform::DialogTemplate(DCalibrationVariable::IDD, "Calibration Variable Properties", CRect(0, 0, 220, 140))
        .Static(DCalibrationVariable::kName, "")
        .Check(DCalibrationVariable::kVary, "Vary During Optimization")
        .Static(-1, "Value")
        .Edit(DCalibrationVariable::kValue)
        .Static(-1, "Perturbation")
        .Edit(DCalibrationVariable::kPerturbation)
        .Group("Initial Value")
        .Edit(DCalibrationVariable::kInitial, WS_DISABLED)
        .Button(DCalibrationVariable::kRestore, "Restore")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration entityDialog([] {
    return platform::DialogTemplate(DKEntProperties::IDD, "Kinematic Entity Properties", CRect(0, 0, 180, 60))
        .Button(DKEntProperties::kEditTransform, "Edit Transform")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration linkDialog([] {
    return platform::DialogTemplate(DLinkProperties::IDD, "Robot Link Properties", CRect(0, 0, 240, 200))
        .Static(-1, "Name")
        .Edit(DLinkProperties::kName)
        .Static(-1, "Alpha i-1")
        .Edit(DLinkProperties::kAlpha)
        .Static(-1, "A i-1")
        .Edit(DLinkProperties::kA)
        .Static(-1, "D")
        .Edit(DLinkProperties::kD)
        .Static(-1, "Theta:  Joint value from encoder")
        .Edit(DLinkProperties::kTheta)
        .Static(-1, "Theta offset (encoder zero)")
        .Edit(DLinkProperties::kThetaOffset)
        .Static(-1, "Joint uncertainty (1 sigma) in degrees")
        .Edit(DLinkProperties::kUncertainty)
        .Button(DLinkProperties::kApply, "Apply")
        .Button(DLinkProperties::kUndo, "Undo All Changes")
        .Button(DLinkProperties::kDeflection, "Deflection Model Parameters")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration robotDialog([] {
    return platform::DialogTemplate(DRobotProperties::IDD, "Robot Properties", CRect(0, 0, 420, 220))
        .Group("Kinematic Descriptin (Denavitt-Hartenburg)")
        .ListView(DRobotProperties::kList)
        .Button(DRobotProperties::kAddLink, "Add Link")
        .Button(DRobotProperties::kEdit, "Edit")
        .Button(DRobotProperties::kDelete, "Delete")
        .EndGroup()
        .Group("Kinematics")
        .Button(DRobotProperties::kSave, "Save Kinematics")
        .Button(DRobotProperties::kLoad, "Load Kinematics")
        .Button(DRobotProperties::kExport, "Export as Text")
        .EndGroup()
        .Button(DRobotProperties::kHelp, "robotkinematics.htm")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration toolMethodDialog([] {
    return platform::DialogTemplate(DRobotToolMeasMethod::IDD, "Tool Measurement Definition", CRect(0, 0, 240, 130))
        .Static(-1, "During calibration, you will measure the tool from a variety of poses.  In this step, we define "
                    "those measurements relative to the tool coordinate system.  If you have a probing system that "
                    "measures a complete transformation, select frame.")
        .Group("Tool definition method")
        .Radio(DRobotToolMeasMethod::kPoints, "Points on the tool")
        .Radio(DRobotToolMeasMethod::kFrame, "Frame on the tool")
        .EndGroup()
        .DefButton(DRobotToolMeasMethod::kSelectNominals, "Select Nominals")
        .Button(IDCANCEL, "Cancel");
});

void RedrawCurrentView()
{
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateView();
}
} // namespace

BOOL DDeflectionElement::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DDeflectionElement::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, kOn, m_on);
    DDX_Text(dx, kIzz, m_izz);
    DDX_Text(dx, kKzz, m_kzz);
    DDX_Text(dx, kLinkWeight, m_linkWeight);
    DDX_Text(dx, kJointWeight, m_jointWeight);
    DDX_Text(dx, kModulus, m_modulus);
}

DCalibrationVariable::DCalibrationVariable(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(kRestore, &DCalibrationVariable::OnRestore);
}

BOOL DCalibrationVariable::OnInitDialog()
{
    m_initialValue = m_value;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCalibrationVariable::OnRestore()
{
    if (!UpdateData(TRUE))
        return;
    m_value = m_initialValue;
    UpdateData(FALSE);
}

void DCalibrationVariable::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kName, m_name);
    DDX_Check(dx, kVary, m_vary);
    DDX_Text(dx, kValue, m_value);
    DDX_Text(dx, kPerturbation, m_perturbation);
    DDX_Text(dx, kInitial, m_initialValue);
}

DKEntProperties::DKEntProperties(const Transform& transform, CWnd* parent)
    : CDialog(IDD, parent), m_transform(transform)
{
    MapCommand(kEditTransform, &DKEntProperties::OnEditTransform);
}

BOOL DKEntProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DKEntProperties::OnEditTransform()
{
    if (IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_transform);
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get("Kinematic Entity Transform"));
}

DLinkProperties::DLinkProperties(KEntLink& link, CWnd* parent) : CDialog(IDD, parent), m_link(link), m_backup(link)
{
    MapCommand(kApply, &DLinkProperties::OnApply);
    MapCommand(kUndo, &DLinkProperties::OnUndo);
    MapCommand(kDeflection, &DLinkProperties::OnDeflection);
    TakeFromLink();
}

void DLinkProperties::TakeFromLink()
{
    m_name = m_link.GetName();
    m_alpha = m_link.m_alpha;
    m_a = m_link.m_a;
    m_d = m_link.m_d;
    m_theta = m_link.m_theta;
    m_thetaOffset = m_link.m_thetaOffset;
    m_uncertainty = m_link.m_jointUncertainty;
}

void DLinkProperties::PutIntoLink()
{
    m_link.SetName(m_name);
    m_link.m_alpha = m_alpha;
    m_link.m_a = m_a;
    m_link.m_d = m_d;
    m_link.m_theta = m_theta;
    m_link.m_thetaOffset = m_thetaOffset;
    m_link.m_jointUncertainty = m_uncertainty;
}

BOOL DLinkProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetWindowText(m_link.GetName());
    PersistentWnd::RestoreWndRect("windows", "DLinkProperties", this, 9);
    return TRUE;
}

void DLinkProperties::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DLinkProperties", this, 9);
    CDialog::OnDestroy();
}

void DLinkProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kName, m_name);
    DDX_Text(dx, kAlpha, m_alpha);
    DDX_Text(dx, kA, m_a);
    DDX_Text(dx, kD, m_d);
    DDX_Text(dx, kTheta, m_theta);
    DDX_Text(dx, kThetaOffset, m_thetaOffset);
    DDX_Text(dx, kUncertainty, m_uncertainty);
}

void DLinkProperties::OnApply()
{
    if (UpdateData(TRUE))
        PutIntoLink();
}

void DLinkProperties::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    PutIntoLink();
    EndDialog(IDOK);
}

void DLinkProperties::OnUndo()
{
    m_link.CopyFrom(m_backup);
    TakeFromLink();
    UpdateData(FALSE);
}

void DLinkProperties::OnDeflection()
{
    m_link.GetDeflection().EditProperties();
}

DRobotProperties::DRobotProperties(Rob& robot, CWnd* parent)
    : CDialog(IDD, parent), m_robot(robot), m_help(ModelHelpButton::Make())
{
    MapCommand(kAddLink, &DRobotProperties::OnAddLink);
    MapCommand(kEdit, &DRobotProperties::OnEdit);
    MapCommand(kDelete, &DRobotProperties::OnDelete);
    MapCommand(kSave, &DRobotProperties::OnSave);
    MapCommand(kLoad, &DRobotProperties::OnLoad);
    MapCommand(kExport, &DRobotProperties::OnExport);
    MapNotify(NM_DBLCLK, kList, [this](NMHDR*, LRESULT*) { OnEdit(); });
}

BOOL DRobotProperties::OnCommand(WPARAM wParam, LPARAM lParam)
{
    try {
        return CDialog::OnCommand(wParam, lParam);
    } catch (const CInvalidArgException& error) {
        AfxMessageBox(error.GetErrorMessage());
        return TRUE;
    }
}

void DRobotProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kList, m_list);
    DDX_Control(dx, kHelp, *m_help);
}

BOOL DRobotProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, BKWLang.Get("Entity"), LVCFMT_LEFT, 80);
    int column = 1;
    for (const char* heading : {"Alpha", "A", "D", "Theta", "Offset"})
        m_list.InsertColumn(column++, BKWLang.Get(heading), LVCFMT_RIGHT, 60);
    m_list.InsertColumn(column, BKWLang.Get("Deflection"), LVCFMT_CENTER, 70);
    FillList();
    return TRUE;
}

void DRobotProperties::FillList()
{
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (int i = 0; i < m_robot.GetEntityCount(); ++i) {
        const KEnt& entity = *m_robot.GetEntity(i);
        const int row = m_list.InsertItem(i, entity.GetName());
        m_list.SetItemData(row, DWORD_PTR(i));
        if (auto* link = DYNAMIC_DOWNCAST(KEntLink, &entity)) {
            const double values[] = {link->m_alpha, link->m_a, link->m_d, link->m_theta, link->m_thetaOffset};
            for (int k = 0; k < 5; ++k) {
                CString text;
                text.Format("%.*f", 3, values[k]);
                m_list.SetItemText(row, k + 1, text);
            }
            m_list.SetItemText(row, 6, link->GetDeflection().m_on ? "ON" : "OFF");
        }
    }
    m_list.SetRedraw(TRUE);
    m_robot.ForwardKinematics();
    RedrawCurrentView();
}

int DRobotProperties::SelectedPosition() const
{
    return m_list.GetSingleSelection();
}

void DRobotProperties::OnAddLink()
{
    if (m_robot.GetEntityCount() < 2)
        return;
    m_robot.InsertEntity(m_robot.GetEntityCount() - 1, new KEntLink);
    FillList();
}

void DRobotProperties::OnEdit()
{
    const int position = SelectedPosition();
    if (position < 0 || position >= m_robot.GetEntityCount())
        return;
    m_robot.GetEntity(position)->EditProperties();
    FillList();
}

void DRobotProperties::OnDelete()
{
    const int position = SelectedPosition();
    if (position < 0 || position >= m_robot.GetEntityCount())
        return;
    if (position == 0) {
        AfxMessageBox(BKWLang.Get("Cannot remove the robot base."));
        return;
    }
    if (position == m_robot.GetEntityCount() - 1) {
        AfxMessageBox(BKWLang.Get("Cannot remove the robot tool."));
        return;
    }
    m_robot.RemoveEntity(position);
    FillList();
}

void DRobotProperties::OnSave()
{
    CFileDialog chooser(FALSE, "VXRobKin", "VX Robot Kinematics.VXRobKin", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        kKinematicsFilter, this);
    const CString title = BKWLang.Get("Kinematic Parameter File");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    BKWSerialize::WriteUsingSerialize(chooser.GetPathName(), &m_robot);
}

void DRobotProperties::OnLoad()
{
    CFileDialog chooser(TRUE, "VXRobKin", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kKinematicsFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    Rob read;
    if (BKWSerialize::ReadUsingSerialize(chooser.GetPathName(), &read) != 1)
        return;
    m_robot.CopyFrom(read);
    FillList();
}

void DRobotProperties::OnExport()
{
    m_robot.ExportSpreadsheet();
}

DRobotToolMeasMethod::DRobotToolMeasMethod(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(kSelectNominals, &DRobotToolMeasMethod::OnSelectNominals);
}

BOOL DRobotToolMeasMethod::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CheckDlgButton(m_method == 1 ? kFrame : kPoints, 1);
    CheckDlgButton(m_method == 1 ? kPoints : kFrame, 0);
    return TRUE;
}

void DRobotToolMeasMethod::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
}

void DRobotToolMeasMethod::OnSelectNominals()
{
    m_method = IsDlgButtonChecked(kFrame) == 1 ? 1 : 0;
    EndDialog(IDOK);
}
