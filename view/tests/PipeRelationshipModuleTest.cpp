// Analysis > "Pipe Relationships Module": the module's one action starts the two-object pick, and
// the two double-clicked pipes become a pipe-to-pipe relationship of the job.
#include <gtest/gtest.h>

#include "document/database/CollectionArray.h"
#include "objects/Line.h"
#include "platform/ui/UserActions.h"
#include "relationships/DRelPipeToPipe.h"
#include "relationships/GenFitModuleWrapper.h"
#include "relationships/PipeSegment.h"
#include "relationships/RelPipeToPipe.h"
#include "relationships/RelationshipWrapper.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

namespace pipe_relationship_module_test
{

class PipeModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        a = &AddLine("A", Vector(0, 0, 0), Vector(20, 0, 0));
        b = &AddLine("B", Vector(50, 0, 0), Vector(30, 0, 0));
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    Line& AddLine(const char* name, const Vector& from, const Vector& to)
    {
        auto* line = new Line;
        line->SetName(name);
        job.collection->GetBlobs().Add(line);
        line->SetFromPoints(from, to);
        line->UpdateGeometry();
        return *line;
    }
    void OpenModuleAndAdd()
    {
        host.AnswerModal<DGenFitMenuDialog>([](DGenFitMenuDialog& dialog) {
            platform::UserActions::Click(dialog, IDC_GEN_FIT_ADD_PIPE_TO_PIPE);
        });
        ASSERT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_PIPE_RELATIONSHIPS_MODULE, 0, nullptr, nullptr));
    }

    platform::testing::ScriptedUi host;
    ViewTestJob job;
    Line* a = nullptr;
    Line* b = nullptr;
};

TEST_F(PipeModule, TheModulesActionPicksTwoPipesAndMakesTheirRelationship)
{
    OpenModuleAndAdd();
    EXPECT_EQ(job.Selection().mode, SelectionMode::SelectFirstObject);
    host.AnswerModal<DRelPipeToPipe>([](DRelPipeToPipe& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    job.view.OnLButtonDblClk(0, job.Screen(Vector(10, 0, 0)));
    job.view.OnLButtonDblClk(0, job.Screen(Vector(40, 0, 0)));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);

    RelationshipWrapper& relationships = job.collection->GetRelationships();
    ASSERT_EQ(relationships.GetCount(), 1);
    auto* made = dynamic_cast<RelPipeToPipe*>(relationships.GetAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Pipe: A to Pipe: B");
    EXPECT_EQ(job.document.GetDatabase().GetBlob(made->GetFirstRef()), a);
    EXPECT_EQ(job.document.GetDatabase().GetBlob(made->GetSecondRef()), b);
    // The evaluation ran when the dialog closed: one line for each pipe.
    ASSERT_EQ(made->GetResultLines().GetSize(), 2);
    EXPECT_EQ(made->GetResultLines()[0].Find("A: ("), 0);
    EXPECT_EQ(made->GetResultLines()[1].Find("B: ("), 0);
}

TEST_F(PipeModule, ClosingTheModuleWithoutTheActionStartsNothing)
{
    // The dialog has only its action: the operator closes the window.
    host.AnswerModal<DGenFitMenuDialog>([](DGenFitMenuDialog& dialog) { platform::UserActions::Close(dialog); });
    ASSERT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_PIPE_RELATIONSHIPS_MODULE, 0, nullptr, nullptr));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(PipeModule, ACutIsMarkedInTheViewAndNothingIsDrawnWithoutOne)
{
    a->GetColor() = ObjectColor(255, 0, 0);
    auto* relationship = new RelPipeToPipe;
    relationship->SetObjects(a->GetRef(), b->GetRef());
    job.collection->GetRelationships().AddRelationship(relationship);
    // Depth for the marker, which stands across the view.
    job.AddSegment("Z", Vector(0, 0, -40), Vector(0, 0, 40)).GetColor() = ObjectColor(0, 0, 255);
    b->GetColor() = ObjectColor(0, 0, 255);
    job.view.OnInitialUpdate();
    // The square across A at x = 8 spans y and z from -25 to 25; this point of a diagonal shows
    // away from A's own line and from the axis indicator in the corner.
    const CPoint onSide = job.Screen(Vector(8, 15, 15));
    job.view.ForceUpdate(0);
    EXPECT_EQ(job.ReddishPixels(onSide, 3), 0);

    PipeSegment& segment = relationship->GetFirstSegment();
    segment.m_cutApplied = 1;
    segment.m_appliedCut.Set(Vector(0, 0, 8), Vector(0, 0, 1));
    job.view.ForceUpdate(0);
    EXPECT_GT(job.ReddishPixels(onSide, 3), 0);

    // A hidden pipe shows no cut.
    a->SetVisible(false, true);
    job.view.ForceUpdate(0);
    EXPECT_EQ(job.ReddishPixels(onSide, 3), 0);
}

} // namespace pipe_relationship_module_test
