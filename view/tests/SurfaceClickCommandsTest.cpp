// The click commands of Construct: points clicked on a surface or a vertex, vectors clicked on a
// surface, and the empty point group. Each names its group first; double clicks on the sheet then
// add points or unit normal vectors where the pick ray meets it.
#include "SampleModels.h"
#include "app/LastCommandWrapper.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace surface_click_commands_test
{
using platform::UserActions;

class SurfaceClickCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        // A flat sheet of two 10 by 10 faces in the XY plane.
        auto* surface = new TrimmedSurf;
        surface->SetName("Sheet");
        surface->SetBrep(sample::FaceGrid(1, 2).release());
        job.collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        job.view.OnInitialUpdate();
        job.view.ZoomToFit();
        job.view.Render();
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    // Answers the next question with the text (the shown proposal when null), remembering the proposal.
    void Answer(const char* text, int button = IDOK)
    {
        ui.AnswerModal<DAskUser>([this, text, button](DAskUser& box) {
            CString shown;
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(shown);
            proposals.push_back(shown);
            if (text)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, text);
            UserActions::Click(box, button);
        });
    }
    void Run(UINT command) { job.view.SendMessage(WM_COMMAND, command, 0); }
    void Click(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }
    UINT Recorded() { return job.view.GetLastCommandWrapper().GetLastCommand(); }
    bool SamePixel(const Vector& a, const Vector& b)
    {
        const CPoint pa = job.Screen(a), pb = job.Screen(b);
        return std::abs(pa.x - pb.x) <= 1 && std::abs(pa.y - pb.y) <= 1;
    }
    template <class T> T* Find(const char* name)
    {
        BlobIndex index;
        if (!job.collection->GetBlobs().FindByName(name, index, T::GetThisClass()))
            return nullptr;
        return dynamic_cast<T*>(job.collection->GetBlobs().GetAt(index));
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    std::vector<CString> proposals;
};

// The proposal's number goes up when it is taken; an empty first name becomes "p"; every click on
// the sheet adds a point at the hit, a click beside it adds none.
TEST_F(SurfaceClickCommands, PointsClickedOnASurfaceGoToTheNamedGroup)
{
    job.AddGroup("ClickPoints", {});
    Answer(nullptr);
    Answer("");
    Run(ID_POINTS_LAYOUT_ON_SURFACE_BY_CLICKING);
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].Left(11), "ClickPoints");
    EXPECT_NE(proposals[0], "ClickPoints");
    EXPECT_NE(proposals[0], "ClickPoints*");
    EXPECT_EQ(proposals[1], "p0");
    EXPECT_EQ(job.Selection().mode, SelectionMode::PickLocations);
    EXPECT_EQ(Recorded(), ID_POINTS_LAYOUT_ON_SURFACE_BY_CLICKING);
    Container* group = Find<Container>(proposals[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetTargets().GetSize(), 0);

    const Vector first(3, 4, 0), second(7, 6, 0);
    Click(first);
    Click(second);
    Click(Vector(40, 40, 0)); // beside the sheet
    ASSERT_EQ(group->GetTargets().GetSize(), 2);
    const Target* p = group->GetTargets().GetAt(0);
    EXPECT_EQ(p->GetName(), "p");
    EXPECT_NE(group->GetTargets().GetAt(1)->GetName(), "p");
    // The hit lies on the sheet under the pixel that was clicked.
    EXPECT_NEAR(p->GetPosition()->z, 0.0, 1e-6);
    EXPECT_TRUE(SamePixel(*p->GetPosition(), first));
    EXPECT_TRUE(SamePixel(*group->GetTargets().GetAt(1)->GetPosition(), second));
    EXPECT_EQ(job.Selection().mode, SelectionMode::PickLocations); // open until Enter
    job.document.EndSelectionMode();
    EXPECT_NE(Find<Container>(proposals[0]), nullptr); // the group stays
}

// Each click makes a vector "P<count>" at the hit along the surface normal, of length 1.
TEST_F(SurfaceClickCommands, VectorsClickedOnASurfaceAreUnitNormalsAtTheHits)
{
    Answer("Normals");
    Run(ID_VECTOR_GROUP_BY_CLICKING_SURFACES);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0], "ClickVectors");
    EXPECT_EQ(job.Selection().mode, SelectionMode::PickLocations154);
    EXPECT_EQ(Recorded(), ID_VECTOR_GROUP_BY_CLICKING_SURFACES);
    auto* group = Find<VectorContainer>("Normals");
    ASSERT_NE(group, nullptr);

    Click(Vector(2, 2, 0));
    Click(Vector(40, 40, 0)); // nothing hit: nothing added
    Click(Vector(8, 3, 0));
    ASSERT_EQ(group->GetVectors().GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        const GVector& vector = *group->GetVectors().GetAt(i);
        EXPECT_EQ(vector.m_name, i == 0 ? "P0" : "P1");
        EXPECT_NEAR(vector.m_vector.Length(), 1.0, 1e-9);
        EXPECT_NEAR(std::fabs(vector.m_vector.z), 1.0, 1e-9); // the sheet's normal
        EXPECT_NEAR(vector.m_base.z, 0.0, 1e-6);
    }
    EXPECT_TRUE(SamePixel(group->GetVectors().GetAt(1)->m_base, Vector(8, 3, 0)));
    job.document.EndSelectionMode();
}

// The click commands are recorded before their first question, so a cancel leaves them the command
// to repeat, with nothing made and no mode started.
TEST_F(SurfaceClickCommands, ACancelledClickCommandIsRecordedAndMakesNothing)
{
    for (UINT command : {ID_POINTS_LAYOUT_ON_SURFACE_BY_CLICKING, ID_POINTS_LAYOUT_ON_VERTEX_BY_CLICKING,
                         ID_VECTOR_GROUP_BY_CLICKING_SURFACES, ID_POINT_GROUP_NEW}) {
        job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
        const unsigned long objects = job.collection->GetBlobs().GetSize();
        Answer(nullptr, IDCANCEL);
        Run(command);
        EXPECT_EQ(Recorded(), command) << command;
        EXPECT_EQ(job.collection->GetBlobs().GetSize(), objects) << command;
        EXPECT_FALSE(job.Selection().IsActive()) << command;
    }
    // Cancel at the first point name of the vertex command: still no group.
    const unsigned long objects = job.collection->GetBlobs().GetSize();
    Answer(nullptr);
    Answer(nullptr, IDCANCEL);
    Run(ID_POINTS_LAYOUT_ON_VERTEX_BY_CLICKING);
    EXPECT_EQ(job.collection->GetBlobs().GetSize(), objects);
    EXPECT_FALSE(job.Selection().IsActive());
}

TEST_F(SurfaceClickCommands, VertexClicksStartTheirModeWithTheNewGroupAsThePick)
{
    Answer(nullptr);
    Answer("v1");
    Run(ID_POINTS_LAYOUT_ON_VERTEX_BY_CLICKING);
    EXPECT_EQ(proposals[0], "ObjectVertices");
    EXPECT_EQ(job.Selection().mode, SelectionMode::PickVertex);
    EXPECT_EQ(job.document.m_strNextPointName, "v1");
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    auto* reference = dynamic_cast<BlobRef*>(job.Selection().GetSelectedRef(0));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(job.document.GetDatabase().GetBlob(*reference), Find<Container>("ObjectVertices"));
    job.document.EndSelectionMode();
}

TEST_F(SurfaceClickCommands, ThePointGroupCommandMakesAnEmptyGroupOfTheGivenName)
{
    job.AddGroup("Group", {});
    Answer(nullptr);
    Answer("Mine");
    Run(ID_POINT_GROUP_NEW);
    Run(ID_POINT_GROUP_NEW);
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].Left(5), "Group");
    EXPECT_NE(proposals[0], "Group");
    Container* made = Find<Container>(proposals[0]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTargets().GetSize(), 0);
    ASSERT_NE(Find<Container>("Mine"), nullptr);
    EXPECT_EQ(Recorded(), ID_POINT_GROUP_NEW);
    EXPECT_FALSE(job.Selection().IsActive());
}
} // namespace surface_click_commands_test
