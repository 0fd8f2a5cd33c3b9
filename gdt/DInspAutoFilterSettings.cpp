#include "gdt/DInspAutoFilterSettings.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "gdt/InspAutoFilterSettings.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/DCloudThinnerProps.h"

namespace
{
const platform::DialogRegistration autoFilterSettingsDialog(
    platform::DialogTemplate(DInspAutoFilterSettings::IDD, "Inspection Auto Filter - Settings", CRect(0, 0, 260, 214))
        .WithFont("MS Shell Dlg", 8)
        .Group("Face Offsets", IDC_AUTO_FILTER_FACE_OFFSETS_BOX, CRect(7, 7, 253, 95))
        .Static(-1, "Surface Offset", 0, CRect(14, 20, 80, 28))
        .Edit(IDC_AUTO_FILTER_SURFACE_OFFSET, 0, CRect(84, 18, 150, 30))
        .Static(IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS, "jobunits", 0, CRect(154, 20, 220, 28))
        .Static(-1, "Edge Offset", 0, CRect(14, 36, 80, 44))
        .Edit(IDC_AUTO_FILTER_EDGE_OFFSET, 0, CRect(84, 34, 150, 46))
        .Static(IDC_AUTO_FILTER_EDGE_OFFSET_UNITS, "jobunits", 0, CRect(154, 36, 220, 44))
        .Static(-1, "Surface Offset Direction", 0, CRect(14, 54, 150, 62))
        .Radio(IDC_AUTO_FILTER_BOTH_SIDES, "Both", 0, CRect(14, 66, 80, 76))
        .Radio(IDC_AUTO_FILTER_POSITIVE_ONLY, "Positive only", 0, CRect(84, 66, 160, 76))
        .Radio(IDC_AUTO_FILTER_NEGATIVE_ONLY, "Negative only", 0, CRect(164, 66, 250, 76))
        .EndGroup()
        .Group("Output Limits", IDC_AUTO_FILTER_LIMITS_BOX, CRect(7, 100, 253, 140))
        .Check(IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, "Enforce Max Pts per Face in Output", 0, CRect(14, 112, 240, 122))
        .Static(IDC_AUTO_FILTER_MAX_POINTS_LABEL, "Max Pts per Face", 0, CRect(14, 126, 90, 134))
        .Edit(IDC_AUTO_FILTER_MAX_POINTS, 0, CRect(94, 124, 150, 136))
        .EndGroup()
        .Group("Output Grouping", IDC_AUTO_FILTER_GROUPING_BOX, CRect(7, 145, 253, 185))
        .Radio(IDC_AUTO_FILTER_SEPARATE_GROUPS, "Create separate groupings for each face", 0, CRect(14, 157, 250, 167))
        .Radio(IDC_AUTO_FILTER_SINGLE_GROUP, "Combine into a single grouping for all faces", 0,
               CRect(14, 170, 250, 180))
        .EndGroup()
        .Button(IDC_AUTO_FILTER_THINNING, "Cloud Thinning Options...", 0, CRect(7, 192, 120, 206))
        .DefButton(IDOK, "OK", 0, CRect(140, 192, 190, 206))
        .Button(IDCANCEL, "Cancel", 0, CRect(200, 192, 250, 206)));

constexpr int kDirectionButtons[] = {IDC_AUTO_FILTER_BOTH_SIDES, IDC_AUTO_FILTER_POSITIVE_ONLY,
                                     IDC_AUTO_FILTER_NEGATIVE_ONLY};

void Show(CWnd& dialog, int id, bool show)
{
    if (CWnd* control = dialog.GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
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
    m_thinning.SetDefaults();
    MapCommand(IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, &DInspAutoFilterSettings::OnEnforceMaxPoints);
    MapCommand(IDC_AUTO_FILTER_THINNING, &DInspAutoFilterSettings::OnCloudThinningOptions);
}

BOOL DInspAutoFilterSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (const CTDoc* document = GetCurrentDoc()) {
        const CString unit = BKWLang.Get(CTDoc::m_strUnitNames[document->m_nUnits < 5 ? document->m_nUnits : 4]);
        SetDlgItemText(IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS, unit);
        SetDlgItemText(IDC_AUTO_FILTER_EDGE_OFFSET_UNITS, unit);
    }
    CheckRadioButton(IDC_AUTO_FILTER_SEPARATE_GROUPS, IDC_AUTO_FILTER_SINGLE_GROUP,
                     m_grouping == InspAutoFilter::Settings::separatePerFace ? IDC_AUTO_FILTER_SEPARATE_GROUPS
                                                                             : IDC_AUTO_FILTER_SINGLE_GROUP);
    if (m_offsetDirection >= 1 && m_offsetDirection <= 3)
        CheckRadioButton(IDC_AUTO_FILTER_BOTH_SIDES, IDC_AUTO_FILTER_NEGATIVE_ONLY,
                         kDirectionButtons[m_offsetDirection - 1]);
    if (m_mode == InspAutoFilter::Settings::featureInspection)
        DropGroupingChoice();
    UpdateMaxPointsControls();
    return TRUE;
}

void DInspAutoFilterSettings::DropGroupingChoice()
{
    for (int id : {IDC_AUTO_FILTER_GROUPING_BOX, IDC_AUTO_FILTER_SEPARATE_GROUPS, IDC_AUTO_FILTER_SINGLE_GROUP})
        Show(*this, id, false);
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
    MoveWindow(window.left, window.top, window.Width(), window.Height() - rise);
}

void DInspAutoFilterSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_AUTO_FILTER_SURFACE_OFFSET, m_surfaceOffset);
    DDX_TextDouble(dx, IDC_AUTO_FILTER_EDGE_OFFSET, m_edgeOffset);
    DDX_Check(dx, IDC_AUTO_FILTER_ENFORCE_MAX_POINTS, m_enforceMaxPoints);
    DDX_Text(dx, IDC_AUTO_FILTER_MAX_POINTS, m_maxPointsPerFace);
}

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

void DInspAutoFilterSettings::OnCloudThinningOptions()
{
    DCloudThinnerProps thinning(m_thinning, this);
    thinning.DoModal();
}

void DInspAutoFilterSettings::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_grouping = IsDlgButtonChecked(IDC_AUTO_FILTER_SEPARATE_GROUPS) ? InspAutoFilter::Settings::separatePerFace
                                                                     : InspAutoFilter::Settings::combined;
    for (int i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(kDirectionButtons[i])) {
            m_offsetDirection = i + 1;
            break;
        }
    }
    if (!m_enforceMaxPoints)
        m_maxPointsPerFace = 0;
    EndDialog(IDOK);
}
