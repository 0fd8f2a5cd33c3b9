/*
 * Carries six numbers between its public members and the edit boxes. It knows nothing of the
 * relationship: the caller fills the members, opens the dialog and takes the numbers back after
 * OK.
 */
#include "relationships/DRelPipeToPipeWeights.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pipeWeightsDialog([] {
    // The labels share IDC_STATIC because no code here addresses them singly; each edit box needs
    // its own id for the exchange.
    return platform::DialogTemplate(DRelPipeToPipeWeights::IDD, "Pipe to Pipe Realtionship Weights",
                                    CRect(0, 0, 220, 150))
        .Static(IDC_STATIC, "Overall Weight")
        .Edit(IDC_PIPE_OVERALL_WEIGHT)
        .Group("Cut Location")
        .Static(IDC_STATIC, "Axis Offset")
        .Edit(IDC_PIPE_AXIS_OFFSET)
        .Static(IDC_STATIC, "Axis Alignment")
        .Edit(IDC_PIPE_AXIS_ALIGNMENT)
        .Static(IDC_STATIC, "Center Pull")
        .Edit(IDC_PIPE_CENTER_PULL)
        .EndGroup()
        .Group("Out of material condition (no metal)")
        .Static(IDC_STATIC, "Weight")
        .Edit(IDC_PIPE_MATERIAL_WEIGHT)
        .Static(IDC_STATIC, "Static Offset")
        .Edit(IDC_PIPE_STATIC_OFFSET)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRelPipeToPipeWeights::DRelPipeToPipeWeights(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRelPipeToPipeWeights::OnInitDialog()
{
    // The base call loads the boxes from the members through DoDataExchange, so values set after
    // this point would not show.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DRelPipeToPipeWeights::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The direction depends on dx: members to boxes on opening, boxes to members on saving. Cancel
    // saves nothing, so the members then keep the caller's values.
    DDX_Text(dx, IDC_PIPE_OVERALL_WEIGHT, m_overallWeight);
    DDX_Text(dx, IDC_PIPE_AXIS_OFFSET, m_axisOffset);
    DDX_Text(dx, IDC_PIPE_AXIS_ALIGNMENT, m_axisAlignment);
    DDX_Text(dx, IDC_PIPE_CENTER_PULL, m_centrePull);
    DDX_Text(dx, IDC_PIPE_MATERIAL_WEIGHT, m_materialWeight);
    DDX_Text(dx, IDC_PIPE_STATIC_OFFSET, m_staticOffset);
}
