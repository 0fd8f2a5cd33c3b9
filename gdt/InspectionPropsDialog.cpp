/*
 * Implements the property dialog that datums and feature checks share, covering the preset view,
 * cloud thinning, nominal points and cylinder evaluation. Edits are held in the dialog's own view,
 * point bucket and thinner and in its controls, and RefreshViewAndPointLabels brings the labels
 * and buttons in line with that state. Picking nominals spans several calls: OnSelectNominals
 * registers the dialog with the document's selection, and OnNominalPointsPicked or
 * EndNominalPicking releases it. The dialog is modeless and deletes itself once its window is
 * destroyed, so a pending pick has to be ended before that.
 */
#include "gdt/InspectionPropsDialog.h"

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudThinnerProps.h"
#include "view/CTView.h"

namespace
{
// The code counts through this range, so the five method ids must be consecutive and in the order
// of the method numbers, 1 for automatic to 5 for nominal direction.
constexpr int kFirstMethod = IDC_PROPS_METHOD_AUTOMATIC, kLastMethod = IDC_PROPS_METHOD_NOMINAL_DIRECTION;

CRect Down(int left, int top, int right, int bottom, int shift)
{
    // Top and bottom move by the same amount, so the height stays: 46 to 92 shifted by 10 becomes
    // 56 to 102.
    return CRect(left, top + shift, right, bottom + shift);
}
} // namespace

template <class Item, class KindFields>
platform::DialogTemplate& InspectionPropsDialog<Item, KindFields>::AddSharedControls(platform::DialogTemplate& dialog,
                                                                                     int viewShift, int cylinderShift)
{
    const int v = viewShift, c = cylinderShift;
    // The two shifts make room for controls that a particular dialog adds; only rectangles made
    // with Down follow them. In the captions a doubled ampersand shows as one, since a single one
    // would mark a shortcut key.
    return dialog.Static(-1, "Name:", SS_RIGHT, CRect(7, 7, 40, 15))
        .Static(IDC_PROPS_NAME, "Static", 0, CRect(44, 7, 138, 15))
        .Static(-1, "# Associated Measurements:", SS_RIGHT, CRect(7, 19, 100, 27))
        .Static(IDC_PROPS_MEASURED_COUNT, "Static", 0, CRect(104, 19, 138, 27))
        .Group("View", -1, Down(7, 46, 138, 92, v))
        .Static(IDC_PROPS_VIEW_LABEL, "View Label", SS_CENTER, Down(12, 57, 133, 65, v))
        .Button(IDC_PROPS_VIEW_SET, "Set", 0, Down(12, 71, 45, 85, v))
        .Button(IDC_PROPS_VIEW_CLEAR, "Clear", 0, Down(50, 71, 90, 85, v))
        .Button(IDC_PROPS_VIEW_SWITCH, "Switch To", 0, Down(95, 71, 133, 85, v))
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
        .Group("Cylinder Evaluation Method", IDC_PROPS_CYLINDER_GROUP, Down(7, 176, 138, 375, c))
        .Radio(IDC_PROPS_METHOD_AUTOMATIC, "Choose for me (Automatic)", 0, Down(12, 188, 133, 198, c))
        .Radio(IDC_PROPS_METHOD_FULL_CYLINDER, "Full Cylinder Eval\n(Fit meas. to cyl.)", 0,
               Down(12, 202, 133, 220, c))
        .Radio(IDC_PROPS_METHOD_TRANS_AXIS, "Trans-Axis Center Pos. Meas.\n(e.g. SMR resting on hole)", 0,
               Down(12, 224, 133, 242, c))
        .Radio(IDC_PROPS_METHOD_CENTER_AND_SURFACE, "Center and Surface Axis Meas.\n(e.g. SMR on hole w/spacer)", 0,
               Down(12, 246, 133, 264, c))
        .Radio(IDC_PROPS_METHOD_NOMINAL_DIRECTION,
               "Center && Diam. at Nom. Direction\n(e.g. 3 or more meas. projected\nto nominal plane)", 0,
               Down(12, 268, 133, 294, c))
        .Check(IDC_PROPS_PIN_NEST,
               "Enable Pin Nest Detect && Comp\n(used when offset1 > offset2\nand at least 3 Meas.)", 0,
               Down(12, 300, 133, 326, c))
        .Static(-1, "Cylinder Type:", 0, CRect(12, 333, 60, 341))
        .Static(IDC_PROPS_CYLINDER_TYPE, "HOLE/PIN/MIXED", 0, CRect(64, 333, 133, 341))
        .Button(IDC_PROPS_SET_HOLE, "Set to HOLE", 0, CRect(12, 349, 68, 363))
        .Button(IDC_PROPS_SET_PIN, "Set to PIN", 0, CRect(72, 349, 133, 363))
        .EndGroup();
}

template <class Item, class KindFields>
InspectionPropsDialog<Item, KindFields>::InspectionPropsDialog(UINT idd, ModelessDialogTracker* tracker, Item* item,
                                                               CWnd* parent)
    : CDialog(idd, parent), ModelessDialogHelper(tracker, this), m_item(item), m_view(std::make_unique<PresetView>()),
      m_nominalPoints(std::make_unique<PointBucket>()), m_thinner(std::make_unique<CloudThinner>())
{
    MapCommand(IDC_PROPS_VIEW_SET, &InspectionPropsDialog::OnSetView);
    MapCommand(IDC_PROPS_VIEW_CLEAR, &InspectionPropsDialog::OnClearView);
    MapCommand(IDC_PROPS_VIEW_SWITCH, &InspectionPropsDialog::OnSwitchToView);
    MapCommand(IDC_PROPS_NOMINAL_SELECT, &InspectionPropsDialog::OnSelectNominals);
    MapCommand(IDC_PROPS_NOMINAL_HIGHLIGHT, &InspectionPropsDialog::OnToggleHighlight);
    MapCommand(IDC_PROPS_GLOBAL_THINNING, &InspectionPropsDialog::OnUseGlobalThinning);
    MapCommand(IDC_PROPS_THINNING_SETTINGS, &InspectionPropsDialog::OnThinningSettings);
    // These two buttons change only the type label; the cylinder itself is not touched until
    // StoreCylinderSettings reads that label.
    MapCommand(IDC_PROPS_SET_HOLE, [this] { SetCylinderKind("HOLE"); });
    MapCommand(IDC_PROPS_SET_PIN, [this] { SetCylinderKind("PIN"); });
}

// Defaulted here, where the headers of the view, point bucket and thinner are included and the
// owned objects can be destroyed as complete types.
template <class Item, class KindFields>
InspectionPropsDialog<Item, KindFields>::~InspectionPropsDialog() = default;

template <class Item, class KindFields>
std::vector<const CollectionRef*>
InspectionPropsDialog<Item, KindFields>::PickedReferences(const SelectionWrapper& selection)
{
    // The vector holds borrowed pointers, so it must not be used after the selection has let go of
    // its references.
    std::vector<const CollectionRef*> picks;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        picks.push_back(selection.GetSelectedRef(i));
    return picks;
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::DoDataExchange(CDataExchange* dx)
{
    // Runs in both directions: UpdateData(TRUE) copies the controls into the members,
    // UpdateData(FALSE) the members into the controls.
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_PROPS_NAME), m_name);
    DDX_Text(dx, int(IDC_PROPS_MEASURED_COUNT), m_measuredPointCount);
    DDX_Check(dx, int(IDC_PROPS_GLOBAL_THINNING), m_useGlobalThinning);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::ShortenBetween(int lowerGroup, int upperGroup)
{
    CRect lower, upper;
    GetDlgItem(lowerGroup)->GetWindowRect(&lower);
    GetDlgItem(upperGroup)->GetWindowRect(&upper);
    // Closes the gap left by a hidden lower group, by the distance between the two bottom edges.
    // With bottoms at 640 and 300, d is 340: a button at 660 moves to 320, and a window 720 high
    // shrinks to 380. Hidden controls keep their rectangles, so this works after hiding as well.
    const int d = lower.bottom - upper.bottom;
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* button = GetDlgItem(id);
        CRect at;
        button->GetWindowRect(&at);
        // GetWindowRect answers in screen coordinates, while MoveWindow expects a child's position
        // relative to its parent's client area.
        ScreenToClient(&at);
        button->MoveWindow(at.left, at.top - d, at.Width(), at.Height());
    }
    CRect window;
    GetWindowRect(&window);
    // Only the height changes; the zeros for the position are ignored because of SWP_NOMOVE.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - d, SWP_NOMOVE | SWP_NOZORDER);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::Hide(std::initializer_list<int> ids)
{
    // Each id must belong to a control that exists in this dialog, since the result of GetDlgItem
    // is used directly.
    for (int id : ids)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::HideCylinderSettings()
{
    Hide({int(IDC_PROPS_CYLINDER_GROUP), int(IDC_PROPS_PIN_NEST)});
    for (int id = kFirstMethod; id <= kLastMethod; ++id)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::ShowCylinderSettings(const GDTFeatureCylinder& cylinder, const char* kind)
{
    const int method = cylinder.GetEvaluationMethod();
    // Methods 2 to 5 select the second to fifth radio button, so method 3 gives kFirstMethod + 2.
    // Any other value, including 1, selects automatic.
    CheckRadioButton(kFirstMethod, kLastMethod, method >= 2 && method <= 5 ? kFirstMethod + method - 1 : kFirstMethod);
    CheckDlgButton(int(IDC_PROPS_PIN_NEST), cylinder.GetPinNestCompensation() ? BST_CHECKED : BST_UNCHECKED);
    SetCylinderKind(kind);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::StoreCylinderSettings(GDTFeatureCylinder& cylinder)
{
    // Automatic is stored when no radio button is checked.
    int method = 1;
    for (int id = kFirstMethod; id <= kLastMethod; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) {
            // The reverse of the mapping in ShowCylinderSettings: the fourth button, kFirstMethod
            // + 3, gives method 4.
            method = id - kFirstMethod + 1;
            break;
        }
    cylinder.SetEvaluationMethod(method);
    cylinder.SetPinNestCompensation(IsDlgButtonChecked(int(IDC_PROPS_PIN_NEST)) == BST_CHECKED ? 1 : 0);
    CString kind;
    GetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), kind);
    // The label's text is the only record of the chosen kind, so it is compared with the same
    // translations that SetCylinderKind writes. Any other text, such as a mixed kind, leaves the
    // cylinder's hole setting unchanged.
    if (kind == BKWLang.Get("HOLE"))
        cylinder.SetHole(1);
    else if (kind == BKWLang.Get("PIN"))
        cylinder.SetHole(0);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::RefreshViewAndPointLabels()
{
    SetDlgItemText(int(IDC_PROPS_VIEW_LABEL), BKWLang.Get(m_viewSet ? ViewSetText() : "No View Set"));
    const unsigned long points = m_nominalPoints->GetPointCount();
    CString count;
    if (points > 0)
        count.Format("%d %s", int(points), BKWLang.Get("pts").GetString());
    else
        count = BKWLang.Get("None");
    SetDlgItemText(int(IDC_PROPS_NOMINAL_COUNT), count);
    // Clearing and switching make sense only while a view is set, so both buttons follow the flag.
    GetDlgItem(int(IDC_PROPS_VIEW_CLEAR))->EnableWindow(m_viewSet == 1);
    GetDlgItem(int(IDC_PROPS_VIEW_SWITCH))->EnableWindow(m_viewSet == 1);
    // Takes the edited controls into the members first; the thinning flag read here is replaced
    // straight afterwards.
    UpdateData(TRUE);
    // An unsaved change of the box is undone by every refresh.
    m_useGlobalThinning = ItemUsesJobThinning();
    // The box must be set before OnUseGlobalThinning, which reads it back into
    // m_useGlobalThinning; otherwise the old state of the box would overwrite the value just taken
    // from the item.
    CheckDlgButton(int(IDC_PROPS_GLOBAL_THINNING), m_useGlobalThinning ? BST_CHECKED : BST_UNCHECKED);
    OnUseGlobalThinning();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnSetView()
{
    if (CTView* view = GetCurrentView())
        view->CapturePresetView(*m_view);
    // Set after the capture, so that switching to the view brings back zoom and display mode
    // whatever the capture stored in these flags.
    m_view->m_bRestoreZoom = TRUE;
    m_view->m_hasDisplayMode = TRUE;
    m_viewSet = 1;
    RefreshViewAndPointLabels();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnClearView()
{
    // Only the flag is dropped. The captured data stays in m_view, but OnSwitchToView ignores it
    // until a view is set again.
    m_viewSet = 0;
    RefreshViewAndPointLabels();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnSwitchToView()
{
    if (!m_viewSet)
        return;
    if (CTView* view = GetCurrentView())
        view->ApplyPresetView(*m_view, TRUE, TRUE);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnSelectNominals()
{
    CTDoc* doc = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return;
    // The dialog is registered as the receiver before selection starts, so that the result can
    // find its way back to it.
    SetPending(*doc->m_pSelection, true);
    view->BeginSelection(NominalPickMode(), nullptr, TRUE);
    // Marks the pick as open; it stays so until the points arrive or EndNominalPicking gives it
    // up.
    m_pickingNominals = 1;
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnNominalPointsPicked(const std::vector<const CollectionRef*>& picks)
{
    // A new pick replaces the earlier points instead of adding to them, so an empty pick leaves
    // the bucket empty.
    m_nominalPoints->DeleteAll();
    CObArray references;
    // The array takes non-const pointers, hence the cast. It does not delete its elements, so the
    // references still belong to whoever supplied them.
    for (const CollectionRef* pick : picks)
        if (pick)
            references.Add(const_cast<CollectionRef*>(pick));
    m_nominalPoints->AddReferences(references);
    RefreshViewAndPointLabels();
    // The registration is withdrawn only if it is still this dialog's, so that another dialog
    // waiting for a pick is not cut off.
    if (CTDoc* doc = GetCurrentDoc(); doc && IsPendingIn(*doc->m_pSelection))
        SetPending(*doc->m_pSelection, false);
    m_pickingNominals = 0;
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnToggleHighlight()
{
    // With no points there is nothing to highlight, and returning here keeps the flag from
    // flipping unseen.
    if (m_nominalPoints->GetPointCount() == 0)
        return;
    m_highlightOn = !m_highlightOn;
    m_nominalPoints->SetHighlighted(m_highlightOn != 0);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnUseGlobalThinning()
{
    // The member may lag behind the box, so it is read first. Own thinning settings can be opened
    // only while the global defaults are off.
    UpdateData(TRUE);
    GetDlgItem(int(IDC_PROPS_THINNING_SETTINGS))->EnableWindow(m_useGlobalThinning == 0);
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnThinningSettings()
{
    // Works on the thinner this dialog owns, not on the one of the job.
    DCloudThinnerProps settings(*m_thinner, this);
    settings.DoModal();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::SetCylinderKind(const char* kind)
{
    SetDlgItemText(int(IDC_PROPS_CYLINDER_TYPE), BKWLang.Get(kind));
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::EndNominalPicking()
{
    // The flag makes repeated calls harmless: OnCancel ends the pick, and the call from
    // PostNcDestroy then returns here.
    if (!m_pickingNominals)
        return;
    // Another dialog of the kind may have taken the pick over.
    if (CTDoc* doc = GetCurrentDoc(); doc && IsPendingIn(*doc->m_pSelection)) {
        SetPending(*doc->m_pSelection, false);
        doc->EndSelectionMode();
    }
    m_pickingNominals = 0;
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::OnCancel()
{
    EndNominalPicking();
    // A modeless dialog is closed by destroying its window, not by EndDialog as in the base class.
    // PostNcDestroy runs within this call and deletes the object, so no member may be touched
    // afterwards.
    DestroyWindow();
}

template <class Item, class KindFields>
void InspectionPropsDialog<Item, KindFields>::PostNcDestroy()
{
    // Closed with its item while picking: the selection must not keep pointing here.
    EndNominalPicking();
    // Requires that the dialog was created with new. This has to stay the last statement, since
    // the members are gone after it.
    delete this;
}

// The member bodies are in this source file, so each item type that uses the dialog needs an
// explicit instantiation here; otherwise linking fails for it.
template class InspectionPropsDialog<FeatureCheckBase, NoKindFields>;
template class InspectionPropsDialog<DatumBase, DatumKindFields>;
