// The GD&T annotation tool bar on a plate with a hole in the 3-D view: the parameter modes, the
// pending checks its commands make, the view list, and the pickers that turn the picks into
// datum and check annotations or edit and delete annotations.
#include "SampleModels.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationToolButtons.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gdt_tool_bar_test
{
using platform::UserActions;

// Which faces of the plate (100 x 60 x 5, bore of radius 10 at (50, 30)) are which.
struct PlateFaces {
    // An index of -1 means the face was not found; SetUp stops the test in that case.
    int top = -1;
    int bottom = -1;
    int bore = -1;
    int side = -1; // the face at x = 0
};

PlateFaces FindPlateFaces(const IwBrep& plate)
{
    // The faces are told apart by their bounding boxes, so their order in the model does not
    // matter. A box flat at z = 5 is the top, one flat at z = 0 the bottom, and one that does not
    // reach beyond x = 0 the side. The bore's box, 40 to 60 in x and 20 to 40 in y, fits inside
    // the last window. The other three sides match nothing and are skipped.
    PlateFaces found;
    const std::vector<sample::FaceFigures> faces = sample::Faces(plate);
    for (int i = 0; i < int(faces.size()); ++i) {
        const IwExtent3d& box = faces[size_t(i)].box;
        const IwVector3d low = box.min, high = box.max;
        if (std::fabs(low.z - 5) < 1e-6 && std::fabs(high.z - 5) < 1e-6)
            found.top = i;
        else if (std::fabs(low.z) < 1e-6 && std::fabs(high.z) < 1e-6)
            found.bottom = i;
        else if (std::fabs(high.x) < 1e-6)
            found.side = i;
        else if (low.x > 30 && high.x < 70 && low.y > 10 && high.y < 50)
            found.bore = i;
    }
    return found;
}

// The dimension of a size or between check; null for another check.
GDTDimension* DimensionOf(GDTCheckBase* check)
{
    // The pointer returned goes into the check, so it is valid only until the tool bar replaces or
    // discards its pending check. A null check fails all four casts and gives null as well, so
    // callers need a single assertion for a missing check and a wrong one.
    if (auto* diameter = dynamic_cast<GDTCheckDiameter*>(check))
        return &diameter->GetDimension();
    if (auto* radius = dynamic_cast<GDTCheckRadius*>(check))
        return &radius->GetDimension();
    if (auto* distance = dynamic_cast<GDTCheckDistanceBetween*>(check))
        return &distance->GetDimension();
    if (auto* angle = dynamic_cast<GDTCheckAngleBetween*>(check))
        return &angle->GetDimension();
    return nullptr;
}

// Gives each test its own job with the plate, the preset views Front and Top, and a visible tool
// bar panel. Tests press the panel's controls or call its command routines, feed picks into the
// job's selection, finish it, and then look at the pending check, the registered pick handler and
// the annotations of the collection.
class GDTToolBar : public testing::Test
{
protected:
    void SetUp() override
    {
        // The document and the view are made current before the model and the panel are set up,
        // and they stay so until TearDown.
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        std::unique_ptr<IwBrep> model = sample::PlateWithHole();
        // The faces are looked up while the model is still held here; its ownership passes to the
        // plate further down.
        faces = FindPlateFaces(*model);
        ASSERT_TRUE(faces.top >= 0 && faces.bottom >= 0 && faces.bore >= 0 && faces.side >= 0);
        // The ids start at 101 so that an id cannot be mistaken for a face index, which starts at
        // 0. FaceId repeats this formula, and the two have to change together.
        for (int face = 0; face < model->GetFaceCount(); ++face)
            model->SetFaceId(face, DWORD(101 + face));
        plate = new TrimmedSurf;
        plate->SetBrep(model.release());
        job.collection->GetBlobs().Add(plate);
        plate->UpdateGeometry();
        job.view.ZoomToFit();
        job.view.Render();
        AddPresetView("Front");
        AddPresetView("Top");
        // The bar the panel lives in, shown.
        ASSERT_TRUE(bar.Create(nullptr, "GD&T Annotations", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 800), nullptr, 0));
        ASSERT_TRUE(tools.CreateInside(&bar));
        // The list is filled on request and not when a view is added, so this call has to follow
        // the two AddPresetView calls. It leaves Front, the first entry, chosen.
        tools.UpdateViewList();
    }
    void TearDown() override
    {
        // The editors are closed while the job and the panel still exist, then the panel goes
        // before the bar that contains it. The current view and document are cleared last, before
        // the members behind them are destroyed.
        job.document.m_pGDTEditorMgr->CloseAllEditors();
        tools.DestroyWindow();
        bar.DestroyWindow();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    void AddPresetView(const CString& name)
    {
        // The job keeps a copy, so the local view may go. The tool bar's list does not change
        // until a test calls UpdateViewList.
        PresetView view;
        view.m_strName = name;
        job.document.m_presetViews.AddCopy(view);
    }
    DWORD FaceId(int face) const { return DWORD(101 + face); }
    // The operator picks the face at the point, as a double click on it does, and ends with Enter.
    void PickAndFinish(std::initializer_list<std::pair<int, Vector>> picks)
    {
        // The picks are added to those already in the selection, so a test can place its own first
        // and then pass an empty list just to finish. Each pick adds one face and one point, which
        // keeps the two lists equally long.
        SelectionWrapper& selection = job.Selection();
        for (const auto& [face, at] : picks) {
            selection.facePicks.push_back(CadFace{plate, face});
            selection.pickLocations.Add(at);
        }
        job.view.FinishSelection();
        // Finishing may post messages, and they are handled here so that the test sees the final
        // state.
        platform::EventLoop::Get().PumpWaiting();
    }
    void Type(UINT field, const char* text) { ASSERT_TRUE(UserActions::Type(tools, int(field), text)); }
    bool Enabled(UINT id) { return UserActions::Control(tools, int(id)).IsWindowEnabled(); }
    // A window counts as visible only when its parents are too, which is why the bar is created
    // with WS_VISIBLE.
    bool Visible(UINT id) { return UserActions::Control(tools, int(id)).IsWindowVisible(); }
    CString Text(UINT id)
    {
        CString text;
        UserActions::Control(tools, int(id)).GetWindowText(text);
        return text;
    }
    CollectionAnnotations& Annotations() { return job.collection->GetAnnotations(); }
    Annotation* LastAnnotation()
    {
        // New annotations are added at the end, so the last index is the newest one. The size is
        // tested first because an empty collection has no last index.
        return Annotations().GetSize() ? Annotations().GetAt(AnnotationIndex(int(Annotations().GetSize()) - 1))
                                       : nullptr;
    }
    void AddDatumAnnotation(const char* letter)
    {
        auto* datum = new AnnotateDatum;
        // The letter goes into the text as well as the name: the datum picker looks for letters in
        // use, while the delete question shows the name.
        datum->m_upperText = letter;
        datum->SetAnnotationName(CString("Datum ") + letter);
        Annotations().Add(datum);
    }
    void AddNamedAnnotation(const char* name)
    {
        // A datum annotation serves here merely as a carrier of a name, which is what the
        // numbering of new checks looks at.
        auto* annotation = new AnnotateDatum;
        annotation->SetAnnotationName(name);
        Annotations().Add(annotation);
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    TrimmedSurf* plate = nullptr;
    PlateFaces faces;
    CWnd bar;
    // Declared behind the bar, so the panel object is destroyed before the window object it was
    // created in.
    DGDTAnnotationTools tools;
    // Each point lies on the face it is named after. For the bore, (60, 30) is 10 away from the
    // axis at (50, 30), which is the radius, and 2.5 is half the plate's thickness.
    const Vector onTop{20, 20, 5};
    const Vector onBottom{20, 20, 0};
    const Vector onSide{0, 20, 2.5};
    const Vector onBore{60, 30, 2.5};
};

// ---- Parameters ----

TEST_F(GDTToolBar, EachModeEnablesItsButtonsAndShowsItsFields)
{
    const struct {
        UINT radio;
        bool tolerances;
        std::vector<const char*> labels; // of the shown fields
        bool nominalBox;
    } modes[] = {
        {IDC_GDTT_MODE_TOL, true, {"Tolerance"}, false},
        {IDC_GDTT_MODE_LIMIT, false, {"Low", "High"}, false},
        {IDC_GDTT_MODE_PLUS_MINUS, false, {"Nominal", "Low", "High"}, true},
    };
    const UINT fields[] = {IDC_GDTT_VALUE1, IDC_GDTT_VALUE2, IDC_GDTT_VALUE3};
    const UINT labels[] = {IDC_GDTT_VALUE1_LABEL, IDC_GDTT_VALUE2_LABEL, IDC_GDTT_VALUE3_LABEL};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.radio);
        ASSERT_TRUE(UserActions::Click(tools, int(mode.radio)));
        for (const gdt_tools::ToolButton& tool : gdt_tools::ToolButtons()) {
            // Buttons of the group Always stay enabled. For the rest the two comparisons have to
            // agree: in the tolerance mode the Tolerance group is enabled and the others are not,
            // and in the two dimension modes it is the other way round.
            const bool expected = tool.group == gdt_tools::ToolGroup::Always ||
                                  (tool.group == gdt_tools::ToolGroup::Tolerance) == mode.tolerances;
            EXPECT_EQ(Enabled(tool.button), expected) << tool.caption;
        }
        for (size_t i = 0; i < 3; ++i) {
            // Fields are filled from the first one on, so a field changes its meaning with the
            // mode: the first holds the tolerance, the low limit or the nominal. With two labels
            // the third field is hidden.
            const bool shown = i < mode.labels.size();
            EXPECT_EQ(Visible(fields[i]), shown);
            EXPECT_EQ(Visible(labels[i]), shown);
            if (shown) {
                EXPECT_EQ(Text(labels[i]), mode.labels[i]);
            }
        }
        EXPECT_EQ(Visible(IDC_GDTT_NOMINAL_FROM_CAD), mode.nominalBox);
    }
}

TEST_F(GDTToolBar, SetNomToCadDisablesTheNominalAndKeepsItsCheckOutsidePlusMinus)
{
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    EXPECT_TRUE(Enabled(IDC_GDTT_VALUE1));
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_NOMINAL_FROM_CAD)));
    EXPECT_FALSE(Enabled(IDC_GDTT_VALUE1));
    EXPECT_TRUE(tools.TakesNominalFromCad());

    // In the limit mode the first field holds the low limit, so it has to be open for typing
    // although the box, now hidden, is still checked.
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_LIMIT)));
    EXPECT_FALSE(Visible(IDC_GDTT_NOMINAL_FROM_CAD));
    EXPECT_TRUE(Enabled(IDC_GDTT_VALUE1));
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    EXPECT_FALSE(Enabled(IDC_GDTT_VALUE1)) << "the box is still checked";
}

TEST_F(GDTToolBar, ParametersAreReadFromTheFieldsOfTheMode)
{
    // The plus/minus mode is chosen for typing because it shows all three fields. The texts then
    // stay in place while the modes are switched.
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    Type(IDC_GDTT_VALUE1, "10");
    Type(IDC_GDTT_VALUE2, "-0.1");
    Type(IDC_GDTT_VALUE3, "0.2");
    const struct {
        UINT radio;
        int mode;
        double tolerance, low, high, nominal;
    } cases[] = {
        {IDC_GDTT_MODE_TOL, 1, 10, 0, 0, 0},
        {IDC_GDTT_MODE_LIMIT, 2, 0, 10, -0.1, 0},
        {IDC_GDTT_MODE_PLUS_MINUS, 3, 0, -0.1, 0.2, 10},
    };
    // The same three texts are read in each mode. The tolerance mode takes 10 as the tolerance,
    // the limit mode takes 10 as low and -0.1 as high without putting them in order, and
    // plus/minus takes 10 as nominal with -0.1 and 0.2. Values that a mode does not use are read
    // as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(UserActions::Click(tools, int(c.radio)));
        tools.ReadParameters();
        EXPECT_EQ(tools.GetToleranceMode(), c.mode);
        EXPECT_DOUBLE_EQ(tools.GetTolerance(), c.tolerance);
        EXPECT_DOUBLE_EQ(tools.GetLowValue(), c.low);
        EXPECT_DOUBLE_EQ(tools.GetHighValue(), c.high);
        EXPECT_DOUBLE_EQ(tools.GetNominal(), c.nominal);
    }
    // Text that is no number reads as 0; a leading number is read.
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_TOL)));
    Type(IDC_GDTT_VALUE1, "abc");
    tools.ReadParameters();
    EXPECT_EQ(tools.GetTolerance(), 0.0);
    Type(IDC_GDTT_VALUE1, "0.25mm");
    tools.ReadParameters();
    EXPECT_EQ(tools.GetTolerance(), 0.25);
}

TEST_F(GDTToolBar, ToolTipsAreTheButtonCaptions)
{
    EXPECT_EQ(UserActions::Hover(tools, int(IDC_GDTT_COMPOSITE_TRUE_POSITION)), "Composite True Position");
    EXPECT_EQ(UserActions::Hover(tools, int(IDC_GDTT_DATUM)), "Datum");
    EXPECT_EQ(UserActions::Hover(tools, int(IDC_GDTT_VALUE1)), "") << "only the picture buttons have tips";
}

// ---- Pending checks ----

TEST_F(GDTToolBar, DimensionCommandsGiveTheCheckTheModesDimension)
{
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_LIMIT)));
    Type(IDC_GDTT_VALUE1, "1.2");
    Type(IDC_GDTT_VALUE2, "1.5");
    // The test does not call ReadParameters: the command itself reads the fields before it makes
    // the check, so what is typed up to this moment counts.
    tools.OnDiameter();
    auto* diameter = dynamic_cast<GDTCheckDiameter*>(tools.GetPendingCheck());
    ASSERT_NE(diameter, nullptr);
    // The mode decides the class of the dimension: limits give minimum and maximum, plus/minus
    // further down gives a nominal with two variances.
    auto* limit = dynamic_cast<GDTDimensionLimit*>(&diameter->GetDimension());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->m_minValue, 1.2);
    EXPECT_EQ(limit->m_maxValue, 1.5);
    EXPECT_EQ(limit->GetQuantity(), GDTDimension::Length);
    // The check picker waits for the faces of the one-step face pick.
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetCheckPicker());
    EXPECT_EQ(job.Selection().mode, SelectionMode::SelectFacesForFeature1Of2);
    const BKWObArray<Item>& steps = SelectionPrompts[ModeNumber(SelectionMode::SelectFacesForFeature1Of2)];
    ASSERT_EQ(steps.GetSize(), 1u);
    EXPECT_EQ(steps[0].m_text, " Select Faces (Enter when done) ");
    EXPECT_EQ(steps[0].m_kind, PickKind::Faces);

    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    Type(IDC_GDTT_VALUE1, "10");
    Type(IDC_GDTT_VALUE2, "-0.1");
    Type(IDC_GDTT_VALUE3, "0.2");
    const struct {
        void (DGDTAnnotationTools::*routine)();
        int quantity;
    } commands[] = {{&DGDTAnnotationTools::OnAngleBetween, GDTDimension::AngleQuantity},
                    {&DGDTAnnotationTools::OnDistanceBetween, GDTDimension::Length},
                    {&DGDTAnnotationTools::OnRadius, GDTDimension::Length},
                    {&DGDTAnnotationTools::OnDiameter, GDTDimension::Length}};
    // The fields stay the same for all four commands, so only the quantity may differ. The angle
    // check has to carry the angle quantity, the other three a length.
    for (const auto& command : commands) {
        (tools.*command.routine)();
        auto* plusMinus = dynamic_cast<GDTDimensionPlusMinus*>(DimensionOf(tools.GetPendingCheck()));
        ASSERT_NE(plusMinus, nullptr);
        EXPECT_EQ(plusMinus->m_nominalValue, 10.0);
        EXPECT_EQ(plusMinus->m_highVariance, 0.2);
        EXPECT_EQ(plusMinus->m_lowVariance, -0.1);
        EXPECT_EQ(plusMinus->GetQuantity(), command.quantity);
    }
}

TEST_F(GDTToolBar, ToleranceCommandsPutTheToleranceIntoEveryTier)
{
    // No mode is clicked here: the panel starts in the tolerance mode, in which the first field is
    // the tolerance.
    Type(IDC_GDTT_VALUE1, "0.05");
    tools.OnFlatness();
    auto* flatness = dynamic_cast<GDTCheckFlatness*>(tools.GetPendingCheck());
    ASSERT_NE(flatness, nullptr);
    EXPECT_EQ(flatness->GetTolerance(), 0.05);

    // The next command replaces the pending check.
    Type(IDC_GDTT_VALUE1, "0.3");
    tools.OnCompositeTruePosition();
    auto* composite = dynamic_cast<GDTCheckTruePositionComposite*>(tools.GetPendingCheck());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->GetTolerance(), 0.3);
    // There is one tolerance field, so a composite check starts with the same value, here 0.3, in
    // its upper and lower tier.
    EXPECT_EQ(composite->GetLowerTierTolerance(), 0.3);
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetCheckPicker());

    Type(IDC_GDTT_VALUE1, "0.4");
    tools.OnCompositeSurfaceProfile();
    auto* profile = dynamic_cast<GDTCheckSurfaceProfileComposite*>(tools.GetPendingCheck());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetTolerance(), 0.4);
    EXPECT_EQ(profile->GetLowerTierTolerance(), 0.4);
}

TEST_F(GDTToolBar, AClassThatIsNoGDTCheckLeavesNoPendingCheckAndStartsNothing)
{
    // A valid class comes first, so that the null found afterwards shows that the earlier pending
    // check was dropped and not kept.
    tools.CreatePendingCheck(CRuntimeClass::FromName("GDTCheckFlatness"));
    ASSERT_NE(tools.GetPendingCheck(), nullptr);
    // The name belongs to a known class, but one that is not a check. A null class pointer, as an
    // unknown name gives, is treated the same way.
    tools.CreatePendingCheck(CRuntimeClass::FromName("AnnotateDatum"));
    EXPECT_EQ(tools.GetPendingCheck(), nullptr);
    tools.CreatePendingCheck(nullptr);
    EXPECT_EQ(tools.GetPendingCheck(), nullptr);
}

// ---- The view list ----

TEST_F(GDTToolBar, TheViewListKeepsTheChosenViewByName)
{
    EXPECT_EQ(tools.GetChosenViewName(), "Front") << "the first entry at first";
    ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
    // Two views now share the chosen name: the later one is chosen.
    AddPresetView("Top");
    // The list now reads Front, Top, Top. The choice is restored by name and not by position, and
    // with equal names the last match wins, which is index 2.
    tools.UpdateViewList();
    const auto& list = dynamic_cast<CComboBox&>(UserActions::Control(tools, int(IDC_GDTT_VIEW_LIST)));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), 2);

    // Without a view of the chosen name, the first entry; an empty job, no entry.
    job.document.m_presetViews.RemoveAt(2);
    // The higher index was removed first, so index 1 still is the other Top. With Side added the
    // list reads Front, Side, and the chosen name Top is gone.
    job.document.m_presetViews.RemoveAt(1);
    AddPresetView("Side");
    tools.UpdateViewList();
    EXPECT_EQ(tools.GetChosenViewName(), "Front");
    job.document.m_presetViews.RemoveAll();
    tools.UpdateViewList();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(tools.GetChosenViewName(), "");
}

// ---- Datum picker ----

TEST_F(GDTToolBar, PickedFacesBecomeADatumWithTheFirstFreeLetter)
{
    AddDatumAnnotation("a"); // taken in any case
    AddDatumAnnotation("B");
    AddDatumAnnotation("D");
    ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
    // With A, B and D in use the first gap is C, which the new datum gets although D comes later.
    tools.OnDatum();
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetDatumPicker());
    EXPECT_EQ(job.Selection().mode, SelectionMode::SelectFacesInTheDesiredFeature);
    PickAndFinish({{faces.top, onTop}, {faces.top, onTop + Vector(5, 0, 0)}});
    // The picker signs itself off once the picks are handled, so a later selection does not reach
    // it by accident.
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);

    ASSERT_EQ(Annotations().GetSize(), 4u);
    auto* datum = dynamic_cast<AnnotateDatum*>(LastAnnotation());
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->GetDatumLetter(), "C");
    // The identifier text names each face once.
    ASSERT_EQ(datum->m_faceIds.GetSize(), 1);
    // What is stored is the id given to the face in SetUp, not its index in the model.
    EXPECT_EQ(datum->m_faceIds[0], FaceId(faces.top));
    // No property editor was asked for; the hidden editor is gone.
    EXPECT_TRUE(job.document.m_pGDTEditorMgr->GetTrackers().empty());
}

TEST_F(GDTToolBar, ShowPropEditorOpensTheNewAnnotationsEditor)
{
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_SHOW_PROP_EDITOR)));
    ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Front"));
    tools.OnDatum();
    PickAndFinish({{faces.bottom, onBottom}});
    ASSERT_EQ(Annotations().GetSize(), 1u);
    // With the box checked the editor that creates the annotation stays open, so the manager has
    // one tracker, where the test before has none.
    EXPECT_EQ(job.document.m_pGDTEditorMgr->GetTrackers().size(), 1u);
}

TEST_F(GDTToolBar, WithoutPresetViewsTheEditorsRefuseTheAnnotations)
{
    job.document.m_presetViews.RemoveAll();
    tools.UpdateViewList();
    const char* refusal = "You must select a pre-set view to orient the annotation.";
    // The answer has to be queued before the picks are finished, because the message box opens
    // during that call. An answer covers one box, so the flatness check needs a second one.
    host.AnswerMessageBox(IDOK, refusal);
    tools.OnDatum();
    PickAndFinish({{faces.top, onTop}});
    host.AnswerMessageBox(IDOK, refusal);
    tools.OnFlatness();
    PickAndFinish({{faces.top, onTop}});
    // A refusal leaves no half-made annotation behind, neither for the datum nor for the check.
    EXPECT_EQ(Annotations().GetSize(), 0u);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(GDTToolBar, ADatumPickWithoutPointsMakesNothing)
{
    tools.OnDatum();
    PickAndFinish({});
    EXPECT_EQ(Annotations().GetSize(), 0u);
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
}

TEST_F(GDTToolBar, EscapeLeavesThePickerRegisteredUntilTheNextCommandReplacesIt)
{
    tools.OnDatum();
    // Escape ends the selection mode, yet the handler stays registered. The tests on finished
    // picks, in contrast, find it null.
    job.view.OnKeyDown(VK_ESCAPE, 1, 1);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetDatumPicker());

    tools.OnFlatness();
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetCheckPicker());
    job.view.OnKeyDown(VK_ESCAPE, 1, 1);
    EXPECT_EQ(job.document.m_pFacePickHandler, &tools.GetCheckPicker());
    // The check made by the command outlives the Escape as well, so the datum command that follows
    // has to work with a flatness check still pending.
    EXPECT_NE(tools.GetPendingCheck(), nullptr);
    EXPECT_EQ(Annotations().GetSize(), 0u);

    ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
    tools.OnDatum();
    PickAndFinish({{faces.top, onTop}});
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
    // One annotation, and it is a datum: the picks went to the newly registered picker alone, and
    // the flatness check left over made none.
    ASSERT_EQ(Annotations().GetSize(), 1u);
    EXPECT_NE(dynamic_cast<AnnotateDatum*>(LastAnnotation()), nullptr);
}

// ---- Check picker ----

TEST_F(GDTToolBar, PickedFacesCompleteThePendingCheckAndItsAnnotation)
{
    AddNamedAnnotation("Flatness 1");
    AddNamedAnnotation("flatness 2");
    Type(IDC_GDTT_VALUE1, "0.05");
    ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
    tools.OnFlatness();
    // Kept to show later that the same object is completed, and not replaced by a copy.
    GDTCheckBase* pending = tools.GetPendingCheck();
    // The same face twice counts once for a check.
    PickAndFinish({{faces.top, onTop}, {faces.top, onTop + Vector(5, 0, 0)}});

    ASSERT_EQ(Annotations().GetSize(), 3u);
    Annotation* created = LastAnnotation();
    // Flatness 1 and flatness 2 are both in use, as case does not matter, so the new name gets the
    // number 3. The check below takes the same name.
    EXPECT_EQ(created->GetAnnotationName(), "Flatness 3");
    ASSERT_EQ(created->m_faceIds.GetSize(), 1);
    EXPECT_EQ(created->m_faceIds[0], FaceId(faces.top));
    // The check stays with the tool bar, completed with the picks.
    ASSERT_EQ(tools.GetPendingCheck(), pending);
    EXPECT_EQ(pending->GetName(), "Flatness 3");
    // Both points are kept although the two picks name one face: the face id is stored once, the
    // pick points twice.
    EXPECT_EQ(pending->GetFacePickPoints().GetSize(), 2);
    // The check's own list of views starts with the entry for the current view, then come Front
    // and Top. Top is therefore index 2 here, while it is index 1 in the tool bar's list.
    EXPECT_EQ(pending->GetAnnotationViewIndex(), 2);
    ASSERT_EQ(pending->GetAnnotationViewNames().GetSize(), 3);
    EXPECT_EQ(pending->GetAnnotationViewNames()[0], "<current view>");
    EXPECT_EQ(job.document.m_pFacePickHandler, nullptr);
}

TEST_F(GDTToolBar, PicksThatAreNotOnePointPerFaceDiscardThePendingCheck)
{
    tools.OnCylindricity();
    ASSERT_NE(tools.GetPendingCheck(), nullptr);
    job.Selection().pickLocations.Add(onBore); // a point without a face
    // Together with the point added above, this makes two points for one face. The picker cannot
    // pair them, so it drops the check.
    PickAndFinish({{faces.bore, onBore}});
    EXPECT_EQ(tools.GetPendingCheck(), nullptr);
    EXPECT_EQ(Annotations().GetSize(), 0u);
    EXPECT_TRUE(host.MessageTexts().empty()) << "nothing is reported";
}

TEST_F(GDTToolBar, SetNomToCadTakesTheNominalFromTheFaces)
{
    const struct {
        void (DGDTAnnotationTools::*routine)();
        std::vector<std::pair<int, Vector>> picks;
        double nominal;
    } cases[] = {
        {&DGDTAnnotationTools::OnDiameter, {{faces.bore, onBore}}, 20.0},
        {&DGDTAnnotationTools::OnRadius, {{faces.bore, onBore}}, 10.0},
        // A plane and the bore's axis at right angles.
        {&DGDTAnnotationTools::OnAngleBetween, {{faces.side, onSide}, {faces.bore, onBore}}, 90.0},
        // A plane gives no diameter: the typed nominal stays.
        {&DGDTAnnotationTools::OnDiameter, {{faces.top, onTop}}, 7.0},
    };
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    // The 7 is typed before the box is checked, because the box disables the field. It is the
    // value left when the faces give no nominal, as in the last case.
    Type(IDC_GDTT_VALUE1, "7");
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_NOMINAL_FROM_CAD)));
    for (const auto& c : cases) {
        (tools.*c.routine)();
        ASSERT_NE(tools.GetPendingCheck(), nullptr);
        // The picks are held in a vector, which PickAndFinish does not take, so they are put into
        // the selection here and the empty call finishes it.
        for (const auto& [face, at] : c.picks) {
            job.Selection().facePicks.push_back(CadFace{plate, face});
            job.Selection().pickLocations.Add(at);
        }
        PickAndFinish({});
        auto* plusMinus = dynamic_cast<GDTDimensionPlusMinus*>(DimensionOf(tools.GetPendingCheck()));
        ASSERT_NE(plusMinus, nullptr);
        // The nominal is computed from the model's geometry, so it is compared with a small margin
        // and not exactly.
        EXPECT_NEAR(plusMinus->m_nominalValue, c.nominal, 1e-6);
    }
}

TEST_F(GDTToolBar, DistanceFromCadIsBetweenThePlanesPointsNotThePlanes)
{
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_MODE_PLUS_MINUS)));
    ASSERT_TRUE(UserActions::Click(tools, int(IDC_GDTT_NOMINAL_FROM_CAD)));
    tools.OnDistanceBetween();
    PickAndFinish({{faces.top, onTop}, {faces.side, onSide}});
    auto* plusMinus = dynamic_cast<GDTDimensionPlusMinus*>(DimensionOf(tools.GetPendingCheck()));
    ASSERT_NE(plusMinus, nullptr);
    // The two planes meet, yet their points lie apart.
    EXPECT_GT(plusMinus->m_nominalValue, 1.0);
}

// ---- Annotation picker ----

TEST_F(GDTToolBar, EditModeOpensAnEditorPerPickedAnnotationAndAsksNothing)
{
    for (const char* letter : {"A", "B", "C"})
        AddDatumAnnotation(letter);
    tools.OnEditAnnotation();
    EXPECT_EQ(job.Selection().mode, SelectionMode::SelectAnnotations);
    // The picks are references by index, as the view would deliver them, and not pointers to the
    // annotations.
    for (int i = 0; i < 3; ++i)
        job.Selection().picks.Add(new AnnotationRef(Annotations().GetAt(AnnotationIndex(i))->GetAnnotationRef()));
    // A selection may hold other kinds of references. This one to a collection is passed over like
    // the one to index 40, so five picks open three editors.
    job.Selection().picks.Add(new CollectionRef(job.document.GetDatabase().GetActiveCollectionRef()));
    // A reference to an annotation no longer in the job is passed over.
    job.Selection().picks.Add(
        new AnnotationRef(job.document.GetDatabase().GetActiveCollectionRef(), AnnotationIndex(40)));
    job.view.FinishSelection();
    EXPECT_EQ(job.document.m_pGDTEditorMgr->GetTrackers().size(), 3u);
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_EQ(job.document.m_pExtraPickHandler, nullptr);
}

TEST_F(GDTToolBar, DeleteAsksFirstAndRemovesThePickedAnnotations)
{
    for (const char* letter : {"A", "B", "C"})
        AddDatumAnnotation(letter);
    // The command is given anew for each round, because finishing the selection ends it. The
    // references are made from the positions at that moment, so after a deletion the indices mean
    // other annotations.
    auto pick = [&](std::initializer_list<int> indices) {
        tools.OnDeleteAnnotation();
        for (int i : indices)
            job.Selection().picks.Add(new AnnotationRef(Annotations().GetAt(AnnotationIndex(i))->GetAnnotationRef()));
        job.view.FinishSelection();
    };
    host.AnswerMessageBox(IDNO);
    // Index 1 is Datum B. A single annotation is asked for by name, and the answer No leaves all
    // three in place.
    pick({1});
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(host.MessageTexts()[0], "Are you sure you want to delete this annotation?\n\n\tDatum B");
    EXPECT_EQ(Annotations().GetSize(), 3u);

    host.AnswerMessageBox(IDYES);
    // Removing index 0 moves the others down by one, yet the pick of index 2 still has to delete
    // Datum C. That Datum B is the one left shows that the shift is taken into account.
    pick({0, 2});
    EXPECT_EQ(host.MessageTexts().back(), "Are you sure you want to delete 2 annotations?");
    ASSERT_EQ(Annotations().GetSize(), 1u);
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationName(), "Datum B");

    // An annotation picked twice is one annotation to delete.
    AddDatumAnnotation("D");
    host.AnswerMessageBox(IDYES);
    // The collection now holds Datum B and Datum D, so index 1 is D. Counted twice, it would bring
    // up the question for 2 annotations, and the second removal could hit a wrong one.
    pick({1, 1});
    EXPECT_EQ(host.MessageTexts().back(), "Are you sure you want to delete this annotation?\n\n\tDatum D");
    ASSERT_EQ(Annotations().GetSize(), 1u);
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationName(), "Datum B");
}

TEST_F(GDTToolBar, LocateInTreeLeavesNoAnnotationReceiver)
{
    // The delete command registers a receiver first, so the null found below shows that locating
    // in the tree has removed it.
    tools.OnDeleteAnnotation();
    tools.OnLocateInTree();
    EXPECT_EQ(job.document.m_pExtraPickHandler, nullptr);
    EXPECT_EQ(job.Selection().mode, SelectionMode::LocateAnnotationInTree);
}
} // namespace gdt_tool_bar_test
