/*
 * Collects the settings of an inspection auto filter run in public members that the caller fills
 * before DoModal and reads after OK. Text fields and the limit check box go through the data
 * exchange, while the radio groups are set by hand on opening and read by hand in OnOK. The mode
 * must be set before opening, since it decides there whether the grouping choice is removed and
 * the window shortened. Ticking the limit box shows or hides the maximum while the dialog is open.
 */
#include "gdt/DInspAutoFilterSettings.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "gdt/InspAutoFilterSettings.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/DCloudThinnerProps.h"

#include <cstdint>

namespace
{
const platform::DialogRegistration autoFilterSettingsDialog([] {
    return platform::DialogTemplate(DInspAutoFilterSettings::IDD, "Inspection Auto Filter - Settings",
                                    CRect(0, 0, 260, 223))
        .WithFont("MS Shell Dlg", 8)
        .Group("Face Offsets", IDC_AUTO_FILTER_FACE_OFFSETS_BOX, CRect(7, 7, 253, 104))
        .Static(-1, "Surface Offset", 0, CRect(14, 18, 125, 26))
        .Edit(IDC_AUTO_FILTER_SURFACE_OFFSET, 0, CRect(14, 28, 70, 40))
        .Static(IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS, "jobunits", 0, CRect(74, 30, 125, 38))
        .Static(IDC_AUTO_FILTER_SURFACE_OFFSET_PICTURE, "", SS_ICON, CRect(14, 44, 46, 68))
        .Static(-1, "Edge Offset", 0, CRect(134, 18, 245, 26))
        .Edit(IDC_AUTO_FILTER_EDGE_OFFSET, 0, CRect(134, 28, 190, 40))
        .Static(IDC_AUTO_FILTER_EDGE_OFFSET_UNITS, "jobunits", 0, CRect(194, 30, 245, 38))
        .Static(IDC_AUTO_FILTER_EDGE_OFFSET_PICTURE, "", SS_ICON, CRect(134, 44, 166, 68))
        .Static(-1, "Surface Offset Direction", 0, CRect(14, 76, 150, 84))
        .Radio(IDC_AUTO_FILTER_BOTH_SIDES, "Both", 0, CRect(14, 88, 80, 98))
        .Radio(IDC_AUTO_FILTER_POSITIVE_ONLY, "Positive only", 0, CRect(84, 88, 160, 98))
        .Radio(IDC_AUTO_FILTER_NEGATIVE_ONLY, "Negative only", 0, CRect(164, 88, 250, 98))
        .EndGroup()
        .Group("Output Limits", IDC_AUTO_FILTER_LIMITS_BOX, CRect(7, 109, 253, 149))
        .Check(IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, "Enforce Max Pts per Face in Output", 0, CRect(14, 121, 240, 131))
        .Static(IDC_AUTO_FILTER_MAX_POINTS_LABEL, "Max Pts per Face", 0, CRect(14, 135, 90, 143))
        .Edit(IDC_AUTO_FILTER_MAX_POINTS, 0, CRect(94, 133, 150, 145))
        .EndGroup()
        .Group("Output Grouping", IDC_AUTO_FILTER_GROUPING_BOX, CRect(7, 154, 253, 194))
        .Radio(IDC_AUTO_FILTER_SEPARATE_GROUPS, "Create separate groupings for each face", 0, CRect(14, 166, 250, 176))
        .Radio(IDC_AUTO_FILTER_SINGLE_GROUP, "Combine into a single grouping for all faces", 0,
               CRect(14, 179, 250, 189))
        .EndGroup()
        .Button(IDC_AUTO_FILTER_THINNING, "Cloud Thinning Options...", 0, CRect(7, 201, 120, 215))
        .DefButton(IDOK, "OK", 0, CRect(140, 201, 190, 215))
        .Button(IDCANCEL, "Cancel", 0, CRect(200, 201, 250, 215));
});

// Position in this array plus one is the value of m_offsetDirection: 1 for both sides, 2 for
// positive, 3 for negative. Opening and OnOK both rely on that order.
constexpr int kDirectionButtons[] = {IDC_AUTO_FILTER_BOTH_SIDES, IDC_AUTO_FILTER_POSITIVE_ONLY,
                                     IDC_AUTO_FILTER_NEGATIVE_ONLY};

// A control that is not in the dialog is passed over without an error.
void Show(CWnd& dialog, int id, bool show)
{
    if (CWnd* control = dialog.GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// An icon control shows the icon resource; the host draws it.
void ShowIcon(CWnd& dialog, int id, UINT icon)
{
    // The resource number itself travels in the pointer argument; it is not an address and must
    // not be dereferenced.
    if (auto* picture = dynamic_cast<CStatic*>(dialog.GetDlgItem(id)))
        picture->SetIcon(reinterpret_cast<void*>(static_cast<std::uintptr_t>(icon)));
}

// The control's rectangle in the dialog's client coordinates.
CRect ControlRect(const CWnd& dialog, int id)
{
    CRect rect;
    if (CWnd* control = dialog.GetDlgItem(id))
        control->GetWindowRect(&rect);
    return rect;
}
} // namespace

DInspAutoFilterSettings::DInspAutoFilterSettings(CWnd* parent) : CDialog(IDD, parent)
{
    // Gives the thinning usable values at construction, so a caller that has stored settings
    // assigns them to m_thinning afterwards.
    m_thinning.SetDefaults();
    MapCommand(IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, &DInspAutoFilterSettings::OnEnforceMaxPoints);
    MapCommand(IDC_AUTO_FILTER_THINNING, &DInspAutoFilterSettings::OnCloudThinningOptions);
}

BOOL DInspAutoFilterSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ShowIcon(*this, IDC_AUTO_FILTER_SURFACE_OFFSET_PICTURE, IDI_AUTO_FILTER_SURFACE_OFFSET);
    ShowIcon(*this, IDC_AUTO_FILTER_EDGE_OFFSET_PICTURE, IDI_AUTO_FILTER_EDGE_OFFSET);
    if (const CTDoc* document = GetCurrentDoc()) {
        // Unit numbers of 5 and above take the name at index 4, which keeps the lookup from
        // running past that entry; a value of 7, for example, shows the same unit as 4. With no
        // current document the template's text stays.
        const CString unit = BKWLang.Get(CTDoc::m_strUnitNames[document->m_nUnits < 5 ? document->m_nUnits : 4]);
        SetDlgItemText(IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS, unit);
        SetDlgItemText(IDC_AUTO_FILTER_EDGE_OFFSET_UNITS, unit);
    }
    // Any grouping value other than separatePerFace selects the combined button.
    CheckRadioButton(IDC_AUTO_FILTER_SEPARATE_GROUPS, IDC_AUTO_FILTER_SINGLE_GROUP,
                     m_grouping == InspAutoFilter::Settings::separatePerFace ? IDC_AUTO_FILTER_SEPARATE_GROUPS
                                                                             : IDC_AUTO_FILTER_SINGLE_GROUP);
    // A direction outside 1 to 3 is not used as an index. No button is then ticked here, and OnOK
    // keeps the value unless the user picks one.
    if (m_offsetDirection >= 1 && m_offsetDirection <= 3)
        CheckRadioButton(IDC_AUTO_FILTER_BOTH_SIDES, IDC_AUTO_FILTER_NEGATIVE_ONLY,
                         kDirectionButtons[m_offsetDirection - 1]);
    if (m_mode == InspAutoFilter::Settings::featureInspection)
        DropGroupingChoice();
    // The base call has already loaded the members into the controls, so this sets the first
    // visibility of the maximum from m_enforceMaxPoints.
    UpdateMaxPointsControls();
    return TRUE;
}

void DInspAutoFilterSettings::DropGroupingChoice()
{
    for (int id : {IDC_AUTO_FILTER_GROUPING_BOX, IDC_AUTO_FILTER_SEPARATE_GROUPS, IDC_AUTO_FILTER_SINGLE_GROUP})
        Show(*this, id, false);
    // Hidden controls keep their rectangles, so measuring after hiding still works. The room
    // gained is the distance between the two box bottoms: in template units 194 - 149 = 45, which
    // moves the buttons from 201 to 156 and cuts the height from 223 to 178. Taking it from the
    // real controls keeps it right for any font scaling.
    const int rise =
        ControlRect(*this, IDC_AUTO_FILTER_GROUPING_BOX).bottom - ControlRect(*this, IDC_AUTO_FILTER_LIMITS_BOX).bottom;
    for (int id : {int(IDC_AUTO_FILTER_THINNING), IDOK, IDCANCEL}) {
        if (CWnd* button = GetDlgItem(id)) {
            const CRect rect = ControlRect(*this, id);
            button->MoveWindow(rect.left, rect.top - rise, rect.Width(), rect.Height());
        }
    }
    CRect window;
    GetWindowRect(&window);
    // The top left corner stays put and the height shrinks by the same amount the buttons rose, so
    // the margin below them is unchanged.
    MoveWindow(window.left, window.top, window.Width(), window.Height() - rise);
}

void DInspAutoFilterSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_AUTO_FILTER_SURFACE_OFFSET, m_surfaceOffset);
    DDX_TextDouble(dx, IDC_AUTO_FILTER_EDGE_OFFSET, m_edgeOffset);
    DDX_Check(dx, IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, m_enforceMaxPoints);
    DDX_TextUInt(dx, IDC_AUTO_FILTER_MAX_POINTS, m_maxPointsPerFace);
}

// Works from m_enforceMaxPoints and not from the check box, so callers must bring the member up to
// date first. The flag turns a nested call, made while the controls are being shown or hidden,
// into a no-op.
void DInspAutoFilterSettings::UpdateMaxPointsControls()
{
    if (m_updatingMaxPoints)
        return;
    m_updatingMaxPoints = true;
    Show(*this, IDC_AUTO_FILTER_MAX_POINTS_LABEL, m_enforceMaxPoints != 0);
    Show(*this, IDC_AUTO_FILTER_MAX_POINTS, m_enforceMaxPoints != 0);
    m_updatingMaxPoints = false;
}

void DInspAutoFilterSettings::OnEnforceMaxPoints()
{
    UpdateData(TRUE);
    // The check box itself decides, even when another field could not be read.
    m_enforceMaxPoints = IsDlgButtonChecked(IDC_AUTO_FILTER_ENFORCE_MAX_POINTS) ? 1 : 0;
    UpdateMaxPointsControls();
}

// Hands over the dialog's own m_thinning. The result of DoModal is not looked at, so nothing here
// depends on how that dialog was closed.
void DInspAutoFilterSettings::OnCloudThinningOptions()
{
    DCloudThinnerProps thinning(m_thinning, this);
    thinning.DoModal();
}

void DInspAutoFilterSettings::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // In feature inspection these buttons are hidden but keep the tick set on opening, so the
    // grouping the caller passed in comes back.
    m_grouping = IsDlgButtonChecked(IDC_AUTO_FILTER_SEPARATE_GROUPS) ? InspAutoFilter::Settings::separatePerFace
                                                                     : InspAutoFilter::Settings::combined;
    // The first ticked button decides: "Negative only" is index 2 and gives 3. With none ticked
    // the old direction remains.
    for (int i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(kDirectionButtons[i])) {
            m_offsetDirection = i + 1;
            break;
        }
    }
    // Drops a number left in the hidden field: 500 typed before the box was cleared comes back as
    // 0.
    if (!m_enforceMaxPoints)
        m_maxPointsPerFace = 0;
    EndDialog(IDOK);
}
