#include "gdt/DGDT.h"

#include "document/selection/SelectionMode.h"
#include "gdt/PictureButtonTips.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

#include <optional>

namespace
{
struct Characteristic {
    UINT button;
    const char* caption;
    UINT icon;
    // None for the characteristics that only answer with a message.
    std::optional<SelectionMode> mode;
};

const Characteristic kCharacteristics[] = {
    {IDC_GDTC_PERPENDICULARITY, "Perpendicularity (Squareness)", IDI_GDT_PERPENDICULARITY, SelectionMode::FirstFeature143},
    {IDC_GDTC_ANGULARITY, "Angularity", IDI_GDT_ANGULARITY, SelectionMode::FirstFeature},
    {IDC_GDTC_PARALLELISM, "Parallelism", IDI_GDT_PARALLELISM, SelectionMode::FirstFeature},
    {IDC_GDTC_FLATNESS, "Flatness", IDI_GDT_FLATNESS, SelectionMode::FitPlane},
    {IDC_GDTC_STRAIGHTNESS, "Straightness", IDI_GDT_STRAIGHTNESS, SelectionMode::FitLine},
    {IDC_GDTC_CIRCULARITY, "Circularity (Roundness)", IDI_GDT_CIRCULARITY, SelectionMode::FitCircle},
    {IDC_GDTC_CYLINDRICITY, "Cylindricity", IDI_GDT_CYLINDRICITY, SelectionMode::FitCylinder},
    {IDC_GDTC_LINE_PROFILE, "Profile of a line", IDI_GDT_LINE_PROFILE, SelectionMode::QueryPointsToCurves},
    {IDC_GDTC_SURFACE_PROFILE, "Profile of a surface", IDI_GDT_SURFACE_PROFILE, SelectionMode::QueryPointsToObjects},
    {IDC_GDTC_POSITION, "Position", IDI_GDT_TRUE_POSITION, SelectionMode::QueryPointToPoint},
    {IDC_GDTC_CONCENTRICITY, "Concentricity", IDI_GDT_CONCENTRICITY, SelectionMode::FitCylinder},
    {IDC_GDTC_SYMMETRY, "Symmetry", IDI_GDT_SYMMETRY, std::nullopt},
    {IDC_GDTC_CIRCULAR_RUNOUT, "Circular Runout", IDI_GDT_CIRCULAR_RUNOUT, std::nullopt},
    {IDC_GDTC_TOTAL_RUNOUT, "Total Runout", IDI_GDT_TOTAL_RUNOUT, std::nullopt},
    {IDC_GDTC_POSITIONS, "Positions", IDI_GDT_POSITIONS, SelectionMode::QueryGroupToGroupMakeVectorGroupWhiskers},
};

platform::DialogTemplate ComparisonTemplate()
{
    platform::DialogTemplate dialog(DGDT::IDD, "Geometric Feature Comparison", CRect(0, 0, 187, 122));
    dialog.WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU).WithFont("MS Sans Serif", 8);
    // Three rows of five.
    for (size_t i = 0; i < std::size(kCharacteristics); ++i) {
        const int x = 7 + 35 * int(i % 5);
        const int y = 7 + 30 * int(i / 5);
        dialog.Button(int(kCharacteristics[i].button), kCharacteristics[i].caption, BS_ICON, CRect(x, y, x + 33, y + 28));
    }
    dialog.Button(IDCANCEL, "Cancel", 0, CRect(68, 101, 118, 115));
    return dialog;
}
const platform::DialogRegistration comparisonDialog([] { return ComparisonTemplate(); });

} // namespace

DGDT::DGDT(CWnd* parent) : CDialog(IDD, parent)
{
    for (const Characteristic& characteristic : kCharacteristics) {
        if (!characteristic.mode) {
            MapCommand(characteristic.button, [this] { OnNotImplemented(); });
            continue;
        }
        MapCommand(characteristic.button, [this, mode = *characteristic.mode] {
            if (CTView* view = GetCurrentView())
                view->BeginSelection(mode, nullptr, FALSE);
            EndDialog(IDOK);
        });
    }
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &DGDT::OnToolTipText);
}

DGDT::~DGDT() = default;

BOOL DGDT::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableToolTips(TRUE);
    for (const Characteristic& characteristic : kCharacteristics) {
        auto button = std::make_unique<PictureButton>();
        if (!button->SubclassDlgItem(characteristic.button, this))
            continue;
        button->SetIcon(PictureButtonIcon(characteristic.icon));
        m_buttons.push_back(std::move(button));
    }
    return TRUE;
}

void DGDT::OnNotImplemented()
{
    AfxMessageBox(BKWLang.Get("Query not currently implemented."), MB_OK);
}

void DGDT::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    FillPictureButtonTip(*this, id, header, result);
}

void DGDT::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "GDTDlg", this, 9);
}

void DGDT::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "GDTDlg", this, 9);
    CDialog::OnDestroy();
}
