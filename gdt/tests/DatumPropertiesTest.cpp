// The "Datum" properties dialog: it shows the datum's settings, works on copies and writes them
// only with "Save && Close"; nominal points are picked in the view.
#include "MeasuredPlate.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionWrapper.h"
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

class DatumProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.AddView(&view);
        SetCurrentView(&view);
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        doc.RemoveView(&view);
        SetCurrentDoc(nullptr);
    }

    static CWnd& Open(DatumBase& datum)
    {
        datum.ShowProperties();
        EXPECT_TRUE(datum.GetPropertiesTracker().IsAlreadyPopped(false));
        return *datum.GetPropertiesTracker().GetDlg();
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        UserActions::Control(dialog, id).GetWindowText(text);
        return text;
    }
    static bool Shown(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowEnabled() != FALSE; }
    static void SaveAndClose(CWnd& dialog)
    {
        UserActions::Click(dialog, IDOK);
        platform::EventLoop::Get().PumpWaiting();
    }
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

    CTDoc doc;
    CTView view;
    platform::ScriptedUiHost host;
};
} // namespace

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
    SelectionWrapper& selection = *doc.m_pSelection;
    ASSERT_EQ(selection.mode, SelectionMode::DatumNominalPoints);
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

    UserActions::Click(dialog, IDC_PROPS_MEASURED_INDIRECTLY);
    SaveAndClose(dialog);
    EXPECT_FALSE(datum->GetPropertiesTracker().IsAlreadyPopped(false));
    EXPECT_EQ(datum->GetFeature()->GetMeasuredIndirectly(), 1);
    EXPECT_EQ(datum->GetNominalPoints().GetPointCount(), 2u);
    PresetView stored;
    EXPECT_EQ(datum->GetPresetView(stored), 0);
    EXPECT_FALSE(selection.IsActive());
}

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
    DDatumProps* pending = nullptr;
    EXPECT_FALSE(doc.m_pSelection->GetDatumDialog(&pending) && pending);
    EXPECT_FALSE(datum->GetPropertiesTracker().IsAlreadyPopped(false));
    EXPECT_EQ(cylinder->IsHole(), 1);
    EXPECT_EQ(cylinder->GetMeasuredIndirectly(), 0);
}
