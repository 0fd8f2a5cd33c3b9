#include "fitting/DPts2SurfFitOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pts2SurfFitOptionsDialog([] {
    return platform::DialogTemplate(DPts2SurfFitOptions::IDD, "Points to Surface Fit Options", CRect(0, 0, 400, 250))
        .Static(IDC_PSF_COUNT_TEXT, "Total Selected Points:", 0, CRect(7, 7, 180, 15))
        .Group("Point Set Thinning (evenly distributed)", IDC_PSF_THINNING_GROUP, CRect(7, 20, 185, 60))
        .Static(-1, "Number of Points to Fit:")
        .Edit(IDC_PSF_POINT_COUNT)
        .Check(IDC_PSF_THIN_RANDOMLY, "Thin Randomly")
        .EndGroup()
        .Check(IDC_PSF_FIT_SCALE, "Adjust Scale during fit (7 parameter fit)", 0, CRect(7, 65, 185, 75))
        .Group("Output File", -1, CRect(7, 80, 185, 120))
        .Check(IDC_PSF_WRITE_FILE, "Generate (Name X Y Z Error)")
        .Edit(IDC_PSF_OUTPUT_PATH)
        .Button(IDC_PSF_BROWSE, "...")
        .EndGroup()
        .Group("Solve", -1, CRect(7, 125, 185, 165))
        .DefButton(IDOK, "Run Optimization")
        .Button(IDC_PSF_DIRECT_SEARCH, "Run Direct Search Optimization")
        .EndGroup()
        .Button(IDCANCEL, "Cancel", 0, CRect(7, 170, 60, 184))
        .Button(IDC_PSF_ADVANCED, "Advanced >>", 0, CRect(120, 170, 185, 184))
        .Static(-1, "Advanced Toleranced Fitting Options:", 0, CRect(200, 7, 390, 15))
        .Group("Nominal Drive (standard surface fitting)", -1, CRect(200, 20, 390, 60))
        .Check(IDC_PSF_NOMINAL_ON, "Active")
        .Static(-1, "Goal surface value for points:")
        .Edit(IDC_PSF_GOAL)
        .Static(-1, "Weight")
        .Edit(IDC_PSF_NOMINAL_WEIGHT)
        .EndGroup()
        .Group("Low Tolerance", -1, CRect(200, 65, 390, 115))
        .Check(IDC_PSF_LOW_ON, "Active")
        .Static(-1, "Tolerance value:")
        .Edit(IDC_PSF_LOW_TOLERANCE)
        .Static(-1, "Static Penalty")
        .Edit(IDC_PSF_LOW_PENALTY)
        .Static(-1, "Tolerance violation weight")
        .Edit(IDC_PSF_LOW_WEIGHT)
        .EndGroup()
        .Group("High Tolerance", -1, CRect(200, 120, 390, 170))
        .Check(IDC_PSF_HIGH_ON, "Active")
        .Static(-1, "Tolerance value:")
        .Edit(IDC_PSF_HIGH_TOLERANCE)
        .Static(-1, "Static Penalty")
        .Edit(IDC_PSF_HIGH_PENALTY)
        .Static(-1, "Tolerance violation weight")
        .Edit(IDC_PSF_HIGH_WEIGHT)
        .EndGroup()
        .Group("Surface Edge Projection", -1, CRect(200, 175, 390, 200))
        .Static(-1, "Static Penalty")
        .Edit(IDC_PSF_EDGE_PENALTY)
        .EndGroup();
});
} // namespace

DPts2SurfFitOptions::DPts2SurfFitOptions(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPts2SurfFitOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CRect window;
    GetWindowRect(&window);
    m_fullWidth = window.Width();
    m_standardWidth = m_fullWidth;
    if (CWnd* thinning = GetDlgItem(IDC_PSF_THINNING_GROUP)) {
        CRect group;
        thinning->GetWindowRect(&group);
        m_standardWidth = group.right + 10 - window.left;
    }
    m_advanced = 0;
    ApplyLayout();
    return TRUE;
}

void DPts2SurfFitOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_PSF_NOMINAL_ON, m_nominalOn);
    DDX_Text(dx, IDC_PSF_GOAL, m_goal);
    DDX_Text(dx, IDC_PSF_NOMINAL_WEIGHT, m_nominalWeight);
    DDX_Check(dx, IDC_PSF_LOW_ON, m_lowOn);
    DDX_Text(dx, IDC_PSF_LOW_TOLERANCE, m_lowTolerance);
    DDX_Text(dx, IDC_PSF_LOW_PENALTY, m_lowPenalty);
    DDX_Text(dx, IDC_PSF_LOW_WEIGHT, m_lowWeight);
    DDX_Check(dx, IDC_PSF_HIGH_ON, m_highOn);
    DDX_Text(dx, IDC_PSF_HIGH_TOLERANCE, m_highTolerance);
    DDX_Text(dx, IDC_PSF_HIGH_PENALTY, m_highPenalty);
    DDX_Text(dx, IDC_PSF_HIGH_WEIGHT, m_highWeight);
    DDX_Text(dx, IDC_PSF_EDGE_PENALTY, m_edgePenalty);
    DDX_Text(dx, IDC_PSF_POINT_COUNT, m_pointCount);
    DDX_Check(dx, IDC_PSF_THIN_RANDOMLY, m_thinRandomly);
    DDX_Check(dx, IDC_PSF_FIT_SCALE, m_fitScale);
    DDX_Check(dx, IDC_PSF_WRITE_FILE, m_writeFile);
    DDX_Text(dx, IDC_PSF_OUTPUT_PATH, m_outputPath);
    DDX_Text(dx, IDC_PSF_COUNT_TEXT, m_countText);
}

BOOL DPts2SurfFitOptions::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PSF_DIRECT_SEARCH:
        Close(1);
        return TRUE;
    case IDC_PSF_BROWSE:
        ChooseOutputFile();
        return TRUE;
    case IDC_PSF_ADVANCED:
        m_advanced = m_advanced ? 0 : 1;
        ApplyLayout();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void DPts2SurfFitOptions::OnOK()
{
    Close(0);
}

void DPts2SurfFitOptions::Close(int directSearch)
{
    if (!UpdateData(TRUE))
        return;
    m_directSearch = directSearch;
    EndDialog(IDOK);
}

void DPts2SurfFitOptions::ChooseOutputFile()
{
    CFileDialog dialog(FALSE, "txt", "*.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text File (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_PSF_OUTPUT_PATH, dialog.GetPathName());
}

void DPts2SurfFitOptions::ApplyLayout()
{
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, m_advanced ? m_fullWidth : m_standardWidth, window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemText(IDC_PSF_ADVANCED, BKWLang.Get(m_advanced ? "<< Standard" : "Advanced >>"));
}
