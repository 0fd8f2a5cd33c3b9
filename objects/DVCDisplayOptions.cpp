/*
 * Edits a private copy of the display options. "Update" reads the controls into that copy and
 * hands it to the owning property dialog, which applies it to its group while this dialog stays
 * open. The original options are held by reference and serve only to find the owner, so they must
 * outlive the dialog.
 */
#include "objects/DVCDisplayOptions.h"

#include "document/TextExchange.h"
#include "objects/DVCDiag.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration displayOptionsDialog([] {
    return platform::DialogTemplate(DVCDisplayOptions::IDD, "Vector Group Display Options", CRect(0, 0, 200, 210))
        .Check(IDC_VG_INDICATE_VALUES, "Indicate Values")
        .Static(-1, "Vector Magnification")
        .Edit(IDC_VG_MAGNIFICATION)
        .Static(-1, "Vector Width")
        .Edit(IDC_VG_WIDTH)
        .Check(IDC_VG_OUT_OF_TOLERANCE_ONLY, "Show Out of Tolerance Only")
        .Group("Render As")
        .Radio(IDC_VG_RENDER_ARROWS, "Arrows", WS_GROUP)
        .Radio(IDC_VG_RENDER_BLOTCHES, "Blotches")
        .Radio(IDC_VG_RENDER_TUBES, "Tubes")
        .Radio(IDC_VG_RENDER_BLOTCHES_AND_ARROWS, "Blotches + Arrows")
        .Static(-1, "Size:", WS_GROUP) // ends the radio group
        .Edit(IDC_VG_BLOTCH_SIZE)
        .EndGroup()
        .Group("Color Bar Appearance")
        .Check(IDC_VG_SHOW_IN_VIEW, "Show In View")
        .Check(IDC_VG_SHOW_PERCENTAGES, "Show Percentages")
        .Check(IDC_VG_SHOW_FRACTIONS, "Show Fractions")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDC_VG_UPDATE, "Update")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DVCDisplayOptions::DVCDisplayOptions(const VectorContainerDisplayOpt& options)
    : CDialog(IDD), m_values(options), m_options(options)
{
    MapCommand(IDC_VG_UPDATE, &DVCDisplayOptions::OnUpdate);
}

BOOL DVCDisplayOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (!m_options.m_pOwnerDialog)
        GetDlgItem(IDC_VG_UPDATE)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DVCDisplayOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_VG_INDICATE_VALUES, m_values.m_bIndicateValues);
    DDX_TextDouble(dx, IDC_VG_MAGNIFICATION, m_values.m_dMagnification);
    DDX_TextInt(dx, IDC_VG_WIDTH, m_values.m_nVectorWidth);
    // A failed check returns the focus to the control exchanged last, so this must directly follow
    // the width. 1 and 20 pass; 0 and 21 are refused.
    DDV_MinMaxInt(dx, m_values.m_nVectorWidth, 1, 20);
    DDX_Check(dx, IDC_VG_OUT_OF_TOLERANCE_ONLY, m_values.m_bOutOfToleranceOnly);
    // The id is that of the first button, and the value is the position within the group: 0
    // arrows, 1 blotches, 2 tubes, 3 both. Reordering the buttons in the template would change the
    // meaning of stored values.
    DDX_Radio(dx, IDC_VG_RENDER_ARROWS, m_values.m_nRenderStyle);
    DDX_TextDouble(dx, IDC_VG_BLOTCH_SIZE, m_values.m_dBlotchSize);
    DDX_Check(dx, IDC_VG_SHOW_IN_VIEW, m_values.m_bShowColorBar);
    DDX_Check(dx, IDC_VG_SHOW_PERCENTAGES, m_values.m_bShowPercentages);
    DDX_Check(dx, IDC_VG_SHOW_FRACTIONS, m_values.m_bShowFractions);
}

void DVCDisplayOptions::OnUpdate()
{
    // A field that does not read stops the update, so the owner receives a complete set of values
    // or none.
    if (!UpdateData(TRUE) || !m_options.m_pOwnerDialog)
        return;
    // Only a vector group property dialog can take the options; with another kind of owner nothing
    // happens.
    if (auto* owner = dynamic_cast<DVCDiag*>(m_options.m_pOwnerDialog))
        owner->TakeDisplayOptions(m_values);
}
