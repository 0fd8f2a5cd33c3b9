// The CAD face pickers of the GD&T editors' rows: the row's button starts the face selection,
// double clicks pick and highlight faces, Enter hands them to the datum or check, and a cancelled
// or closed pick leaves no picker behind. The object picker of a check's "VX Objects" row works
// the same way with the objects of mode 360.
#include "SampleModels.h"
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "controls/properties/CExtGridCellStringCustomPrompt.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBlobSelectionHandler.h"
#include "gdt/GDTFeatureSelectionHandler.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/DEditGDTDatum.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceForms.h"
#include "objects/CadFace.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "res/resource.h"
#include "testsupport/app/PropertyRows.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{
class FacePickers : public testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        std::unique_ptr<IwBrep> sheet = sample::FaceGrid(1, 2);
        sheet->SetFaceId(0, 11);
        sheet->SetFaceId(1, 12);
        auto* surface = new TrimmedSurf;
        surface->SetBrep(sheet.release());
        job.collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        job.view.ZoomToFit();
        job.view.Render();
    }
    void TearDown() override
    {
        Editors().CloseAllEditors();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    GDTEditorMgr& Editors() { return *job.document.m_pGDTEditorMgr; }
    GDTEditorDialog& OnlyEditor() { return dynamic_cast<GDTEditorDialog&>(*Editors().GetTrackers()[0]->GetDlg()); }
    // The operator presses the browse button of the editor's row.
    void PressRow(GDTEditorDialog& editor, const char* row)
    {
        CBKWPropertyValue* value = FindPropertyRow(*editor.GetGrid().PropertyStoreGet(), row);
        ASSERT_NE(value, nullptr) << row;
        auto* cell = dynamic_cast<CExtGridCellStringCustomPrompt*>(value->ValueActiveGet());
        ASSERT_NE(cell, nullptr) << row;
        cell->OnButtonPressed(*editor.GetGrid().GetActiveGrid());
    }
    CString RowText(GDTEditorDialog& editor, const char* row)
    {
        CBKWPropertyValue* value = FindPropertyRow(*editor.GetGrid().PropertyStoreGet(), row);
        return value ? value->ValueActiveGet()->TextGet() : CString("<no row>");
    }
    void PickFaces(std::initializer_list<Vector> at)
    {
        for (const Vector& point : at)
            job.view.OnLButtonDblClk(0, job.Screen(point));
    }
    static void Pump() { platform::EventLoop::Get().PumpWaiting(); }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
};

const Vector kFirstFace(5, 5, 0);
const Vector kSecondFace(15, 5, 0.05);
} // namespace

TEST_F(FacePickers, TheChecksFacesComeFromThePickAndTheEditorShowsThem)
{
    auto* check = new GDTCheckPerpendicularity;
    check->GetZone().SetKind(1);
    Editors().OpenCheckEditor(1, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    PressRow(editor, "CAD Faces");
    SelectionWrapper& selection = job.Selection();
    EXPECT_EQ(selection.mode, SelectionMode::SelectFacesInTheDesiredFeature);
    EXPECT_TRUE(check->IsPickingFeatures());

    // Each face picked is shown highlighted; a face picked twice counts once.
    PickFaces({kFirstFace, kSecondFace, kFirstFace + Vector(1, 1, 0)});
    ASSERT_EQ(selection.facePicks.size(), 3u);
    EXPECT_EQ(Editors().GetHighlightFaces().size(), 3u);
    job.view.OnLButtonDblClk(0, CPoint(1, 1)); // beside the sheet: nothing
    EXPECT_EQ(selection.facePicks.size(), 3u);

    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_FALSE(check->IsPickingFeatures());
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
    EXPECT_TRUE(Editors().GetHighlightFaces().empty());
    EXPECT_EQ(check->GetFaceIdentifier(), "11,12");
    ASSERT_EQ(check->GetFacePickPoints().GetSize(), 3);
    EXPECT_NEAR(check->GetFacePickPoints()[1].Distance(kSecondFace), 0.0, 0.5);
    // Planar faces call for no cylindrical zone.
    EXPECT_EQ(check->GetZone().GetKind(), 0);
    // The editor shows the faces again.
    EXPECT_EQ(RowText(editor, "CAD Faces"), "2 Faces Selected");
}

// The editor rebuilds its grid while the faces are being picked (a turn of the annotation): the
// row that asked is gone, and the picks go into the check and show in the new row.
TEST_F(FacePickers, APickOutlivesTheGridRowThatAskedForIt)
{
    auto* check = new GDTCheckFlatness;
    Editors().OpenCheckEditor(1, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    PressRow(editor, "CAD Faces");
    ASSERT_TRUE(platform::UserActions::Click(editor, IDC_GDT_EDITOR_ROTATE_CW));
    Pump();
    EXPECT_EQ(check->GetTextRotation(), 90.0);
    EXPECT_TRUE(check->IsPickingFeatures());

    PickFaces({kFirstFace, kSecondFace});
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(check->GetFaceIdentifier(), "11,12");
    EXPECT_EQ(RowText(editor, "CAD Faces"), "2 Faces Selected");
}

TEST_F(FacePickers, TheDatumsFeatureFacesComeFromThePick)
{
    Editors().OpenDatumEditor(std::make_unique<DatumBase>(), nullptr, nullptr, 0);
    auto& editor = dynamic_cast<DEditGDTDatum&>(OnlyEditor());
    PressRow(editor, "CAD Feature");
    EXPECT_TRUE(editor.GetDatum()->IsPickingFeature());
    PickFaces({kSecondFace});
    job.view.FinishSelection();
    Pump();
    DatumBase& datum = *editor.GetDatum();
    EXPECT_FALSE(datum.IsPickingFeature());
    EXPECT_EQ(datum.m_cadFaceIdentifier, "12");
    EXPECT_EQ(datum.m_cadPickPoints.GetSize(), 1);
    EXPECT_EQ(RowText(editor, "CAD Feature"), "1 Face Selected");
}

TEST_F(FacePickers, ACancelledOrClosedPickLeavesNoPicker)
{
    auto* check = new GDTCheckFlatness;
    Editors().OpenCheckEditor(1, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    PressRow(editor, "CAD Faces");
    PickFaces({kFirstFace});
    job.view.CancelSelection();
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
    EXPECT_TRUE(check->GetFaceIdentifier().IsEmpty());

    // Enter in the face mode without a picker: the mode ends and nothing else happens.
    job.view.BeginSelection(SelectionMode::SelectFacesInTheDesiredFeature, nullptr, FALSE);
    PickFaces({kFirstFace});
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_TRUE(check->GetFaceIdentifier().IsEmpty());

    // Closing the editor during a pick ends the pick, and its check takes nothing.
    PressRow(editor, "CAD Faces");
    editor.SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
    EXPECT_TRUE(Editors().GetTrackers().empty());
}

namespace
{
// A picker of the faces of two features, as the annotation tool bar registers one.
struct TwoFeaturePicker : GDTFeatureSelectionHandler {
    void OnSelectionDone() override {}
    void OnSelectionCancelled() override {}
    void OnCheckFacesPicked() override
    {
        ++completions;
        facesAtCompletion = m_faces.faces.size();
    }
    int completions = 0;
    size_t facesAtCompletion = 0;
};
} // namespace

// Enter that moves an object mode to its next step leaves the faces the GD&T editor highlights.
TEST_F(FacePickers, EnterToTheNextStepOfAnObjectModeKeepsTheHighlightedFaces)
{
    CollectionBlobs& objects = job.collection->GetBlobs();
    auto* surface = dynamic_cast<TrimmedSurf*>(objects.GetAt(objects.GetSize() - 1));
    ASSERT_NE(surface, nullptr);
    job.view.BeginSelection(SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint, nullptr, TRUE);
    Editors().AddHighlightFace(CadFace{surface, 0});
    job.view.OnLButtonDblClk(0, job.Screen(kFirstFace));
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().step, 1);
    EXPECT_EQ(Editors().GetHighlightFaces().size(), 1u);
    job.view.CancelSelection();
}

TEST_F(FacePickers, TwoFeaturePicksGoStepByStepToThePendingPicker)
{
    SelectionWrapper& selection = job.Selection();
    job.view.BeginSelection(SelectionMode::SelectFacesForFeature1Of2, nullptr, FALSE);
    job.view.FinishSelection();
    EXPECT_EQ(selection.mode, SelectionMode::None) << "without a picker the mode is over";

    TwoFeaturePicker picker;
    picker.Register(job.document);
    job.view.BeginSelection(SelectionMode::SelectFacesForFeature1Of2, nullptr, FALSE);
    PickFaces({kFirstFace});
    EXPECT_EQ(Editors().GetHighlightFaces().size(), 1u);
    job.view.FinishSelection();
    EXPECT_EQ(selection.step, 1);
    EXPECT_TRUE(Editors().GetHighlightFaces().empty());
    EXPECT_EQ(picker.m_faces.faces.size(), 1u);
    EXPECT_EQ(picker.completions, 0);

    PickFaces({kFirstFace, kSecondFace});
    job.view.FinishSelection();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(picker.completions, 1);
    EXPECT_EQ(picker.facesAtCompletion, 2u);
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
}

namespace
{
// A picker that notes whether the job still names it while it is told of the picks.
struct NotingPicker : GDTFeatureSelectionHandler {
    void OnSelectionCancelled() override {}
    void OnSelectionDone() override
    {
        ++completions;
        pendingWhenTold = IsPending();
    }
    int completions = 0;
    bool pendingWhenTold = false;
};

// An object picker that notes whether the job still names it when told, and registers again.
struct ReregisteringObjectPicker : FeatureCheckBlobSelectionHandler {
    explicit ReregisteringObjectPicker(CTDoc& job) : document(job) {}
    void OnObjectsPicked() override
    {
        ++completions;
        pendingWhenTold = IsPending();
        Register(document);
    }
    CTDoc& document;
    int completions = 0;
    bool pendingWhenTold = false;
};
} // namespace

// The object picker is told while still pending and forgotten afterwards, even when it registered again
// during the call.
TEST_F(FacePickers, TheObjectPickerIsToldThenForgottenAndLosesARegistrationMadeMeanwhile)
{
    ReregisteringObjectPicker picker(job.document);
    picker.Register(job.document);
    job.view.BeginSelection(SelectionMode::SelectDesiredObjects, nullptr, FALSE);
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(picker.completions, 1);
    EXPECT_TRUE(picker.pendingWhenTold);
    EXPECT_FALSE(picker.IsPending());
    EXPECT_EQ(job.document.m_pObjectPickHandler, nullptr);
}

TEST_F(FacePickers, ThePickerIsToldAndThenForgotten)
{
    NotingPicker picker;
    picker.Register(job.document);
    job.view.BeginSelection(SelectionMode::SelectFacesInTheDesiredFeature, nullptr, FALSE);
    PickFaces({kFirstFace});
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(picker.completions, 1);
    EXPECT_TRUE(picker.pendingWhenTold);
    EXPECT_FALSE(picker.IsPending());
    // A second Enter finds no picker.
    job.view.BeginSelection(SelectionMode::SelectFacesInTheDesiredFeature, nullptr, FALSE);
    job.view.FinishSelection();
    EXPECT_EQ(picker.completions, 1);
}

TEST_F(FacePickers, TheObjectsOfAPointsToObjectsCheckComeFromThePick)
{
    auto* group = new Container;
    group->SetName("G");
    job.collection->GetBlobs().Add(group);
    auto* check = new BKWCheckPointsToObjects;
    check->GetObjects().Add(new BlobRef(group->GetRef()));
    Editors().OpenCheckEditor(2, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    SelectionWrapper& selection = job.Selection();

    // Enter in the object mode without a picker: the mode is over and the check keeps its objects.
    job.view.BeginSelection(SelectionMode::SelectDesiredObjects, nullptr, FALSE);
    selection.SetSelectedRefAt(0, job.collection->GetBlobs().GetAt(0)->GetRef());
    job.view.FinishSelection();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(check->GetObjects().GetSize(), 1u);
    selection.Clear();

    // The surface and the point group are picked, with a reference that is no object.
    PressRow(editor, "VX Objects");
    EXPECT_EQ(selection.mode, SelectionMode::SelectDesiredObjects);
    EXPECT_NE(job.document.m_pObjectPickHandler, nullptr);
    selection.SetSelectedRefAt(0, job.collection->GetBlobs().GetAt(0)->GetRef());
    selection.SetSelectedRefAt(1, job.collection->GetRef());
    selection.SetSelectedRefAt(2, group->GetRef());
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_pObjectPickHandler, nullptr);
    ASSERT_EQ(check->GetObjects().GetSize(), 2u);
    EXPECT_EQ(check->GetObjects()[0], job.collection->GetBlobs().GetAt(0)->GetRef());
    EXPECT_EQ(check->GetObjects()[1], group->GetRef());
    EXPECT_EQ(RowText(editor, "VX Objects"), "2 Objects Selected");
    Editors().RefreshCheckEditors(check);
    EXPECT_EQ(RowText(OnlyEditor(), "VX Objects"), "2 Objects Selected");

    // Picking nothing leaves no objects and an empty summary.
    selection.Clear();
    PressRow(editor, "VX Objects");
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(check->GetObjects().GetSize(), 0u);
    EXPECT_EQ(RowText(editor, "VX Objects"), "");

    // Closing the editor during a pick ends the pick, and its picker goes with its check.
    PressRow(editor, "VX Objects");
    EXPECT_TRUE(check->IsPickingObjects());
    editor.SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_pObjectPickHandler, nullptr);
}

TEST_F(FacePickers, CylindricalFacesCallForACylindricalZoneOfAnOrientationCheck)
{
    std::unique_ptr<IwBrep> solid = sample::Cylinder();
    for (int f = 0; f < solid->GetFaceCount(); ++f)
        solid->SetFaceId(f, DWORD(30 + f));
    const IwBrep& model = *solid;
    auto* cylinder = new TrimmedSurf;
    cylinder->SetBrep(solid.release());
    job.collection->GetBlobs().Add(cylinder);
    cylinder->UpdateGeometry();
    int side = -1, cap = -1;
    for (int f = 0; f < model.GetFaceCount(); ++f) {
        IwCylinderForm form;
        (IwFaceForms::GetCylinder(model, f, form) ? side : cap) = f;
    }
    ASSERT_GE(side, 0);
    ASSERT_GE(cap, 0);

    auto* check = new GDTCheckPerpendicularity;
    Editors().OpenCheckEditor(1, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    const struct {
        std::vector<int> faces;
        int zone;
    } cases[] = {{{side}, 1}, {{side, cap}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        check->GetZone().SetKind(c.zone == 1 ? 0 : 1);
        PressRow(editor, "CAD Faces");
        EXPECT_EQ(job.Selection().recordFaceValues, 0) << "a perpendicularity pick measures nothing";
        for (int f : c.faces)
            job.Selection().facePicks.push_back(CadFace{cylinder, f});
        job.view.FinishSelection();
        Pump();
        EXPECT_EQ(check->GetZone().GetKind(), c.zone) << c.faces.size();
        EXPECT_EQ(check->GetFeatures().GetSize(), 0u) << "the check's own features stay";
    }
    EXPECT_TRUE(check->GetFaceIdentifier().IsEmpty());
    EXPECT_EQ(RowText(editor, "CAD Faces"), "");
}

TEST_F(FacePickers, AThicknessPickKeepsTheFirstMeasuredValue)
{
    auto* check = new BKWCheckThickness;
    Editors().OpenCheckEditor(2, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    GDTEditorDialog& editor = OnlyEditor();
    PressRow(editor, "CAD Faces");
    EXPECT_NE(job.Selection().recordFaceValues, 0);
    PickFaces({kFirstFace, kSecondFace});
    job.Selection().faceValues.RemoveAll();
    job.Selection().faceValues.Add(2.5);
    job.Selection().faceValues.Add(4.0);
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(check->GetNominalThickness(), 2.5);
    EXPECT_EQ(check->GetFaceIdentifier(), "11,12");

    // A pick that measured nothing leaves no value.
    PressRow(editor, "CAD Faces");
    PickFaces({kFirstFace});
    job.Selection().faceValues.RemoveAll();
    job.view.FinishSelection();
    Pump();
    EXPECT_EQ(check->GetNominalThickness(), 0.0);
}

// A pick that collects thicknesses measures the wall behind each face picked: 5 through the plate,
// 0 where the ray behind the face meets nothing, one value per face pick.
TEST_F(FacePickers, AThicknessPickMeasuresTheWallBehindTheFace)
{
    auto* plate = new TrimmedSurf;
    plate->SetBrep(sample::PlateWithHole().release());
    Transform placed;
    placed.SetTranslation(Vector(0, 30, -10));
    plate->SetTransform(placed);
    job.collection->GetBlobs().Add(plate);
    plate->UpdateGeometry();
    plate->AssignFaceIds();
    job.view.ZoomToFit();
    job.view.Render();

    auto* check = new BKWCheckThickness;
    Editors().OpenCheckEditor(2, std::unique_ptr<FeatureCheckBase>(check), nullptr, nullptr, 0);
    PressRow(OnlyEditor(), "CAD Faces");
    ASSERT_NE(job.Selection().recordFaceValues, 0);
    PickFaces({Vector(20, 40, -5), kFirstFace});
    ASSERT_EQ(job.Selection().facePicks.size(), 2u);
    ASSERT_EQ(job.Selection().faceValues.GetSize(), 2);
    EXPECT_NEAR(job.Selection().faceValues[0], 5.0, 1e-6);
    EXPECT_EQ(job.Selection().faceValues[1], 0.0) << "nothing behind the sheet";
    job.view.FinishSelection();
    Pump();
    EXPECT_NEAR(check->GetNominalThickness(), 5.0, 1e-6);
}
