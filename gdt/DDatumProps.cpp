#include "gdt/DDatumProps.h"

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudThinnerProps.h"
#include "view/CTView.h"

namespace
{
constexpr int kFirstMethod = IDC_PROPS_METHOD_AUTOMATIC, kLastMethod = IDC_PROPS_METHOD_NOMINAL_DIRECTION;

const platform::DialogRegistration datumPropsDialog(
    platform::DialogTemplate(DDatumProps::IDD, "Datum", CRect(0, 0, 145, 407))
        .WithStyle(WS_POPUP | WS_CAPTION)
        .Static(-1, "Name:", SS_RIGHT, CRect(7, 7, 40, 15))
        .Static(IDC_PROPS_NAME, "Static", 0, CRect(44, 7, 138, 15))
        .Static(-1, "# Associated Measurements:", SS_RIGHT, CRect(7, 19, 100, 27))
        .Static(IDC_PROPS_MEASURED_COUNT, "Static", 0, CRect(104, 19, 138, 27))
        .Check(IDC_PROPS_MEASURED_INDIRECTLY, "Measured Indirectly", 0, CRect(30, 32, 115, 42))
        .Group("View", -1, CRect(7, 49, 138, 95))
        .Static(IDC_PROPS_VIEW_LABEL, "View Label", SS_CENTER, CRect(12, 60, 133, 68))
        .Button(IDC_PROPS_VIEW_SET, "Set", 0, CRect(12, 74, 45, 88))
        .Button(IDC_PROPS_VIEW_CLEAR, "Clear", 0, CRect(50, 74, 90, 88))
        .Button(IDC_PROPS_VIEW_SWITCH, "Switch To", 0, CRect(95, 74, 133, 88))
        .EndGroup()
        .Group("Cloud Thinning", -1, CRect(7, 99, 138, 137))
        .Check(IDC_PROPS_GLOBAL_THINNING, "Use Global Defaults", 0, CRect(12, 110, 133, 120))
        .Button(IDC_PROPS_THINNING_SETTINGS, "Settings", 0, CRect(12, 120, 60, 133))
        .EndGroup()
        .Group("Nominal Pts", IDC_PROPS_NOMINAL_GROUP, CRect(7, 141, 138, 172))
        .Static(IDC_PROPS_NOMINAL_COUNT, "Static", 0, CRect(12, 154, 55, 164))
        .Button(IDC_PROPS_NOMINAL_SELECT, "Select", 0, CRect(57, 152, 88, 166))
        .Button(IDC_PROPS_NOMINAL_HIGHLIGHT, "Toggle Highlight", 0, CRect(90, 152, 135, 166))
        .EndGroup()
        .Group("Cylinder Evaluation Method", IDC_PROPS_CYLINDER_GROUP, CRect(7, 177, 138, 376))
        .Radio(IDC_PROPS_METHOD_AUTOMATIC, "Choose for me (Automatic)", 0, CRect(12, 189, 133, 199))
        .Radio(IDC_PROPS_METHOD_FULL_CYLINDER, "Full Cylinder Eval\n(Fit meas. to cyl.)", 0, CRect(12, 203, 133, 221))
        .Radio(IDC_PROPS_METHOD_TRANS_AXIS, "Trans-Axis Center Pos. Meas.\n(e.g. SMR resting on hole)", 0,
               CRect(12, 225, 133, 243))
        .Radio(IDC_PROPS_METHOD_CENTER_AND_SURFACE, "Center and Surface Axis Meas.\n(e.g. SMR on hole w/spacer)", 0,
               CRect(12, 247, 133, 265))
        .Radio(IDC_PROPS_METHOD_NOMINAL_DIRECTION,
               "Center && Diam. at Nom. Direction\n(e.g. 3 or more meas. projected\nto nominal plane)", 0,
               CRect(12, 269, 133, 295))
        .Check(IDC_PROPS_PIN_NEST,
               "Enable Pin Nest Detect && Comp\n(used when offset1 > offset2\nand at least 3 Meas.)", 0,
               CRect(12, 301, 133, 327))
        .Static(-1, "Cylinder Type:", 0, CRect(12, 333, 60, 341))
        .Static(IDC_PROPS_CYLINDER_TYPE, "HOLE/PIN/MIXED", 0, CRect(64, 333, 133, 341))
        .Button(IDC_PROPS_SET_HOLE, "Set to HOLE", 0, CRect(12, 349, 68, 363))
        .Button(IDC_PROPS_SET_PIN, "Set to PIN", 0, CRect(72, 349, 133, 363))
        .EndGroup()
        .DefButton(IDOK, "Save && Close", 0, CRect(20, 386, 70, 400))
        .Button(IDCANCEL, "Cancel", 0, CRect(75, 386, 125, 400)));

// The datum's feature when it is a cylinder.
GDTFeatureCylinder* CylinderOf(DatumBase& datum)
{
    return dynamic_cast<GDTFeatureCylinder*>(datum.GetFeature());
}

// Enter ends the nominal-point pick of the open datum properties dialog.
const bool g_datumNominalPicksRegistered = [] {
    SelectionBodies::Register("DDatumProps::OnNominalPointsForDatumInspection", [](SelectionBodyCall& call) {
        SelectionWrapper& selection = *call.doc.m_pSelection;
        DDatumProps* dialog = nullptr;
        if (!selection.GetDatumDialog(&dialog) || !dialog)
            return;
        std::vector<const CollectionRef*> picks;
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            picks.push_back(selection.GetSelectedRef(i));
        dialog->OnNominalPointsPicked(picks);
    });
    return true;
}();
} // namespace

DDatumProps::DDatumProps(ModelessDialogTracker* tracker, DatumBase* datum, CWnd* parent)
    : CDialog(IDD, parent), ModelessDialogHelper(tracker, this), m_datum(datum),
      m_view(std::make_unique<PresetView>()), m_nominalPoints(std::make_unique<PointBucket>()),
      m_thinner(std::make_unique<CloudThinner>())
{
    MapCommand(IDC_PROPS_VIEW_SET, &DDatumProps::OnSetView);
    MapCommand(IDC_PROPS_VIEW_CLEAR, &DDatumProps::OnClearView);
    MapCommand(IDC_PROPS_VIEW_SWITCH, &DDatumProps::OnSwitchToView);
    MapCommand(IDC_PROPS_NOMINAL_SELECT, &DDatumProps::OnSelectNominals);
    MapCommand(IDC_PROPS_NOMINAL_HIGHLIGHT, &DDatumProps::OnToggleHighlight);
    MapCommand(IDC_PROPS_GLOBAL_THINNING, &DDatumProps::OnUseGlobalThinning);
    MapCommand(IDC_PROPS_THINNING_SETTINGS, &DDatumProps::OnThinningSettings);
    MapCommand(IDC_PROPS_SET_HOLE, &DDatumProps::OnSetHole);
    MapCommand(IDC_PROPS_SET_PIN, &DDatumProps::OnSetPin);
}

DDatumProps::~DDatumProps() = default;

void DDatumProps::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_PROPS_NAME), m_name);
    DDX_Text(dx, int(IDC_PROPS_MEASURED_COUNT), m_measuredPointCount);
    DDX_Check(dx, int(IDC_PROPS_MEASURED_INDIRECTLY), m_measuredIndirectly);
    DDX_Check(dx, int(IDC_PROPS_GLOBAL_THINNING), m_useGlobalThinning);
}

BOOL DDatumProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_viewSet = m_datum->GetPresetView(*m_view) ? 1 : 0;
    *m_thinner = m_datum->GetOwnCloudThinner();
    RefreshViewAndPointLabels();
    GDTFeatureCylinder* cylinder = CylinderOf(*m_datum);
    if (!cylinder) {
        ShortenBetween(IDC_PROPS_CYLINDER_GROUP, IDC_PROPS_NOMINAL_GROUP);
        for (int id : {int(IDC_PROPS_CYLINDER_GROUP), int(IDC_PROPS_PIN_NEST)})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        for (int id = kFirstMethod; id <= kLastMethod; ++id)
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        return TRUE;
    }
    const int method = cylinder->GetEvaluationMethod();
    CheckRadioButton(kFirstMethod, kLastMethod, method >= 2 && method <= 5 ? kFirstMethod + method - 1 : kFirstMethod);
    CheckDlgButton(int(IDC_PROPS_PIN_NEST), cylinder->GetPinNestCompensation() ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), BKWLang.Get(cylinder->IsHole() ? "HOLE" : "PIN"));
    return TRUE;
}

void DDatumProps::ShortenBetween(int lowerGroup, int upperGroup)
{
    CRect lower, upper;
    GetDlgItem(lowerGroup)->GetWindowRect(&lower);
    GetDlgItem(upperGroup)->GetWindowRect(&upper);
    const int d = lower.bottom - upper.bottom;
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* button = GetDlgItem(id);
        CRect at;
        button->GetWindowRect(&at);
        ScreenToClient(&at);
        button->MoveWindow(at.left, at.top - d, at.Width(), at.Height());
    }
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - d, SWP_NOMOVE | SWP_NOZORDER);
}

void DDatumProps::RefreshViewAndPointLabels()
{
    SetDlgItemText(int(IDC_PROPS_VIEW_LABEL), BKWLang.Get(m_viewSet ? "View is Set for Datum" : "No View Set"));
    const unsigned long points = m_nominalPoints->GetPointCount();
    CString count;
    if (points > 0)
        count.Format("%d %s", int(points), BKWLang.Get("pts").GetString());
    else
        count = BKWLang.Get("None");
    SetDlgItemText(int(IDC_PROPS_NOMINAL_COUNT), count);
    GetDlgItem(int(IDC_PROPS_VIEW_CLEAR))->EnableWindow(m_viewSet == 1);
    GetDlgItem(int(IDC_PROPS_VIEW_SWITCH))->EnableWindow(m_viewSet == 1);
    UpdateData(TRUE);
    // An unsaved change of the box is undone by every refresh.
    m_useGlobalThinning = m_datum->GetUseJobThinning();
    CheckDlgButton(int(IDC_PROPS_GLOBAL_THINNING), m_useGlobalThinning ? BST_CHECKED : BST_UNCHECKED);
    OnUseGlobalThinning();
}

void DDatumProps::OnSetView()
{
    if (CTView* view = GetCurrentView())
        view->CapturePresetView(*m_view);
    m_view->m_bRestoreZoom = TRUE;
    m_view->m_bHasDisplayMode = TRUE;
    m_viewSet = 1;
    RefreshViewAndPointLabels();
}

void DDatumProps::OnClearView()
{
    m_viewSet = 0;
    RefreshViewAndPointLabels();
}

void DDatumProps::OnSwitchToView()
{
    if (!m_viewSet)
        return;
    if (CTView* view = GetCurrentView())
        view->ApplyPresetView(*m_view, TRUE, TRUE);
}

void DDatumProps::OnSelectNominals()
{
    CTDoc* doc = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return;
    doc->m_pSelection->SetDatumDialog(this);
    view->BeginSelection(SelectionMode::DatumNominalPoints, nullptr, TRUE);
    m_pickingNominals = 1;
}

void DDatumProps::OnNominalPointsPicked(const std::vector<const CollectionRef*>& picks)
{
    m_nominalPoints->DeleteAll();
    CObArray references;
    for (const CollectionRef* pick : picks)
        if (pick)
            references.Add(const_cast<CollectionRef*>(pick));
    m_nominalPoints->AddReferences(references);
    RefreshViewAndPointLabels();
    if (CTDoc* doc = GetCurrentDoc())
        doc->m_pSelection->SetDatumDialog(nullptr);
    m_pickingNominals = 0;
}

void DDatumProps::OnToggleHighlight()
{
    if (m_nominalPoints->GetPointCount() == 0)
        return;
    m_highlightOn = !m_highlightOn;
    m_nominalPoints->SetHighlighted(m_highlightOn != 0);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void DDatumProps::OnUseGlobalThinning()
{
    UpdateData(TRUE);
    GetDlgItem(int(IDC_PROPS_THINNING_SETTINGS))->EnableWindow(m_useGlobalThinning == 0);
}

void DDatumProps::OnThinningSettings()
{
    DCloudThinnerProps settings(*m_thinner, this);
    settings.DoModal();
}

void DDatumProps::OnSetHole()
{
    SetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), BKWLang.Get("HOLE"));
}

void DDatumProps::OnSetPin()
{
    SetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), BKWLang.Get("PIN"));
}

void DDatumProps::EndNominalPicking()
{
    if (!m_pickingNominals)
        return;
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->m_pSelection->SetDatumDialog(nullptr);
        doc->EndSelectionMode();
    }
    m_pickingNominals = 0;
}

void DDatumProps::OnOK()
{
    UpdateData(TRUE);
    if (GDTFeatureBase* feature = m_datum->GetFeature())
        feature->SetMeasuredIndirectly(m_measuredIndirectly);
    if (m_viewSet)
        m_datum->SetPresetView(*m_view);
    else
        m_datum->ClearPresetView();
    m_datum->GetNominalPoints().DeleteAll();
    m_datum->GetNominalPoints().CopyFrom(*m_nominalPoints);
    m_datum->SetUseJobThinning(m_useGlobalThinning);
    m_datum->GetOwnCloudThinner() = *m_thinner;
    if (GDTFeatureCylinder* cylinder = CylinderOf(*m_datum)) {
        const int checked = GetCheckedRadioButton(kFirstMethod, kLastMethod);
        cylinder->SetEvaluationMethod(checked >= kFirstMethod && checked <= kLastMethod ? checked - kFirstMethod + 1 : 1);
        cylinder->SetPinNestCompensation(IsDlgButtonChecked(int(IDC_PROPS_PIN_NEST)) == BST_CHECKED ? 1 : 0);
        CString kind;
        GetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), kind);
        if (kind == BKWLang.Get("HOLE"))
            cylinder->SetHole(1);
        else if (kind == BKWLang.Get("PIN"))
            cylinder->SetHole(0);
    }
    EndNominalPicking();
    PostMessage(WM_CLOSE);
}

void DDatumProps::OnCancel()
{
    EndNominalPicking();
    DestroyWindow();
}

void DDatumProps::PostNcDestroy()
{
    delete this;
}
