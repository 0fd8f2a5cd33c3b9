/*
 * Edits the caller's SurfProjOpts directly, so the object must outlive the dialog. The text and
 * number fields are written during the data exchange, while a click on an output box changes
 * m_bOutput at once in OnCommand, so that UpdateImages can draw the new state. An output's number
 * is its index in kOutputBoxes, in m_bOutput and in the call that shows its picture, so these must
 * keep the same order. Single-choice mode sends each output click through SetChoice.
 */
#include "relationships/DPtToSurfOpts.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/ProjectionOutputPictures.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
const platform::DialogRegistration projectionOptionsDialog([] {
    return platform::DialogTemplate(DPtToSurfOpts::IDD, "Query Point To Surface Options", CRect(0, 0, 300, 260))
        .Group("Make Vector Group")
        .Static(-1, "Offset Surface")
        .Check(IDC_PSO_OFFSET_TO_TARGET, "Offset surface to target")
        .Check(IDC_PSO_TARGET_TO_OFFSET, "Target to offset surface")
        .Static(-1, "Offset Probe")
        .Check(IDC_PSO_PROBE_TO_OBJECT, "Probe to object")
        .Check(IDC_PSO_OBJECT_TO_PROBE, "Object to probe")
        .EndGroup()
        .Group("Make Point Group")
        .Check(IDC_PSO_PROBE_POINTS, "Probe points")
        .Check(IDC_PSO_OFFSET_POINTS, "Offset surface points")
        .Check(IDC_PSO_OBJECT_POINTS, "Object points")
        .EndGroup()
        .Group("General Options")
        .Static(IDC_PSO_PREFIX_LABEL, "Results Prefix: ")
        .Edit(IDC_PSO_PREFIX)
        .Check(IDC_PSO_IGNORE_EDGES, "Ignore Edge Projections")
        .EndGroup()
        .Group("Probe Offsets")
        .Static(IDC_PSO_INFO, "")
        .Radio(IDC_PSO_USE_TARGET, "Use the target's values")
        .Radio(IDC_PSO_OVERRIDE, "Override with")
        .Edit(IDC_PSO_OVERRIDE_VALUE)
        .Check(IDC_PSO_ADD_THICKNESS, "Add Extra Material Thickness")
        .Edit(IDC_PSO_THICKNESS)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Each output's box (m_bOutput order) and the order in which an opening single choice is looked for.
constexpr int kOutputBoxes[7] = {IDC_PSO_PROBE_TO_OBJECT, IDC_PSO_OBJECT_TO_PROBE, IDC_PSO_OFFSET_TO_TARGET,
                                 IDC_PSO_TARGET_TO_OFFSET, IDC_PSO_PROBE_POINTS,    IDC_PSO_OFFSET_POINTS,
                                 IDC_PSO_OBJECT_POINTS};
// Holds output indices, not control ids. The two offset surface vectors come first: if outputs 0
// and 2 are both on when a single choice opens, 2 is met first and kept, and SetChoice clears 0.
constexpr int kChoiceOrder[7] = {2, 3, 0, 1, 4, 5, 6};
} // namespace

DPtToSurfOpts::DPtToSurfOpts(SurfProjOpts& options, bool singleChoice, CWnd* parent)
    : CDialog(IDD, parent), m_options(options), m_bSingleChoice(singleChoice)
{
}

BOOL DPtToSurfOpts::OnInitDialog()
{
    // Must come before CDialog::OnInitDialog, which loads the radios from m_nOverride. Any nonzero
    // flag becomes 1, the position of the second radio.
    m_nOverride = m_options.m_bOverrideTargetValue ? 1 : 0;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_bSingleChoice) {
        for (int id : {IDC_PSO_PREFIX, IDC_PSO_PREFIX_LABEL, IDC_PSO_INFO})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        // The break matters because SetChoice changes the flags being searched. If no output is
        // on, nothing is chosen and the boxes stay clear until the user clicks one.
        for (int output : kChoiceOrder)
            if (m_options.m_bOutput[output]) {
                SetChoice(output);
                break;
            }
    }
    UpdateImages();
    return TRUE;
}

void DPtToSurfOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 7; ++i)
        DDX_Check(dx, kOutputBoxes[i], m_options.m_bOutput[i]);
    DDX_Text(dx, IDC_PSO_PREFIX, m_options.m_strResultsPrefix);
    DDX_Check(dx, IDC_PSO_IGNORE_EDGES, m_options.m_bIgnoreEdgeProjections);
    DDX_Text(dx, IDC_PSO_INFO, m_options.m_strOffsetsNote);
    // The value is a position in the radio group that starts at this control, so the order of the
    // two radios in the template gives 0 and 1 their meaning.
    DDX_Radio(dx, IDC_PSO_USE_TARGET, m_nOverride);
    DDX_TextDouble(dx, IDC_PSO_OVERRIDE_VALUE, m_options.m_dOverrideValue);
    DDX_Check(dx, IDC_PSO_ADD_THICKNESS, m_options.m_bAddExtraThickness);
    DDX_TextDouble(dx, IDC_PSO_THICKNESS, m_options.m_dExtraThickness);
    // Only a save pass may change the option; a load pass just shows it.
    if (dx->m_bSaveAndValidate)
        m_options.m_bOverrideTargetValue = m_nOverride;
}

BOOL DPtToSurfOpts::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CDialog::OnCommand(wParam, lParam);
    for (int i = 0; i < 7; ++i)
        if (LOWORD(wParam) == UINT(kOutputBoxes[i])) {
            // Clicking the box that is already chosen selects it again, so a click cannot leave
            // single-choice mode without an output.
            if (m_bSingleChoice)
                SetChoice(i);
            else
                m_options.m_bOutput[i] = static_cast<CButton*>(GetDlgItem(kOutputBoxes[i]))->GetCheck() == BST_CHECKED;
            UpdateImages();
        }
    return handled;
}

void DPtToSurfOpts::SetChoice(int output)
{
    for (int i = 0; i < 7; ++i) {
        // The option and its box are set together, because UpdateImages reads the option and a
        // later save pass reads the box.
        m_options.m_bOutput[i] = i == output;
        static_cast<CButton*>(GetDlgItem(kOutputBoxes[i]))->SetCheck(i == output ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DPtToSurfOpts::UpdateImages()
{
    for (int i = 0; i < 7; ++i)
        ShowProjectionOutputPicture(*static_cast<CButton*>(GetDlgItem(kOutputBoxes[i])), i, m_options.m_bOutput[i] != 0);
}
