#include "view/dialogs/DGraphicsPerformanceOpts.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
const platform::DialogRegistration performanceDialog([] {
    return platform::DialogTemplate(DGraphicsPerformanceOpts::IDD, "Performance Options", CRect(0, 0, 260, 170))
        .Check(IDC_PERFORMANCE_HARDWARE, "Use Hardware Accelerated Rendering if Available")
        .Static(-1, "(requires restarting VX to take effect)")
        .Check(IDC_PERFORMANCE_FPS, "Display Frames-Per-Second (FPS) Monitor")
        .Group("Graphics Device")
        .Static(-1, "Vendor")
        .Static(IDC_PERFORMANCE_VENDOR, "")
        .Static(-1, "Version")
        .Static(IDC_PERFORMANCE_VERSION, "")
        .Static(-1, "Renderer")
        .Static(IDC_PERFORMANCE_RENDERER, "")
        .Static(-1, "HW Accel")
        .Static(IDC_PERFORMANCE_STATE, "")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGraphicsPerformanceOpts::DGraphicsPerformanceOpts(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_PERFORMANCE_HARDWARE, &DGraphicsPerformanceOpts::OnHardwareAcceleration);
}

BOOL DGraphicsPerformanceOpts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (const CTView* view = GetCurrentView()) {
        SetDlgItemText(IDC_PERFORMANCE_VENDOR, view->GetGLVendor());
        SetDlgItemText(IDC_PERFORMANCE_VERSION, view->GetGLVersion());
        SetDlgItemText(IDC_PERFORMANCE_RENDERER, view->GetGLRenderer());
        SetDlgItemText(IDC_PERFORMANCE_STATE, BKWLang.Get(view->IsHardwareAccelerated() ? "Using HW Accelerated Rendering"
                                                                                          : "Using Software Rendering"));
    }
    m_bInitialHardwareAcceleration = m_bHardwareAcceleration;
    return TRUE;
}

void DGraphicsPerformanceOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_PERFORMANCE_HARDWARE, m_bHardwareAcceleration);
    DDX_Check(dx, IDC_PERFORMANCE_FPS, m_bShowFpsMonitor);
}

void DGraphicsPerformanceOpts::OnHardwareAcceleration()
{
    UpdateData(TRUE);
    if (!m_bHardwareAcceleration)
        return;
    const CString question =
        BKWLang.Get("Hardware accelerated rendering can be machine and video card dependant.\n") +
        BKWLang.Get("Enabling it can significantly increase rendering performance, however, it can\n") +
        BKWLang.Get("introduce rendering issues on some machine/video card/driver combinations.\n\n") +
        BKWLang.Get("When using Hardware accelerated rendering you should make sure you have the\n") +
        BKWLang.Get("latest available drivers for your video card installed.\n\n") +
        BKWLang.Get("Are you sure you want to enable hardware accelerated rendering?");
    if (AfxMessageBox(question, MB_YESNO) == IDNO) {
        m_bHardwareAcceleration = 0;
        UpdateData(FALSE);
    }
}

void DGraphicsPerformanceOpts::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_bHardwareAcceleration != m_bInitialHardwareAcceleration) {
        CString message;
        message.Format("%s %s %s.  %s,\n%s.", BKWLang.Get("You have"),
                       BKWLang.Get(m_bHardwareAcceleration ? "enabled" : "disabled"),
                       BKWLang.Get("hardware accelerated rendering"),
                       BKWLang.Get("In order for this change to take effect"),
                       BKWLang.Get("it is necessary to exit and restart VX"));
        AfxMessageBox(message, MB_OK);
    }
    EndDialog(IDOK);
}
