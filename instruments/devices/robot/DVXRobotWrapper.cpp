#include "instruments/devices/robot/DVXRobotWrapper.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "instruments/devices/robot/DRobotDialogs.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration robotWrapperDialog([] {
    return platform::DialogTemplate(DVXRobotWrapper::IDD, "Veltrane Robot Calibration", CRect(0, 0, 240, 150))
        .Button(DVXRobotWrapper::kDefineKinematics, "Define Robot Kinematics")
        .Button(DVXRobotWrapper::kToolMethod, "    1) Define Tool Measurement Method")
        .Button(DVXRobotWrapper::kLoadJointSets, "    2) Load Calibration Joint Sets")
        .Button(DVXRobotWrapper::kSelectMeasurements, "    3) Select Corresponding Tool Measurements")
        .Button(DVXRobotWrapper::kRunCalibration, "    4) Run Calibration and Uncertainty Analysis")
        .DefButton(IDCANCEL, "Done");
});
} // namespace

DVXRobotWrapper::DVXRobotWrapper(VXRobotWrapper& wrapper)
    : CDialog(IDD, nullptr), ModelessDialogHelper(&wrapper.GetDialogTracker(), this), m_wrapper(wrapper)
{
    MapCommand(kDefineKinematics, &DVXRobotWrapper::OnDefineKinematics);
    MapCommand(kToolMethod, &DVXRobotWrapper::OnToolMethod);
    MapCommand(kLoadJointSets, &DVXRobotWrapper::OnLoadJointSets);
    MapCommand(kSelectMeasurements, &DVXRobotWrapper::OnSelectMeasurements);
    MapCommand(kRunCalibration, &DVXRobotWrapper::OnRunCalibration);
}

BOOL DVXRobotWrapper::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CTDoc* document = m_wrapper.GetDocument()) {
        document->UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
        document->UpdateView();
    }
    return TRUE;
}

void DVXRobotWrapper::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("Windows", "DVXRobotWrapper", this, 9);
}

void DVXRobotWrapper::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "DVXRobotWrapper", this, 9);
    CDialog::OnDestroy();
}

void DVXRobotWrapper::OnDefineKinematics()
{
    m_wrapper.EditRobot();
}

void DVXRobotWrapper::OnToolMethod()
{
    DRobotToolMeasMethod dialog(this); // opens on "Points on the tool"
    if (dialog.DoModal() != IDOK)
        return;
    m_wrapper.GetCalibration().m_toolMethod = dialog.m_method;
    if (dialog.m_method == VXRobotCalibration::kPointsOnTool)
        m_wrapper.StartToolPointSelection();
}

void DVXRobotWrapper::OnLoadJointSets()
{
    CFileDialog chooser(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        "Joint Sets (*.txt)|*.txt|All files|*.*||", this);
    const CString title = BKWLang.Get("Joint Sets: <name>, <j1>, <j2>, <j3>, <j4>, <j5>, <j6>");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() == IDOK)
        m_wrapper.GetCalibration().LoadJointSets(chooser.GetPathName());
}

void DVXRobotWrapper::OnSelectMeasurements()
{
    m_wrapper.StartMeasurementSelection();
}

void DVXRobotWrapper::OnRunCalibration()
{
    m_wrapper.ShowCalibrationDialog();
}

void DVXRobotWrapper::OnCancel()
{
    DestroyWindow();
}

void DVXRobotWrapper::PostNcDestroy()
{
    CTDoc* document = m_wrapper.GetDocument();
    delete this;
    if (document)
        document->UpdateView();
}
