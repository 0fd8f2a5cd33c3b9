// The inspection auto-filter's commands: each sets the job's source, empties its face list and
// starts its picking; the surface and face picks become the face list before the points, groups
// and clouds are picked, and the last Enter opens the run's settings.
#include "SampleModels.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DInspAutoFilterSettings.h"
#include "gdt/InspAutoFilterSettings.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace auto_filter_commands_test
{
using Settings = InspAutoFilter::Settings;

// Fixture with one sheet of two faces, numbered 11 and 12, in a view that is already fitted and
// drawn. Tests start a command, pick through the view or directly into the selection, and then
// read the document's face list.
class AutoFilterCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        std::unique_ptr<IwBrep> sheet = sample::FaceGrid(1, 2);
        // Fixed ids let the tests name the faces they expect; they are set while the sheet is
        // still held here, before release hands it to the surface.
        sheet->SetFaceId(0, 11);
        sheet->SetFaceId(1, 12);
        surface = new TrimmedSurf;
        surface->SetBrep(sheet.release());
        job.collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        // Fitting comes before any test asks for a screen position, since a later zoom would move
        // the point a double click has to hit.
        job.view.ZoomToFit();
        job.view.Render();
    }
    void TearDown() override
    {
        // View and document are cleared while the job still exists, as its members are destroyed
        // only after TearDown.
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    void Command(UINT id) { job.view.SendMessage(WM_COMMAND, id, 0); }
    std::vector<DWORD> Faces() const
    {
        const CDWordArray& faces = job.document.m_selectedFaces;
        return std::vector<DWORD>(faces.GetData(), faces.GetData() + faces.GetSize());
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    TrimmedSurf* surface = nullptr;
};

TEST_F(AutoFilterCommands, EachSetsTheSourceAndStartsItsPicking)
{
    // The points and clouds commands come in pairs with the same source and mode; what varies
    // between the pairs is whether faces must be picked first.
    const struct {
        UINT command;
        int source;
        SelectionMode mode;
    } cases[] = {
        {ID_ANALYSIS_FEATURE_INSPECTION_AUTO_FILTER, Settings::featureInspection, SelectionMode::InspectionAutoFilter},
        {ID_POINTS_AUTO_FILTER_ALL_FACES, Settings::faces, SelectionMode::InspectionAutoFilter},
        {ID_CLOUDS_AUTO_FILTER_ALL_FACES, Settings::faces, SelectionMode::InspectionAutoFilter},
        {ID_POINTS_AUTO_FILTER_SELECT_SURFACES, Settings::faces, SelectionMode::PickSurfaces},
        {ID_CLOUDS_AUTO_FILTER_SELECT_SURFACES, Settings::faces, SelectionMode::PickSurfaces},
        {ID_POINTS_AUTO_FILTER_SELECT_FACES, Settings::faces, SelectionMode::PickFaces},
        {ID_CLOUDS_AUTO_FILTER_SELECT_FACES, Settings::faces, SelectionMode::PickFaces},
    };
    for (const auto& each : cases) {
        job.document.m_nInspAutoFilterSource = 0;
        // The leftover face 99 gives the empty-list check its force: a command that did not clear
        // the list would fail it.
        job.document.m_selectedFaces.Add(99);
        Command(each.command);
        EXPECT_EQ(job.document.m_nInspAutoFilterSource, each.source) << each.command;
        EXPECT_TRUE(Faces().empty()) << each.command;
        EXPECT_EQ(job.Selection().mode, each.mode) << each.command;
        // Ending the mode lets the next case start with no picking under way, so its mode check
        // cannot pass on the previous case's state.
        job.document.EndSelectionMode();
    }
}

TEST_F(AutoFilterCommands, PickedFacesOrSurfacesBecomeTheFaceList)
{
    Command(ID_POINTS_AUTO_FILTER_SELECT_FACES);
    // x 15 lies on the second face, so the expected list is 12 alone; a point at x 5 would lie on
    // face 11.
    job.view.OnLButtonDblClk(0, job.Screen(Vector(15, 5, 0.05)));
    job.view.FinishSelection();
    // Waiting events are run before the results are read; the surface path below is checked
    // without this.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(Faces(), std::vector<DWORD>{12});
    EXPECT_EQ(job.Selection().mode, SelectionMode::InspectionAutoFilter);
    job.document.EndSelectionMode();

    Command(ID_CLOUDS_AUTO_FILTER_SELECT_SURFACES);
    // The surface is put straight into the picks instead of being clicked. Picking it stands for
    // all its faces, hence both 11 and 12 in the list.
    job.Selection().picks.Add(new BlobRef(surface->GetRef()));
    job.view.FinishSelection();
    EXPECT_EQ(Faces(), (std::vector<DWORD>{11, 12}));
    EXPECT_EQ(job.Selection().mode, SelectionMode::InspectionAutoFilter);
    EXPECT_EQ(job.document.m_nInspAutoFilterSource, Settings::faces);
}

TEST_F(AutoFilterCommands, TheLastEnterOpensTheRunsSettings)
{
    Container& group = job.AddGroup("G", {Vector(5, 5, 0.05)});
    Command(ID_POINTS_AUTO_FILTER_ALL_FACES);
    // With all faces as the source no face picking comes first. This Enter passes the points step
    // without a pick, the next one closes the groups step with G, and the third ends the clouds
    // step.
    job.view.FinishSelection();
    job.Selection().picks.Add(new BlobRef(group.GetRef()));
    job.view.FinishSelection();
    // Counted after G was added, so the one extra object at the end is the run's own result.
    const unsigned long objects = job.collection->GetBlobs().GetSize();
    // The answer must be in place before the last Enter, because that call opens the modal dialog
    // and returns only once it is closed.
    ui.AnswerModal<DInspAutoFilterSettings>([](DInspAutoFilterSettings& dialog) {
        EXPECT_EQ(dialog.m_mode, Settings::faces);
        platform::UserActions::Click(dialog, IDOK);
    });
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    // The point lies on face 11: a group of it was made.
    EXPECT_EQ(job.collection->GetBlobs().GetSize(), objects + 1);
    BlobIndex made;
    // The group's name ends in the id of the face its points were matched to.
    EXPECT_TRUE(job.collection->GetBlobs().FindByName("InspAutoFilteredGroup-11", made, nullptr));
}
} // namespace auto_filter_commands_test
