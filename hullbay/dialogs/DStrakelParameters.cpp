#include "hullbay/dialogs/DStrakelParameters.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <cstdint>
#include <utility>

namespace
{

constexpr UINT kThresholdEdits[8] = {IDC_STRAKEL_QUAD1_X, IDC_STRAKEL_QUAD2_X, IDC_STRAKEL_QUAD3_X,
                                     IDC_STRAKEL_QUAD4_X, IDC_STRAKEL_QUAD1_Y, IDC_STRAKEL_QUAD2_Y,
                                     IDC_STRAKEL_QUAD3_Y, IDC_STRAKEL_QUAD4_Y};
// The picture of each threshold row, in the same order.
constexpr std::pair<UINT, UINT> kThresholdPictures[8] = {
    {IDC_STRAKEL_QUAD1_X_PICTURE, IDI_STRAKEL_QUAD1_X}, {IDC_STRAKEL_QUAD2_X_PICTURE, IDI_STRAKEL_QUAD2_X},
    {IDC_STRAKEL_QUAD3_X_PICTURE, IDI_STRAKEL_QUAD3_X}, {IDC_STRAKEL_QUAD4_X_PICTURE, IDI_STRAKEL_QUAD4_X},
    {IDC_STRAKEL_QUAD1_Y_PICTURE, IDI_STRAKEL_QUAD1_Y}, {IDC_STRAKEL_QUAD2_Y_PICTURE, IDI_STRAKEL_QUAD2_Y},
    {IDC_STRAKEL_QUAD3_Y_PICTURE, IDI_STRAKEL_QUAD3_Y}, {IDC_STRAKEL_QUAD4_Y_PICTURE, IDI_STRAKEL_QUAD4_Y}};

const platform::DialogRegistration parametersDialog([] {
    return platform::DialogTemplate(DStrakelParameters::IDD, "Strakel Analysis Parameters", CRect(0, 0, 420, 330))
        .Group("Perimeter Gap/Weld Bevel Thresholds")
        .Static(-1, "inches")
        .Static(int(IDC_STRAKEL_QUAD1_X_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 1 X")
        .Edit(int(IDC_STRAKEL_QUAD1_X))
        .Static(int(IDC_STRAKEL_QUAD2_X_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 2 X")
        .Edit(int(IDC_STRAKEL_QUAD2_X))
        .Static(int(IDC_STRAKEL_QUAD3_X_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 3 X")
        .Edit(int(IDC_STRAKEL_QUAD3_X))
        .Static(int(IDC_STRAKEL_QUAD4_X_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 4 X")
        .Edit(int(IDC_STRAKEL_QUAD4_X))
        .Static(int(IDC_STRAKEL_QUAD1_Y_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 1 Y")
        .Edit(int(IDC_STRAKEL_QUAD1_Y))
        .Static(int(IDC_STRAKEL_QUAD2_Y_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 2 Y")
        .Edit(int(IDC_STRAKEL_QUAD2_Y))
        .Static(int(IDC_STRAKEL_QUAD3_Y_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 3 Y")
        .Edit(int(IDC_STRAKEL_QUAD3_Y))
        .Static(int(IDC_STRAKEL_QUAD4_Y_PICTURE), "", SS_ICON)
        .Static(-1, "Quad 4 Y")
        .Edit(int(IDC_STRAKEL_QUAD4_Y))
        .EndGroup()
        .Group("Printing")
        .Check(int(IDC_STRAKEL_PRINT_FULL_TEXT), "Print Full Text")
        .EndGroup()
        .Group("Plane Cut Parameters")
        .Static(-1, "inches")
        .Static(-1, "Spatial Increment")
        .Edit(int(IDC_STRAKEL_SPATIAL_INCREMENT))
        .Static(-1, "Filter Height")
        .Edit(int(IDC_STRAKEL_FILTER_HEIGHT))
        .Static(-1, "Search Cube Size")
        .Edit(int(IDC_STRAKEL_SEARCH_CUBE_SIZE))
        .Static(-1, "Spatial Multiplier")
        .Edit(int(IDC_STRAKEL_SPATIAL_MULTIPLIER))
        .Check(int(IDC_STRAKEL_USE_ADAPTIVE_FILTER), "Use Adaptive Filter")
        .Static(-1, "Min. Angle (Degrees)")
        .Edit(int(IDC_STRAKEL_MIN_ANGLE))
        .EndGroup()
        .Group("Backing Bars")
        .Static(-1, "inches")
        .Static(-1, "Vertical Clearance")
        .Edit(int(IDC_STRAKEL_BAR_VERTICAL_CLEARANCE))
        .Static(-1, "From 1/4\" Nominal Thickness")
        .Static(-1, "Lateral Clearance")
        .Edit(int(IDC_STRAKEL_BAR_LATERAL_CLEARANCE))
        .Static(-1, "From 1\" Nominal Width")
        .EndGroup()
        .Group("Weld Bevels")
        .Static(-1, "inches")
        .Static(-1, "Clearance")
        .Edit(int(IDC_STRAKEL_BEVEL_CLEARANCE))
        .EndGroup()
        .Group("Spacer Layers")
        .Static(-1, "Perimeter Gap")
        .Edit(int(IDC_STRAKEL_SPACER_PERIMETER_GAP))
        .Static(-1, "inches")
        .EndGroup()
        .Group("Expansion Gaps")
        .Static(-1, "Number")
        .Static(-1, "Dist. Between")
        .Static(-1, "X")
        .Radio(int(IDC_STRAKEL_X_PATTERN_8), "8")
        .Radio(int(IDC_STRAKEL_X_PATTERN_6), "6")
        .Edit(int(IDC_STRAKEL_X_GAP_DISTANCE))
        .Static(-1, "in.")
        .Static(-1, "Y")
        .Radio(int(IDC_STRAKEL_Y_PATTERN_8), "8")
        .Radio(int(IDC_STRAKEL_Y_PATTERN_6), "6")
        .Edit(int(IDC_STRAKEL_Y_GAP_DISTANCE))
        .Static(-1, "in.")
        .Static(-1, "Minimum 1 inch")
        .EndGroup()
        .Group("Exp. Gap Stagger Start Loc.")
        .Static(-1, "X")
        .Radio(int(IDC_STRAKEL_X_STAGGER_AUTOMATE), "Automate")
        .Radio(int(IDC_STRAKEL_X_STAGGER_SET), "Set")
        .Edit(int(IDC_STRAKEL_X_STAGGER_START))
        .Static(-1, "inches")
        .Static(-1, "Y")
        .Radio(int(IDC_STRAKEL_Y_STAGGER_AUTOMATE), "Automate")
        .Radio(int(IDC_STRAKEL_Y_STAGGER_SET), "Set")
        .Edit(int(IDC_STRAKEL_Y_STAGGER_START))
        .Static(-1, "inches")
        .EndGroup()
        .Group("Calculate Gaps")
        .Check(int(IDC_STRAKEL_CALCULATE_EXPANSION), "Expansion")
        .Check(int(IDC_STRAKEL_CALCULATE_PERIMETER), "Perimeter")
        .EndGroup()
        .Check(int(IDC_STRAKEL_PROMPT_EXTENTS), "Prompt for Layer Extents Overrides")
        .Check(int(IDC_STRAKEL_UPDATE_GRAPHICS), "Update Graphics After Every")
        .Edit(int(IDC_STRAKEL_UPDATE_POINTS))
        .Static(-1, "Points")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

} // namespace

DStrakelParameters::DStrakelParameters(CWnd* parent) : CDialog(IDD, parent)
{
    for (UINT id : {IDC_STRAKEL_X_STAGGER_AUTOMATE, IDC_STRAKEL_X_STAGGER_SET, IDC_STRAKEL_Y_STAGGER_AUTOMATE,
                    IDC_STRAKEL_Y_STAGGER_SET, IDC_STRAKEL_USE_ADAPTIVE_FILTER, IDC_STRAKEL_UPDATE_GRAPHICS})
        MapControl(BN_CLICKED, id, [this] {
            UpdateData(TRUE);
            ApplyEnabling();
        });
    MapControl(BN_CLICKED, IDC_STRAKEL_X_PATTERN_8, [this] { OnPatternRadio(m_nXExpansionGapPattern, 8); });
    MapControl(BN_CLICKED, IDC_STRAKEL_X_PATTERN_6, [this] { OnPatternRadio(m_nXExpansionGapPattern, 6); });
    MapControl(BN_CLICKED, IDC_STRAKEL_Y_PATTERN_8, [this] { OnPatternRadio(m_nYExpansionGapPattern, 8); });
    MapControl(BN_CLICKED, IDC_STRAKEL_Y_PATTERN_6, [this] { OnPatternRadio(m_nYExpansionGapPattern, 6); });
    MapControl(EN_CHANGE, IDC_STRAKEL_X_GAP_DISTANCE, [this] { OnDistanceChanged(m_dXExpansionGapDistance); });
    MapControl(EN_CHANGE, IDC_STRAKEL_Y_GAP_DISTANCE, [this] { OnDistanceChanged(m_dYExpansionGapDistance); });
}

BOOL DStrakelParameters::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE); // the program icon
    BKWLang.Translate(this);
    // An icon's handle is its resource id; the host draws it.
    for (const auto& [control, icon] : kThresholdPictures)
        if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(int(control))))
            picture->SetIcon(reinterpret_cast<void*>(std::uintptr_t(icon)));
    if (m_nXExpansionGapPattern == 8 || m_nXExpansionGapPattern == 6)
        m_nXPatternRadio = m_nXExpansionGapPattern == 8 ? 0 : 1;
    if (m_nYExpansionGapPattern == 8 || m_nYExpansionGapPattern == 6)
        m_nYPatternRadio = m_nYExpansionGapPattern == 8 ? 0 : 1;
    UpdateData(FALSE);
    ApplyEnabling();
    return TRUE;
}

void DStrakelParameters::DoDataExchange(CDataExchange* dx)
{
    struct Exchanging {
        bool& flag;
        bool was;
        ~Exchanging() { flag = was; }
    } exchanging{m_bExchanging, m_bExchanging};
    m_bExchanging = true;
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 8; ++i)
        DDX_TextDouble(dx, int(kThresholdEdits[i]), m_dPerimeterGap[i]);
    DDX_Check(dx, int(IDC_STRAKEL_PRINT_FULL_TEXT), m_nPrintFullText);
    DDX_TextDouble(dx, int(IDC_STRAKEL_SPATIAL_INCREMENT), m_dSpatialIncrement);
    DDX_TextDouble(dx, int(IDC_STRAKEL_FILTER_HEIGHT), m_dFilterHeight);
    DDX_TextDouble(dx, int(IDC_STRAKEL_SEARCH_CUBE_SIZE), m_dSearchCubeSize);
    DDX_TextDouble(dx, int(IDC_STRAKEL_SPATIAL_MULTIPLIER), m_dSpatialMultiplier);
    DDX_Check(dx, int(IDC_STRAKEL_USE_ADAPTIVE_FILTER), m_nUseAdaptiveFilter);
    DDX_TextDouble(dx, int(IDC_STRAKEL_MIN_ANGLE), m_dAdaptiveFilterMinAngle);
    DDX_TextDouble(dx, int(IDC_STRAKEL_BAR_VERTICAL_CLEARANCE), m_dBackingBarVerticalClearance);
    DDX_TextDouble(dx, int(IDC_STRAKEL_BAR_LATERAL_CLEARANCE), m_dBackingBarLateralClearance);
    DDX_TextDouble(dx, int(IDC_STRAKEL_BEVEL_CLEARANCE), m_dWeldBevelClearance);
    DDX_TextDouble(dx, int(IDC_STRAKEL_SPACER_PERIMETER_GAP), m_dSpacerPerimeterGap);
    DDX_Radio(dx, int(IDC_STRAKEL_X_PATTERN_8), m_nXPatternRadio);
    DDX_TextDouble(dx, int(IDC_STRAKEL_X_GAP_DISTANCE), m_dXExpansionGapDistance);
    DDX_Radio(dx, int(IDC_STRAKEL_Y_PATTERN_8), m_nYPatternRadio);
    DDX_TextDouble(dx, int(IDC_STRAKEL_Y_GAP_DISTANCE), m_dYExpansionGapDistance);
    DDX_Radio(dx, int(IDC_STRAKEL_X_STAGGER_AUTOMATE), m_nXStaggerStartSet);
    DDX_TextDouble(dx, int(IDC_STRAKEL_X_STAGGER_START), m_dXStaggerStart);
    DDX_Radio(dx, int(IDC_STRAKEL_Y_STAGGER_AUTOMATE), m_nYStaggerStartSet);
    DDX_TextDouble(dx, int(IDC_STRAKEL_Y_STAGGER_START), m_dYStaggerStart);
    DDX_Check(dx, int(IDC_STRAKEL_CALCULATE_EXPANSION), m_nCalculateExpansionGaps);
    DDX_Check(dx, int(IDC_STRAKEL_CALCULATE_PERIMETER), m_nCalculatePerimeterGaps);
    DDX_Check(dx, int(IDC_STRAKEL_PROMPT_EXTENTS), m_nPromptForExtentsOverrides);
    DDX_Check(dx, int(IDC_STRAKEL_UPDATE_GRAPHICS), m_nUpdateGraphicsDuringFilter);
    DDX_TextInt(dx, int(IDC_STRAKEL_UPDATE_POINTS), m_nGraphicsUpdatePoints);
}

void DStrakelParameters::ApplyEnabling()
{
    GetDlgItem(int(IDC_STRAKEL_X_STAGGER_START))->EnableWindow(m_nXStaggerStartSet == 1);
    GetDlgItem(int(IDC_STRAKEL_Y_STAGGER_START))->EnableWindow(m_nYStaggerStartSet == 1);
    GetDlgItem(int(IDC_STRAKEL_MIN_ANGLE))->EnableWindow(m_nUseAdaptiveFilter != 0);
    GetDlgItem(int(IDC_STRAKEL_UPDATE_POINTS))->EnableWindow(m_nUpdateGraphicsDuringFilter != 0);
}

void DStrakelParameters::OnPatternRadio(int& pattern, int value)
{
    UpdateData(TRUE);
    pattern = value;
}

void DStrakelParameters::OnDistanceChanged(double& distance)
{
    // Showing a value changes the edit's text too; that change is not the operator's.
    if (m_bExchanging)
        return;
    if (!UpdateData(TRUE) || distance >= 1.0)
        return;
    distance = 1.0;
    UpdateData(FALSE);
    AfxMessageBox("Internal expansion gaps are required to have at least 1\" between them.", MB_ICONINFORMATION);
}

void DStrakelParameters::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("Windows", "StrakelParameters", this, 9);
}

void DStrakelParameters::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "StrakelParameters", this, 9);
    CDialog::OnDestroy();
}
