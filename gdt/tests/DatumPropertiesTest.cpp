// The "Datum" and "Feature Check" properties dialogs: they show the item's settings, work on copies
// and write them only with "Save && Close"; nominal points are picked in the view.
#include "MeasuredPlate.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DCheckProps.h"
#include "gdt/DDatumProps.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

// Gives each test a fresh document with one view, both made current, and helpers that drive the
// dialogs through their controls as a user would. The tests share a pattern: build a MeasuredPlate
// in doc, open the properties, click, compare the item before and after saving. The plate is local
// to the test body, so it is gone before TearDown runs.
class DatumProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new document comes before all else, since the later steps register and use it. A
        // failed ASSERT here makes the test framework skip the test body.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.AddView(&view);
        SetCurrentView(&view);
    }
    void TearDown() override
    {
        // The reverse of SetUp. doc and view are members and die only after TearDown, so the
        // current pointers are cleared and the view is unlinked while both objects still exist.
        SetCurrentView(nullptr);
        doc.RemoveView(&view);
        SetCurrentDoc(nullptr);
    }

    // Runs the item's own properties command and takes the dialog from its tracker. The reference
    // is good only while that dialog is open: after a save or cancel, call Open again instead of
    // reusing it.
    static CWnd& Open(DatumBase& datum)
    {
        datum.ShowProperties();
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // void functions.
        EXPECT_TRUE(datum.GetPropertiesTracker().IsAlreadyPopped(false));
        return *datum.GetPropertiesTracker().GetDlg();
    }
    // The same steps for a feature check, which has its own tracker.
    static CWnd& Open(FeatureCheckBase& check)
    {
        check.ShowProperties();
        EXPECT_TRUE(check.GetPropertiesTracker().IsAlreadyPopped(false));
        return *check.GetPropertiesTracker().GetDlg();
    }
    static int Height(CWnd& dialog)
    {
        CRect at;
        dialog.GetWindowRect(&at);
        return at.Height();
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        UserActions::Control(dialog, id).GetWindowText(text);
        return text;
    }
    static bool Shown(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowEnabled() != FALSE; }
    // Clicks OK and then runs what the click left waiting in the event loop, so that callers see
    // the item and its tracker in their final state. Don't use the dialog after this call.
    static void SaveAndClose(CWnd& dialog)
    {
        UserActions::Click(dialog, IDOK);
        platform::EventLoop::Get().PumpWaiting();
    }
    // Adds a datum "D" on the plate's first bore, with feature and measured points taken from the
    // same bore. Each setting gets a known start value that the dialog must show: method 3 is the
    // "trans axis" radio button, pin nest 1 a ticked box, hole 1 the text "HOLE". Tests read the
    // feature back through the datum.
    DatumBase* AddCylinderDatum(MeasuredPlate& plate)
    {
        auto* datum = new DatumBase;
        datum->SetName("D");
        GDTFeatureCylinder* feature = plate.BoreFeature(0);
        feature->SetEvaluationMethod(3);
        feature->SetPinNestCompensation(1);
        feature->SetHole(1);
        datum->SetFeature(feature);
        datum->GetMeasuredPoints().AddGroup(plate.bores[0]);
        plate.collection->GetDatums().Add(datum);
        return datum;
    }

    // Built in this order and destroyed in reverse, so the view goes before the document it was
    // added to.
    CTDoc doc;
    CTView view;
    platform::ScriptedUiHost host;
};
} // namespace

// Follows one plane datum through two dialogs. The first save stores two picked points and turns
// the flag on, the second turns it off again, which shows that saving writes both states of the
// box.
TEST_F(DatumProperties, APlaneDatumStoresPickedNominalsAndItsFlagOnlyOnSave)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    CWnd& dialog = Open(*datum);
    CRect full;
    dialog.GetWindowRect(&full);

    // A second properties command opens no second dialog.
    datum->ShowProperties();
    EXPECT_EQ(datum->GetPropertiesTracker().GetDlg(), &dialog);

    EXPECT_EQ(Text(dialog, IDC_PROPS_NAME), CString("A"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_MEASURED_COUNT), CString("9"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_VIEW_LABEL), CString("No View Set"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_NOMINAL_COUNT), CString("None"));
    EXPECT_FALSE(Enabled(dialog, IDC_PROPS_VIEW_CLEAR));
    EXPECT_FALSE(Enabled(dialog, IDC_PROPS_VIEW_SWITCH));
    EXPECT_FALSE(Enabled(dialog, IDC_PROPS_THINNING_SETTINGS)) << "the job's thinning is used";
    // Not a cylinder: no cylinder settings.
    for (int id : {IDC_PROPS_CYLINDER_GROUP, IDC_PROPS_METHOD_AUTOMATIC, IDC_PROPS_PIN_NEST})
        EXPECT_FALSE(Shown(dialog, id)) << id;

    // "Select" picks points in the view; Enter hands them to the dialog.
    UserActions::Click(dialog, IDC_PROPS_NOMINAL_SELECT);
    // The picked points live in the document's selection, not in the dialog, so the test fills the
    // selection directly. The mode check first makes sure that "Select" started a pick for a datum
    // and not for a feature check.
    SelectionWrapper& selection = *doc.m_pSelection;
    ASSERT_EQ(selection.mode, SelectionMode::DatumNominalPoints);
    // Two different targets of face C at positions 0 and 1, hence "2 pts" below.
    selection.SetSelectedRefAt(0, TargetRef(plate.FaceGroup('C'), TargetIndex(0)));
    selection.SetSelectedRefAt(1, TargetRef(plate.FaceGroup('C'), TargetIndex(1)));
    view.FinishSelection();
    EXPECT_EQ(Text(dialog, IDC_PROPS_NOMINAL_COUNT), CString("2 pts"));
    EXPECT_EQ(datum->GetNominalPoints().GetPointCount(), 0u) << "nothing is written before saving";

    // The view is set, then cleared again: the datum ends with no view.
    UserActions::Click(dialog, IDC_PROPS_VIEW_SET);
    EXPECT_EQ(Text(dialog, IDC_PROPS_VIEW_LABEL), CString("View is Set for Datum"));
    EXPECT_TRUE(Enabled(dialog, IDC_PROPS_VIEW_CLEAR));
    UserActions::Click(dialog, IDC_PROPS_VIEW_CLEAR);

    // A click toggles the box. The flag starts at 0, so this click makes it 1 on save, and the
    // same click in the second dialog brings it back to 0.
    UserActions::Click(dialog, IDC_PROPS_MEASURED_INDIRECTLY);
    SaveAndClose(dialog);
    EXPECT_FALSE(datum->GetPropertiesTracker().IsAlreadyPopped(false));
    EXPECT_EQ(datum->GetFeature()->GetMeasuredIndirectly(), 1);
    EXPECT_EQ(datum->GetNominalPoints().GetPointCount(), 2u);
    PresetView stored;
    // 0 means that no view is stored: setting and then clearing it in the dialog leaves nothing to
    // save.
    EXPECT_EQ(datum->GetPresetView(stored), 0);
    EXPECT_FALSE(selection.IsActive());

    // Opened again, the box shows the feature's flag; cleared and saved, the feature loses it.
    CWnd& again = Open(*datum);
    EXPECT_EQ(again.IsDlgButtonChecked(IDC_PROPS_MEASURED_INDIRECTLY), UINT(BST_CHECKED));
    UserActions::Click(again, IDC_PROPS_MEASURED_INDIRECTLY);
    SaveAndClose(again);
    EXPECT_EQ(datum->GetFeature()->GetMeasuredIndirectly(), 0);
}

// Changes all three cylinder settings away from the values AddCylinderDatum gave them: method 3 to
// 2, pin nest 1 to 0, hole 1 to 0. A setting that the save left out would keep its old value and
// fail.
TEST_F(DatumProperties, ACylinderDatumTakesMethodPinNestAndKind)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = AddCylinderDatum(plate);
    auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(datum->GetFeature());
    CWnd& dialog = Open(*datum);
    EXPECT_TRUE(Shown(dialog, IDC_PROPS_CYLINDER_GROUP));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_PROPS_METHOD_AUTOMATIC, IDC_PROPS_METHOD_NOMINAL_DIRECTION),
              int(IDC_PROPS_METHOD_TRANS_AXIS));
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PROPS_PIN_NEST), UINT(BST_CHECKED));
    EXPECT_EQ(Text(dialog, IDC_PROPS_CYLINDER_TYPE), CString("HOLE"));

    UserActions::Click(dialog, IDC_PROPS_METHOD_FULL_CYLINDER);
    UserActions::Click(dialog, IDC_PROPS_PIN_NEST);
    UserActions::Click(dialog, IDC_PROPS_SET_PIN);
    EXPECT_EQ(cylinder->IsHole(), 1) << "nothing changes before saving";
    SaveAndClose(dialog);
    EXPECT_EQ(cylinder->GetEvaluationMethod(), 2);
    EXPECT_EQ(cylinder->GetPinNestCompensation(), 0);
    EXPECT_EQ(cylinder->IsHole(), 0);
}

// Makes two changes and leaves a pick running, so cancel has to drop the edits and also stop the
// selection.
TEST_F(DatumProperties, CancelEndsARunningPickAndStoresNothing)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = AddCylinderDatum(plate);
    auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(datum->GetFeature());
    CWnd& dialog = Open(*datum);
    UserActions::Click(dialog, IDC_PROPS_SET_PIN);
    UserActions::Click(dialog, IDC_PROPS_MEASURED_INDIRECTLY);
    UserActions::Click(dialog, IDC_PROPS_NOMINAL_SELECT);
    ASSERT_TRUE(doc.m_pSelection->IsActive());

    UserActions::Click(dialog, IDCANCEL);
    EXPECT_FALSE(doc.m_pSelection->IsActive());
    // Starts as null, so both a false result and a null dialog count as "no dialog waiting for
    // points".
    DDatumProps* pending = nullptr;
    EXPECT_FALSE(doc.m_pSelection->GetDatumDialog(&pending) && pending);
    EXPECT_FALSE(datum->GetPropertiesTracker().IsAlreadyPopped(false));
    EXPECT_EQ(cylinder->IsHole(), 1);
    EXPECT_EQ(cylinder->GetMeasuredIndirectly(), 0);
}

using CheckProperties = DatumProperties;

// CheckProperties is an alias of the fixture above, so these tests get the same document, view and
// helpers but are reported as a suite of their own. This one is the feature check's counterpart of
// the plane datum test, except that the view stays set and must be stored.
TEST_F(CheckProperties, ACheckWithoutCylindersStoresItsViewAndPickedNominalsOnlyOnSave)
{
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "A");
    CWnd& dialog = Open(*check);
    // A double click in the job tree asks for the properties again: no second dialog.
    EXPECT_EQ(check->OnDoubleClick(), 1);
    EXPECT_EQ(check->GetPropertiesTracker().GetDlg(), &dialog) << "one dialog per check";

    EXPECT_EQ(Text(dialog, IDC_PROPS_NAME), CString("Flat"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_MEASURED_COUNT), CString("9"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_VIEW_LABEL), CString("No View Set"));
    EXPECT_EQ(Text(dialog, IDC_PROPS_NOMINAL_COUNT), CString("None"));
    for (int id : {IDC_PROPS_CYLINDER_GROUP, IDC_PROPS_METHOD_AUTOMATIC, IDC_PROPS_PIN_NEST, IDC_PROPS_HOLE_GROUP,
                   IDC_PROPS_HOLE_SHOW_FILTER})
        EXPECT_FALSE(Shown(dialog, id)) << id;

    // Without nominal points the highlight does nothing.
    UserActions::Click(dialog, IDC_PROPS_NOMINAL_HIGHLIGHT);
    UserActions::Click(dialog, IDC_PROPS_NOMINAL_SELECT);
    SelectionWrapper& selection = *doc.m_pSelection;
    // Feature checks have a selection mode of their own, so that the finished pick reaches a check
    // dialog.
    ASSERT_EQ(selection.mode, SelectionMode::FeatureCheckNominalPoints);
    selection.SetSelectedRefAt(0, TargetRef(plate.FaceGroup('A'), TargetIndex(0)));
    selection.SetSelectedRefAt(1, TargetRef(plate.FaceGroup('A'), TargetIndex(1)));
    selection.SetSelectedRefAt(2, TargetRef(plate.FaceGroup('A'), TargetIndex(2)));
    view.FinishSelection();
    EXPECT_EQ(Text(dialog, IDC_PROPS_NOMINAL_COUNT), CString("3 pts"));
    DCheckProps* pending = nullptr;
    EXPECT_FALSE(selection.GetCheckDialog(&pending) && pending) << "the finished pick lets the dialog go";

    // Unchecking the job's thinning is undone by the refresh that "Set" runs.
    UserActions::Click(dialog, IDC_PROPS_GLOBAL_THINNING);
    EXPECT_TRUE(Enabled(dialog, IDC_PROPS_THINNING_SETTINGS));
    UserActions::Click(dialog, IDC_PROPS_VIEW_SET);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PROPS_GLOBAL_THINNING), UINT(BST_CHECKED));
    EXPECT_FALSE(Enabled(dialog, IDC_PROPS_THINNING_SETTINGS));
    EXPECT_EQ(Text(dialog, IDC_PROPS_VIEW_LABEL), CString("View is Set for Check"));
    EXPECT_EQ(check->GetNominalPoints().GetPointCount(), 0u) << "nothing is written before saving";

    SaveAndClose(dialog);
    EXPECT_FALSE(check->GetPropertiesTracker().IsAlreadyPopped(false));
    EXPECT_EQ(check->GetNominalPoints().GetPointCount(), 3u);
    PresetView stored;
    EXPECT_TRUE(check->GetPresetView(stored));
    EXPECT_EQ(check->GetUseJobThinning(), 1);
}

// One dialog edits several cylinders at once. It shows the first one's method, and on save gives
// the method and pin nest setting to all three. Hole or pin is written only if the user chose one:
// the first save leaves the mix alone, the second, after "Set pin", makes all three pins.
TEST_F(CheckProperties, CylinderSettingsGoToEveryCylinderAndAMixedKindIsKept)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = plate.AddPositionCheck("Pos", 0.25, {}, 3);
    std::vector<GDTFeatureCylinder*> cylinders;
    for (unsigned long i = 0; i < check->GetFeatures().GetSize(); ++i)
        cylinders.push_back(dynamic_cast<GDTFeatureCylinder*>(check->GetFeatures().GetAt(i)));
    // Stops here on a wrong count, as the lines below index the first three entries.
    ASSERT_EQ(cylinders.size(), 3u);
    cylinders[0]->SetEvaluationMethod(4);
    cylinders[1]->SetEvaluationMethod(3);
    for (GDTFeatureCylinder* cylinder : cylinders)
        cylinder->SetPinNestCompensation(0);
    // Hole, pin, hole: differing kinds are what make the type text read "MIXED".
    cylinders[0]->SetHole(1);
    cylinders[1]->SetHole(0);
    cylinders[2]->SetHole(1);

    CWnd& dialog = Open(*check);
    EXPECT_TRUE(Shown(dialog, IDC_PROPS_CYLINDER_GROUP));
    EXPECT_FALSE(Shown(dialog, IDC_PROPS_HOLE_GROUP)) << "not a hole position check";
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_PROPS_METHOD_AUTOMATIC, IDC_PROPS_METHOD_NOMINAL_DIRECTION),
              int(IDC_PROPS_METHOD_CENTER_AND_SURFACE))
        << "the first cylinder's method";
    EXPECT_EQ(Text(dialog, IDC_PROPS_CYLINDER_TYPE), CString("MIXED"));
    UserActions::Click(dialog, IDC_PROPS_METHOD_FULL_CYLINDER);
    UserActions::Click(dialog, IDC_PROPS_PIN_NEST);
    SaveAndClose(dialog);
    for (GDTFeatureCylinder* cylinder : cylinders) {
        EXPECT_EQ(cylinder->GetEvaluationMethod(), 2);
        EXPECT_EQ(cylinder->GetPinNestCompensation(), 1);
    }
    // No kind was chosen in this dialog, so the values from before, 1 and 0, must survive the
    // save.
    EXPECT_EQ(cylinders[0]->IsHole(), 1);
    EXPECT_EQ(cylinders[1]->IsHole(), 0);

    CWnd& again = Open(*check);
    UserActions::Click(again, IDC_PROPS_SET_PIN);
    SaveAndClose(again);
    for (GDTFeatureCylinder* cylinder : cylinders)
        EXPECT_EQ(cylinder->IsHole(), 0);
}

// Uses a BKWCheckHole built by hand, with one cylinder, because the group with these four boxes is
// shown only for a hole check that has a cylinder.
TEST_F(CheckProperties, AHoleCheckShowsAndSavesItsFourSettings)
{
    MeasuredPlate plate(doc);
    auto* check = new BKWCheckHole;
    check->SetName("Holes");
    auto* cylinder = new GDTFeatureCylinder;
    cylinder->SetCylinder(Vector(20, 20, 0), Vector(0, 0, 1), 3.0, 10.0);
    check->GetFeatures().Add(cylinder);
    plate.collection->GetFeatureChecks().Add(check);
    // Only these two settings are set here. The other two boxes are expected ticked from the
    // values a new check starts with.
    check->SetShowFilterVolume(1);
    check->SetUseSurfaceForZPosition(0);

    CWnd& dialog = Open(*check);
    EXPECT_TRUE(Shown(dialog, IDC_PROPS_HOLE_GROUP));
    const int boxes[] = {IDC_PROPS_HOLE_SHOW_FILTER, IDC_PROPS_HOLE_SURFACE_NORMAL, IDC_PROPS_HOLE_SURFACE_Z,
                         IDC_PROPS_HOLE_PATTERN_ANGLES};
    // In the order of boxes: only the surface Z box starts clear.
    const bool shown[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog.IsDlgButtonChecked(boxes[i]) == BST_CHECKED, shown[i]) << boxes[i];
    // Each click flips one box, so 1, 1, 0, 1 must be saved as 0, 0, 1, 0. A box wired to the
    // wrong setting is caught for surface Z, the one that goes the other way.
    for (int box : boxes)
        UserActions::Click(dialog, box);
    EXPECT_EQ(check->GetShowFilterVolume(), 1) << "nothing changes before saving";
    SaveAndClose(dialog);
    EXPECT_EQ(check->GetShowFilterVolume(), 0);
    EXPECT_EQ(check->GetUseSurfaceForNormal(), 0);
    EXPECT_EQ(check->GetUseSurfaceForZPosition(), 1);
    EXPECT_EQ(check->GetPatternCenterAngles(), 0);

    // Without a cylinder the settings are neither shown nor touched.
    check->GetFeatures().DeleteAll();
    CWnd& shortened = Open(*check);
    EXPECT_FALSE(Shown(shortened, IDC_PROPS_HOLE_GROUP));
    SaveAndClose(shortened);
    // Still 1 from the save before. Writing out a hidden, clear box would have turned it to 0.
    EXPECT_EQ(check->GetUseSurfaceForZPosition(), 1);
    EXPECT_EQ(check->GetPatternCenterAngles(), 0);
}

// The flatness dialog has no cylinder group and must be shorter than the position dialog, with its
// buttons moved up to match. Two different checks can have their dialogs open at the same time.
TEST_F(CheckProperties, TheShortenedDialogsKeepTheirButtonsInside)
{
    MeasuredPlate plate(doc);
    CWnd& flat = Open(*plate.AddFlatnessCheck("Flat", 0.1, "A"));
    CWnd& position = Open(*plate.AddPositionCheck("Pos", 0.25, {}, 1));
    for (CWnd* dialog : {&flat, &position}) {
        CRect window, button;
        dialog->GetWindowRect(&window);
        UserActions::Control(*dialog, IDOK).GetWindowRect(&button);
        EXPECT_LE(button.bottom, window.bottom);
        // The button must also sit near the lower edge. With a button 20 high and a window ending
        // at 400, its top has to lie below 340.
        EXPECT_GT(button.top, window.bottom - 3 * button.Height());
    }
    EXPECT_LT(Height(flat), Height(position));
    UserActions::Click(flat, IDCANCEL);
    UserActions::Click(position, IDCANCEL);
}

// Two ways for a dialog to go away during a pick: the user cancels it, or its check is removed
// from the database. Both must end the selection and make it forget the dialog.
TEST_F(CheckProperties, CancelOrDeletingTheCheckEndsARunningPickAndStoresNothing)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = plate.AddPositionCheck("Pos", 0.25, {}, 1);
    auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(check->GetFeatures().GetAt(0));
    cylinder->SetHole(1);
    CWnd& dialog = Open(*check);
    UserActions::Click(dialog, IDC_PROPS_SET_PIN);
    UserActions::Click(dialog, IDC_PROPS_VIEW_SET);
    UserActions::Click(dialog, IDC_PROPS_NOMINAL_SELECT);
    ASSERT_TRUE(doc.m_pSelection->IsActive());
    UserActions::Click(dialog, IDCANCEL);
    EXPECT_FALSE(doc.m_pSelection->IsActive());
    DCheckProps* pending = nullptr;
    EXPECT_FALSE(doc.m_pSelection->GetCheckDialog(&pending) && pending);
    EXPECT_EQ(cylinder->IsHole(), 1);
    PresetView stored;
    // The view was set in the dialog, but cancel keeps it from reaching the check.
    EXPECT_FALSE(check->GetPresetView(stored));

    // The check goes while its dialog picks: the selection keeps no pointer to the dialog.
    CWnd& reopened = Open(*check);
    UserActions::Click(reopened, IDC_PROPS_NOMINAL_SELECT);
    // Proves that the selection does hold the dialog at this point. Without it, the checks after
    // the removal could pass although no pick had ever started.
    ASSERT_TRUE(doc.m_pSelection->GetCheckDialog(&pending) && pending);
    // From here on neither check nor reopened may be used.
    doc.GetDatabase().RemoveFeatureCheck(check->GetFeatureCheckRef());
    platform::EventLoop::Get().PumpWaiting();
    // pending still holds the pointer from the call above, so this passes only if the call returns
    // false or resets pending to null.
    EXPECT_FALSE(doc.m_pSelection->GetCheckDialog(&pending) && pending);
    EXPECT_FALSE(doc.m_pSelection->IsActive());
}

// The document has one selection, so only one dialog can be waiting for points. A closing dialog
// may end the pick only if it is the one waiting.
TEST_F(CheckProperties, ASecondDialogsPickIsNotEndedByTheFirstDialog)
{
    MeasuredPlate plate(doc);
    GDTCheckFlatness* first = plate.AddFlatnessCheck("Flat", 0.1, "A");
    GDTCheckFlatness* second = plate.AddFlatnessCheck("Flat2", 0.1, "B");
    CWnd& firstDialog = Open(*first);
    CWnd& secondDialog = Open(*second);
    UserActions::Click(firstDialog, IDC_PROPS_NOMINAL_SELECT);
    UserActions::Click(secondDialog, IDC_PROPS_NOMINAL_SELECT);

    // The second "Select" took the pick over; closing the first leaves it running.
    UserActions::Click(firstDialog, IDCANCEL);
    DCheckProps* pending = nullptr;
    ASSERT_TRUE(doc.m_pSelection->GetCheckDialog(&pending));
    // The selection must name the second dialog, even after the first one was cancelled.
    EXPECT_EQ(pending, second->GetPropertiesTracker().GetDlg());
    EXPECT_TRUE(doc.m_pSelection->IsActive());

    doc.m_pSelection->SetSelectedRefAt(0, TargetRef(plate.FaceGroup('B'), TargetIndex(0)));
    view.FinishSelection();
    SaveAndClose(secondDialog);
    // The one point picked on face B goes to the second check alone, and the cancelled first check
    // stays without nominal points.
    EXPECT_EQ(second->GetNominalPoints().GetPointCount(), 1u);
    EXPECT_EQ(first->GetNominalPoints().GetPointCount(), 0u);
}
