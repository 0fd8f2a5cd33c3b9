#include "view/dialogs/DTessOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration tessellationDialog([] {
    return platform::DialogTemplate(DTessOptions::IDD, "Surface Rendering Options", CRect(0, 0, 220, 130))
        .Static(-1, "Max Trimmed Edge Angle*:")
        .Edit(IDC_TESS_EDGE_ANGLE)
        .Static(-1, "Max Facet Chordal Deviation*:")
        .Edit(IDC_TESS_CHORDAL_DEVIATION)
        .Static(-1, "Max Facet Edge Length*:")
        .Edit(IDC_TESS_EDGE_LENGTH)
        .Static(-1, "Max Facet Aspect Ratio*:")
        .Edit(IDC_TESS_ASPECT_RATIO)
        .Static(-1, "(*) 0.0 for None")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DTessOptions::DTessOptions(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DTessOptions::OnInitDialog()
{
    m_values[0] = m_options.m_dEdgeAngle;
    m_values[1] = m_options.m_dChordalDeviation;
    m_values[2] = m_options.m_dMaxEdgeLength;
    m_values[3] = m_options.m_dMaxAspectRatio;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DTessOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TESS_EDGE_ANGLE, m_values[0]);
    DDX_Text(dx, IDC_TESS_CHORDAL_DEVIATION, m_values[1]);
    DDX_Text(dx, IDC_TESS_EDGE_LENGTH, m_values[2]);
    DDX_Text(dx, IDC_TESS_ASPECT_RATIO, m_values[3]);
}

void DTessOptions::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (double value : m_values)
        if (value < 0.0) {
            AfxMessageBox(BKWLang.Get("Invalid Value"), MB_OK);
            return;
        }
    m_options.m_dEdgeAngle = m_values[0];
    m_options.m_dChordalDeviation = m_values[1];
    m_options.m_dMaxEdgeLength = m_values[2];
    m_options.m_dMaxAspectRatio = m_values[3];
    EndDialog(IDOK);
}
