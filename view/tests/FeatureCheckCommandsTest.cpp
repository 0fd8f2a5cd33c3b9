// Construct > Feature Checks: checks from all CAD annotations of the job, and from the annotations
// the operator picks, run through the view's commands.
#include "SampleModels.h"
#include "app/LastCommandWrapper.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

// Runs the feature check commands on a job with two 10 x 10 faces, id 11 at height 0 and id 12 at
// height 5. A test adds flatness frames that name a face by id, sends a command through the view
// and counts the checks in the job's collection.
class FeatureCheckCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ADD_FAILURE is not fatal, so a test goes on after the host reports a failure, but still
        // ends as failed.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // The current document is global and points into the fixture's job, so TearDown resets it
        // before the job is destroyed.
        SetCurrentDoc(&job.document);
        AddFace(0.0, 11);
        AddFace(5.0, 12);
        job.view.OnInitialUpdate();
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A 10 x 10 CAD face at height z with the face id.
    void AddFace(double z, DWORD id)
    {
        std::unique_ptr<IwBrep> brep = sample::FaceGrid(1, 1);
        brep->SetFaceId(0, id);
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(Vector(0, 0, z));
        surface->SetTransform(placed);
        job.collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
    }
    // A flatness frame on the face (none when 0), picked in the view at its label origin.
    AnnotationGDTComposite* AddFlatnessFrame(const char* name, const char* value, DWORD face, const Vector& at)
    {
        auto* row = new AnnotateFlatness;
        row->m_valueText = value;
        row->m_toleranceValue = atof(value);
        auto* frame = new AnnotationGDTComposite;
        frame->SetAnnotationName(name);
        frame->GetChildren().Add(row);
        // Id 0 leaves the frame without any face, the one case here from which no check can be
        // made.
        if (face)
            frame->m_faceIds.Add(face);
        frame->m_placement.SetTranslation(at);
        job.collection->GetAnnotations().Add(frame);
        return frame;
    }
    unsigned long CheckCount() const { return job.collection->GetFeatureChecks().GetSize(); }
    // True means only that the command was handled, not that a check was made: on a job without
    // annotations it is true and the count stays 0.
    bool Command(UINT id) { return job.view.OnCmdMsg(id, 0, nullptr, nullptr) != FALSE; }

    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(FeatureCheckCommands, FromAllAnnotationsMakesEveryCheckItCanAndIsNotRepeatable)
{
    // A job without annotations: nothing changes and nothing is shown.
    ASSERT_TRUE(Command(ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS));
    EXPECT_EQ(CheckCount(), 0u);

    AddFlatnessFrame("Top", "0.3", 12, Vector(30, 70, 0));
    AddFlatnessFrame("Faceless", "0.2", 0, Vector(70, 30, 0));
    AddFlatnessFrame("Bottom", "0.1", 11, Vector(50, 50, 0));
    const int logged = job.document.GetJobLog().GetCount();
    // The answer is scripted ahead because the box comes up while the command runs. Of the three
    // frames only the faceless one fails, hence the 1 in the text, the one new log entry and the
    // two checks.
    host.AnswerMessageBox(IDOK, "Feature Check creation failed for 1 annotations.  See log for details.");
    ASSERT_TRUE(Command(ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS));

    ASSERT_EQ(CheckCount(), 2u);
    EXPECT_EQ(job.document.GetJobLog().GetCount(), logged + 1);
    EXPECT_FALSE(job.Selection().IsActive());
    EXPECT_NE(job.view.GetLastCommandWrapper().GetLastCommand(), ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS);
}

TEST_F(FeatureCheckCommands, FromSelectedAnnotationsMakesChecksOfThePickedFramesOnly)
{
    AddFlatnessFrame("Top", "0.3", 12, Vector(30, 70, 0));
    AddFlatnessFrame("Bottom", "0.1", 11, Vector(70, 30, 0));

    ASSERT_TRUE(Command(ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS));
    EXPECT_EQ(job.Selection().mode, SelectionMode::MakeFeatureChecksFromAnnotations);
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS);
    // The pick goes to the label origin of the second frame, projected to screen coordinates.
    job.view.OnLButtonDblClk(0, job.Screen(Vector(70, 30, 0)));
    EXPECT_EQ(CheckCount(), 0u); // the step is open-ended: nothing before Enter
    job.view.FinishSelection();

    ASSERT_EQ(CheckCount(), 1u);
    // "Bottom" was added after "Top", so finding it at index 0 shows that the check comes from the
    // pick and not from the collection's order.
    EXPECT_EQ(job.collection->GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(0)->GetName(), "Bottom");
    EXPECT_FALSE(job.Selection().IsActive());
}

} // namespace
