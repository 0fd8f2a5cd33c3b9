/*
 * Works on copies of the options, so Cancel leaves the caller's object as it was. OnInitDialog
 * fills the copies before the base class loads the controls from them, and OnOK writes them back
 * after a successful exchange. The four style flags are reduced to one index, m_nStyle, and
 * expanded again on OK. The options object is held by reference and must outlive the dialog.
 */
#include "relationships/DPtToSurfQueryOpts.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/ProjectionOutputPictures.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
const platform::DialogRegistration queryOptionsDialog([] {
    return platform::DialogTemplate(DPtToSurfQueryOpts::IDD, "Query Point To Surface Options", CRect(0, 0, 260, 200))
        .Group("Indicator Style")
        .Radio(IDC_PSQ_PROBE_TO_OBJECT, "Probe to object")
        .Radio(IDC_PSQ_OBJECT_TO_PROBE, "Object to probe")
        .Radio(IDC_PSQ_OFFSET_TO_TARGET, "Offset surface to target")
        .Radio(IDC_PSQ_TARGET_TO_OFFSET, "Target to offset surface")
        .EndGroup()
        .Group("Probe Offset")
        .Check(IDC_PSQ_IGNORE_EDGES, "Ignore edge projections")
        .Static(-1, "Offset Value")
        .Edit(IDC_PSQ_OFFSET_VALUE)
        .Check(IDC_PSQ_OVERRIDE, "Override Target Value")
        .Check(IDC_PSQ_ADD_THICKNESS, "Add Extra Material Thickness")
        .Edit(IDC_PSQ_THICKNESS)
        .Static(-1, "Tolerance Value (0 for none)")
        .Edit(IDC_PSQ_TOLERANCE)
        .EndGroup()
        .Check(IDC_PSQ_DRAW_ARROW, "Draw Arrow")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The index here is at once the style number, the m_bOutput index and the radio's position in the
// template, so all three orders must change together.
constexpr int kStyleRadios[4] = {IDC_PSQ_PROBE_TO_OBJECT, IDC_PSQ_OBJECT_TO_PROBE, IDC_PSQ_OFFSET_TO_TARGET,
                                 IDC_PSQ_TARGET_TO_OFFSET};
} // namespace

DPtToSurfQueryOpts::DPtToSurfQueryOpts(SurfProjOpts& options, CWnd* parent) : CDialog(IDD, parent), m_options(options)
{
}

BOOL DPtToSurfQueryOpts::OnInitDialog()
{
    m_nStyle = 0;
    // Counting down lets the lowest set output win: with outputs 1 and 3 on, m_nStyle becomes 3
    // and then 1. With none of the four on it stays 0.
    for (int i = 3; i >= 0; --i)
        if (m_options.m_bOutput[i])
            m_nStyle = i;
    m_bIgnoreEdges = m_options.m_bIgnoreEdgeProjections;
    m_dOverrideValue = m_options.m_dOverrideValue;
    m_bOverride = m_options.m_bOverrideTargetValue;
    m_bAddThickness = m_options.m_bAddExtraThickness;
    m_dThickness = m_options.m_dExtraThickness;
    m_dTolerance = m_options.m_dTolerance;
    m_bDrawArrow = m_options.m_bDrawArrow;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The box is hidden but still takes part in the exchange, so the arrow setting passes through
    // OK unchanged.
    GetDlgItem(IDC_PSQ_DRAW_ARROW)->ShowWindow(SW_HIDE);
    UpdateImages();
    return TRUE;
}

void DPtToSurfQueryOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Stores the position of the checked radio, counted from the first one: the third radio gives
    // 2.
    DDX_Radio(dx, IDC_PSQ_PROBE_TO_OBJECT, m_nStyle);
    DDX_Check(dx, IDC_PSQ_IGNORE_EDGES, m_bIgnoreEdges);
    DDX_TextDouble(dx, IDC_PSQ_OFFSET_VALUE, m_dOverrideValue);
    DDX_Check(dx, IDC_PSQ_OVERRIDE, m_bOverride);
    DDX_Check(dx, IDC_PSQ_ADD_THICKNESS, m_bAddThickness);
    DDX_TextDouble(dx, IDC_PSQ_THICKNESS, m_dThickness);
    DDX_TextDouble(dx, IDC_PSQ_TOLERANCE, m_dTolerance);
    DDX_Check(dx, IDC_PSQ_DRAW_ARROW, m_bDrawArrow);
}

BOOL DPtToSurfQueryOpts::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CDialog::OnCommand(wParam, lParam);
    for (int i = 0; i < 4; ++i)
        if (LOWORD(wParam) == UINT(kStyleRadios[i])) {
            // Set here because no exchange runs on a click, and UpdateImages needs the new style
            // straight away.
            m_nStyle = i;
            UpdateImages();
        }
    return handled;
}

void DPtToSurfQueryOpts::OnOK()
{
    // If the exchange fails, the dialog stays open and no option has been changed yet.
    if (!UpdateData(TRUE))
        return;
    // Leaves exactly one of the first four outputs on; style 2 gives 0, 0, 1, 0. The point outputs
    // 4 to 6 are not touched.
    for (int i = 0; i < 4; ++i)
        m_options.m_bOutput[i] = i == m_nStyle;
    m_options.m_bIgnoreEdgeProjections = m_bIgnoreEdges;
    m_options.m_dOverrideValue = m_dOverrideValue;
    m_options.m_bOverrideTargetValue = m_bOverride;
    m_options.m_bAddExtraThickness = m_bAddThickness;
    m_options.m_dExtraThickness = m_dThickness;
    m_options.m_dTolerance = m_dTolerance;
    m_options.m_bDrawArrow = m_bDrawArrow;
    EndDialog(IDOK);
}

void DPtToSurfQueryOpts::UpdateImages()
{
    for (int i = 0; i < 4; ++i)
        ShowProjectionOutputPicture(*static_cast<CButton*>(GetDlgItem(kStyleRadios[i])), i, i == m_nStyle);
}
