// Construct > Point(s) > Enter (Ctrl+P): "Add Points to Model" adds one point per "Add Point" in the
// working frame, in Cartesian, cylindrical or spherical coordinates, and stays open until "Done".
#include "app/LastCommandWrapper.h"
#include "document/constructions/DAddPoints.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace add_points_command_test
{
using platform::UserActions;

CString Shown(CWnd& dialog, int id)
{
    CString text;
    UserActions::Control(dialog, id).GetWindowText(text);
    return text;
}

double Value(CWnd& dialog, int id) { return std::atof(Shown(dialog, id).GetString()); }

class AddPointsCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        // A working frame turned about z by 90 degrees and moved.
        auto* working = new Frame;
        placement.SetRotation(Vector(0, 0, 1), std::acos(-1.0) / 2);
        placement.SetTranslation(Vector(100, 0, 0));
        working->SetTransform(placement);
        job.collection->GetBlobs().Add(working);
        ASSERT_TRUE(job.document.SetWorkingFrame(working->GetRef()));
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Ctrl+P with the script acting in the dialog.
    void Enter(std::function<void(DAddPoints&)> script)
    {
        ui.AnswerModal<DAddPoints>([script](DAddPoints& dialog) {
            script(dialog);
            UserActions::Click(dialog, IDCANCEL); // "Done"
        });
        job.view.SendMessage(WM_COMMAND, ID_KEY_CTRL_P, 0);
    }
    void Type(DAddPoints& dialog, const char* group, const char* name, double a, double b, double c)
    {
        UserActions::Type(dialog, IDC_ADD_POINTS_GROUP, group);
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, name);
        const UINT values[3] = {IDC_ADD_POINTS_VALUE1, IDC_ADD_POINTS_VALUE2, IDC_ADD_POINTS_VALUE3};
        const double typed[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            CString text;
            text.Format("%.10g", typed[i]);
            UserActions::Type(dialog, int(values[i]), text);
        }
    }
    Container* Group(const char* name)
    {
        BlobIndex index;
        if (!job.collection->GetBlobs().FindByName(name, index, RUNTIME_CLASS(Container)))
            return nullptr;
        return dynamic_cast<Container*>(job.collection->GetBlobs().GetAt(index));
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    Transform placement;
};

// R 10 at Theta 0 lies 10 along the working X axis; the fields then read 0 with the kind kept and
// the name advanced, and a second point goes into the same group.
TEST_F(AddPointsCommand, ACylindricPointLiesInTheWorkingFrameAndTheDialogStaysOpen)
{
    Enter([this](DAddPoints& dialog) {
        EXPECT_EQ(static_cast<CButton&>(UserActions::Control(dialog, IDC_ADD_POINTS_CARTESIAN)).GetCheck(), 1);
        UserActions::Click(dialog, IDC_ADD_POINTS_CYLINDRIC);
        EXPECT_EQ(Shown(dialog, IDC_ADD_POINTS_LABEL1), "R");
        EXPECT_EQ(Shown(dialog, IDC_ADD_POINTS_LABEL2), "Theta");
        Type(dialog, "Typed", "p1", 10, 0, 0);
        UserActions::Click(dialog, IDOK); // "Add Point"
        EXPECT_EQ(Shown(dialog, IDC_ADD_POINTS_NAME), "p2");
        for (UINT id : {IDC_ADD_POINTS_VALUE1, IDC_ADD_POINTS_VALUE2, IDC_ADD_POINTS_VALUE3})
            EXPECT_EQ(Value(dialog, int(id)), 0.0);
        EXPECT_EQ(static_cast<CButton&>(UserActions::Control(dialog, IDC_ADD_POINTS_CYLINDRIC)).GetCheck(), 1);
        UserActions::Click(dialog, IDOK); // p2 at the working origin
    });
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_KEY_CTRL_P);
    Container* group = Group("Typed");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTargets().GetSize(), 2);
    EXPECT_EQ(group->GetTargets().GetAt(0)->GetName(), "p1");
    EXPECT_LT(group->GetTargets().GetAt(0)->GetPosition()->Distance(placement * Vector(10, 0, 0)), 1e-9);
    EXPECT_LT(group->GetTargets().GetAt(1)->GetPosition()->Distance(placement * Vector(0, 0, 0)), 1e-9);
    EXPECT_EQ(job.document.m_strCurrentGroupName, "Typed");
}

// Switching the kind carries the typed point over: Cartesian to cylindrical and spherical and back.
TEST_F(AddPointsCommand, SwitchingTheKindKeepsThePoint)
{
    Enter([](DAddPoints& dialog) {
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE1, "3");
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE2, "4");
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE3, "12");
        UserActions::Click(dialog, IDC_ADD_POINTS_CYLINDRIC);
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE1), 5.0, 1e-6); // the radius about z
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE3), 12.0, 1e-6);
        UserActions::Click(dialog, IDC_ADD_POINTS_SPHERIC);
        EXPECT_EQ(Shown(dialog, IDC_ADD_POINTS_LABEL3), "Phi");
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE1), 13.0, 1e-6); // the range
        UserActions::Click(dialog, IDC_ADD_POINTS_CARTESIAN);
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE1), 3.0, 1e-5);
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE2), 4.0, 1e-5);
        EXPECT_NEAR(Value(dialog, IDC_ADD_POINTS_VALUE3), 12.0, 1e-5);
    });
}

// Empty names and a name taken in the group are refused with the dialog left open; a blank
// collection means the active one.
TEST_F(AddPointsCommand, EmptyOrTakenNamesAreRefused)
{
    job.AddGroup("Known", {Vector(1, 1, 1)}); // holds P1
    const unsigned long collections = job.document.GetDatabase().GetSize();
    Enter([this](DAddPoints& dialog) {
        UserActions::Type(dialog, IDC_CONSTRUCT_COLLECTION, " ");
        Type(dialog, "", "q", 0, 0, 0);
        ui.AnswerMessageBox(IDOK, "Blank group names are not allowed!");
        UserActions::Click(dialog, IDOK);
        Type(dialog, "Known", "", 0, 0, 0);
        ui.AnswerMessageBox(IDOK, "Blank point names are not allowed!");
        UserActions::Click(dialog, IDOK);
        Type(dialog, "Known", "P1", 0, 0, 0);
        ui.AnswerMessageBox(IDOK, "Point name already used in this group.");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Group("Known")->GetTargets().GetSize(), 1);
    EXPECT_EQ(job.document.GetDatabase().GetSize(), collections);
}
} // namespace add_points_command_test
