// The cloud filters as their selection modes end: the result name, proximity and settings asked,
// then the kept cloud points as targets of the result group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"
#include "surfacing/DFilterCloudsToPlaneSettings.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace cloud_filter_commands_test
{
using platform::UserActions;

// A cloud with points above, on and below the plane z = 0 and one far above it.
class CloudFilterCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        auto* plane = new Plane;
        plane->SetName("Floor");
        Transform placement;
        placement.Set(Vector(0, 0, 0), Vector(0, 0, 1));
        plane->SetTransform(placement);
        Objects().Add(plane);
        floor = plane;
        cloud = new Cloud;
        cloud->SetName("C");
        for (const Vector& p : {Vector(0, 0, 1), Vector(0, 0, -1), Vector(0, 0, 0), Vector(1, 1, 3)})
            cloud->AddPoint(p);
        Objects().Add(cloud);
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? dynamic_cast<Container*>(Objects().GetAt(found)) : nullptr;
    }
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    // Answers a prompt with the text (null: Cancel), noting what it offered.
    void Answer(const char* text)
    {
        ui.AnswerModal<DAskUser>([this, text](DAskUser& box) {
            CString shown;
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(shown);
            offered.push_back(shown);
            if (text)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, text);
            UserActions::Click(box, text ? IDOK : IDCANCEL);
        });
    }
    static void ExpectPoints(const Container& group, const std::vector<std::pair<CString, Vector>>& expected)
    {
        ASSERT_EQ(group.GetTargets().GetSize(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const Target& target = *group.GetTargets().GetTarget(TargetIndex(int(i)));
            EXPECT_EQ(target.GetName(), expected[i].first);
            EXPECT_LT(target.GetPosition()->Distance(expected[i].second), 1e-6) << expected[i].first;
        }
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Plane* floor = nullptr;
    Cloud* cloud = nullptr;
    std::vector<CString> offered;
};

TEST_F(CloudFilterCommands, PlaneFilterKeepsTheNearPointsOnTheChosenSide)
{
    doc.m_pSelection->SetSelectedRefAt(0, floor->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, cloud->GetRef());
    Answer("Kept");
    Answer("2");
    ui.AnswerModal<DFilterCloudsToPlaneSettings>([](DFilterCloudsToPlaneSettings& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(DFilterCloudsToPlaneSettings::kBoth), 1u);
        EXPECT_EQ(dialog.IsDlgButtonChecked(DFilterCloudsToPlaneSettings::kPoints), 1u);
        UserActions::Click(dialog, DFilterCloudsToPlaneSettings::kPositiveOnly);
        UserActions::Click(dialog, IDOK);
    });
    Run("CTDoc::OnConstructPointsFromCloudPointsFilterCloudsToPlane");

    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "Plane Filtered Cloud Pts");
    Container* kept = Group("Kept");
    ASSERT_NE(kept, nullptr);
    // Within 2 of the floor and not below it: the point on the plane is kept too.
    ExpectPoints(*kept, {{"p0", {0, 0, 1}}, {"p1", {0, 0, 0}}});
}

TEST_F(CloudFilterCommands, CancelInTheSettingsMakesNothing)
{
    doc.m_pSelection->SetSelectedRefAt(0, floor->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, cloud->GetRef());
    Answer("Kept");
    Answer("0");
    ui.AnswerModal<DFilterCloudsToPlaneSettings>(
        [](DFilterCloudsToPlaneSettings& dialog) { UserActions::Click(dialog, IDCANCEL); });
    const unsigned long objects = Objects().GetSize();
    Run("CTDoc::OnConstructPointsFromCloudPointsFilterCloudsToPlane");
    EXPECT_EQ(Objects().GetSize(), objects);
}

TEST_F(CloudFilterCommands, PointsFilterWithoutProximityTakesTheClosestCloudPoint)
{
    auto* filter = new Container;
    filter->SetName("F");
    filter->AddTarget(Vector(0.2, 0, 0.8), "N", 0.0);
    Objects().Add(filter);
    doc.m_pSelection->pointPicks.Add(new TargetRef(filter->GetRef(), TargetIndex(0)));
    doc.m_pSelection->SetSelectedRefAt(0, cloud->GetRef());
    Answer("Near");
    Answer("0");
    Answer("0");
    Run("CTDoc::OnConstructPointsFromCloudPointsFilterCloudsToPoints");

    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0], "Point Filtered Cloud Pts");
    Container* near = Group("Near");
    ASSERT_NE(near, nullptr);
    ExpectPoints(*near, {{"N", {0, 0, 1}}});
}

} // namespace cloud_filter_commands_test
