/*
 * Runs the properties dialog of a feature check on copies of its settings. ShowProperties fills a
 * new dialog and creates its window, OnInitDialog loads the view, the thinner and the cylinder and
 * hole settings and hides what does not apply, and OnOK writes the values back. SetPending leaves
 * a pointer to the dialog in the document's selection, and the registered selection body uses that
 * pointer to deliver the picked nominal points.
 */
#include "gdt/DCheckProps.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"

#include <vector>

namespace
{
platform::DialogTemplate CheckPropsTemplate()
{
    platform::DialogTemplate dialog(DCheckProps::IDD, "Feature Check", CRect(0, 0, 145, 506));
    dialog.WithStyle(WS_POPUP | WS_CAPTION);
    DCheckProps::AddSharedControls(dialog, 0, 0)
        .Group("BKW Hole Check Settings", IDC_PROPS_HOLE_GROUP, CRect(7, 380, 138, 474))
        .Check(IDC_PROPS_HOLE_SHOW_FILTER, "Show Filter Volume", 0, CRect(12, 392, 133, 402))
        .Check(IDC_PROPS_HOLE_SURFACE_NORMAL, "Use Surface Meas. for Normal Dir.", 0, CRect(12, 406, 133, 416))
        .Check(IDC_PROPS_HOLE_SURFACE_Z, "Use Surface Meas. for Z-axis Pos.", 0, CRect(12, 420, 133, 430))
        .Check(IDC_PROPS_HOLE_PATTERN_ANGLES,
               "For hole patterns, compute angular errors (theta, phi) relative to center of pattern instead of "
               "nominal hole.",
               0, CRect(12, 434, 133, 470))
        .EndGroup()
        .DefButton(IDOK, "Save && Close", 0, CRect(20, 485, 70, 499))
        .Button(IDCANCEL, "Cancel", 0, CRect(75, 485, 125, 499));
    return dialog;
}
const platform::DialogRegistration checkPropsDialog([] { return CheckPropsTemplate(); });

// The check's cylinder features, in the order of its feature list.
std::vector<GDTFeatureCylinder*> CylindersOf(FeatureCheckBase& check)
{
    // Features of other types are skipped by the cast. The pointers still belong to the check, so
    // the list is good only while its features stay in place.
    std::vector<GDTFeatureCylinder*> cylinders;
    for (unsigned long i = 0; i < check.GetFeatures().GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(check.GetFeatures().GetAt(i)))
            cylinders.push_back(cylinder);
    return cylinders;
}

// The hole check's four settings, in the order of their check boxes.
struct HoleSetting {
    int control;
    int (BKWCheckHole::*get)() const;
    void (BKWCheckHole::*set)(int);
};
// OnInitDialog and OnOK both walk this table, so a setting listed here is loaded and saved without
// further code; its check box must also be in the template and in the list of controls to hide.
const HoleSetting kHoleSettings[] = {
    {int(IDC_PROPS_HOLE_SHOW_FILTER), &BKWCheckHole::GetShowFilterVolume, &BKWCheckHole::SetShowFilterVolume},
    {int(IDC_PROPS_HOLE_SURFACE_NORMAL), &BKWCheckHole::GetUseSurfaceForNormal, &BKWCheckHole::SetUseSurfaceForNormal},
    {int(IDC_PROPS_HOLE_SURFACE_Z), &BKWCheckHole::GetUseSurfaceForZPosition,
     &BKWCheckHole::SetUseSurfaceForZPosition},
    {int(IDC_PROPS_HOLE_PATTERN_ANGLES), &BKWCheckHole::GetPatternCenterAngles, &BKWCheckHole::SetPatternCenterAngles},
};

// Two holes and no pin give "HOLE", one hole and one pin give "MIXED". An empty list would give
// "MIXED" too, but OnInitDialog returns before calling this when there are no cylinders.
const char* KindOf(const std::vector<GDTFeatureCylinder*>& cylinders)
{
    int holes = 0, pins = 0;
    for (const GDTFeatureCylinder* cylinder : cylinders)
        ++(cylinder->IsHole() ? holes : pins);
    if (holes > 0 && pins == 0)
        return "HOLE";
    if (pins > 0 && holes == 0)
        return "PIN";
    return "MIXED";
}

// Enter ends the nominal-point pick of the open check properties dialog.
const bool g_checkNominalPicksRegistered = [] {
    SelectionBodies::Register("DCheckProps::OnNominalPointsForFeatureCheckInspection", [](SelectionBodyCall& call) {
        DCheckProps* dialog = nullptr;
        // The picks are dropped when no dialog is registered as waiting for them.
        if (call.doc.m_pSelection->GetCheckDialog(&dialog) && dialog)
            dialog->OnNominalPointsPicked(DCheckProps::PickedReferences(*call.doc.m_pSelection));
    });
    return true;
}();
} // namespace

DCheckProps::DCheckProps(ModelessDialogTracker* tracker, FeatureCheckBase* check, CWnd* parent)
    : InspectionPropsDialog(IDD, tracker, check, parent)
{
}

int DCheckProps::ItemUsesJobThinning() const
{
    return m_item->GetUseJobThinning();
}

void DCheckProps::SetPending(SelectionWrapper& selection, bool pending)
{
    // The selection gets a bare pointer to this dialog, so it has to be cleared before the dialog
    // goes away.
    selection.SetCheckDialog(pending ? this : nullptr);
}

bool DCheckProps::IsPendingIn(const SelectionWrapper& selection) const
{
    DCheckProps* pending = nullptr;
    // Another check's dialog may be the one waiting, so a registered dialog counts only when it is
    // this one.
    return selection.GetCheckDialog(&pending) && pending == this;
}

BOOL DCheckProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The flag records whether the check has a view of its own; OnOK uses it to choose between
    // storing the view and clearing it.
    m_viewSet = m_item->GetPresetView(*m_view) ? 1 : 0;
    *m_thinner = m_item->GetOwnCloudThinner();
    RefreshViewAndPointLabels();
    const std::vector<GDTFeatureCylinder*> cylinders = CylindersOf(*m_item);
    const std::initializer_list<int> holeCheckControls = {
        int(IDC_PROPS_HOLE_SHOW_FILTER), int(IDC_PROPS_HOLE_SURFACE_NORMAL), int(IDC_PROPS_HOLE_SURFACE_Z),
        int(IDC_PROPS_HOLE_PATTERN_ANGLES), int(IDC_PROPS_HOLE_GROUP)};
    if (cylinders.empty()) {
        ShortenBetween(IDC_PROPS_HOLE_GROUP, IDC_PROPS_NOMINAL_GROUP);
        HideCylinderSettings();
        Hide(holeCheckControls);
        return TRUE;
    }
    // The controls show the first cylinder's settings only, while OnOK passes every cylinder to
    // the store step.
    ShowCylinderSettings(*cylinders.front(), KindOf(cylinders));
    // Only this kind of check has the four hole settings; other checks with cylinders go on to the
    // shortened layout below.
    if (auto* hole = dynamic_cast<BKWCheckHole*>(m_item)) {
        for (const HoleSetting& setting : kHoleSettings)
            CheckDlgButton(setting.control, (hole->*setting.get)() ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }
    ShortenBetween(IDC_PROPS_HOLE_GROUP, IDC_PROPS_CYLINDER_GROUP);
    Hide(holeCheckControls);
    return TRUE;
}

void DCheckProps::OnOK()
{
    // Brings the controls' values into the members before they are copied to the check.
    UpdateData(TRUE);
    if (m_viewSet)
        m_item->SetPresetView(*m_view);
    else
        m_item->ClearPresetView();
    PointBucket& nominals = *m_item->GetNominalPoints().GetBucket(0);
    // The dialog's list began as a copy of these points, so appending without emptying the bucket
    // would double them: 5 points saved unchanged would become 10.
    nominals.DeleteAll();
    m_nominalPoints->AppendTo(nominals);
    m_item->SetUseJobThinning(m_useGlobalThinning);
    m_item->GetOwnCloudThinner() = *m_thinner;
    const std::vector<GDTFeatureCylinder*> cylinders = CylindersOf(*m_item);
    for (GDTFeatureCylinder* cylinder : cylinders)
        StoreCylinderSettings(*cylinder);
    auto* hole = dynamic_cast<BKWCheckHole*>(m_item);
    // Matches the case in which OnInitDialog loaded the check boxes. In the other cases they are
    // hidden and were never set, and reading them would overwrite the stored settings with 0.
    if (hole && !cylinders.empty()) {
        for (const HoleSetting& setting : kHoleSettings)
            (hole->*setting.set)(IsDlgButtonChecked(setting.control) == BST_CHECKED ? 1 : 0);
        if (CTDoc* doc = m_item->GetDocument())
            doc->DeferViewUpdate();
    }
    EndNominalPicking();
    m_item->UpdateQuickReports();
    // Posted, so the close is handled after this method has returned and not in the middle of it.
    PostMessage(WM_CLOSE);
}

void FeatureCheckBase::ShowProperties()
{
    // One properties dialog at a time for each check; a second request ends here.
    if (m_propertiesDialog.IsAlreadyPopped())
        return;
    auto* dialog = new DCheckProps(&m_propertiesDialog, this);
    // These values go in before the window is created, because OnInitDialog runs during creation
    // and refreshes the point labels.
    dialog->m_name = m_name;
    dialog->m_measuredPointCount = int(m_measuredPoints->GetBucket(0)->GetPointCount());
    m_nominalPoints->GetBucket(0)->AppendTo(dialog->GetNominalPoints());
    if (!DlgFontCode::PreModelessWithFont(dialog, DCheckProps::IDD)) {
        // No window exists to carry the dialog after a failed creation, so it is deleted here; on
        // success it outlives this function.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
