// Clouds built from picked clouds and picked cloud points as their selection modes end, under the
// name the operator gives.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace cloud_copy_commands_test
{
using platform::UserActions;

class CloudCopyCommands : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // A cloud of n points at x = first, first + 1, ...
    Cloud& AddCloud(const char* name, int n, float first)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        for (int i = 0; i < n; ++i)
            cloud->AddPoint(first + float(i), 0.0f, 0.0f, 1);
        Objects().Add(cloud);
        return *cloud;
    }
    Cloud* Find(const char* name)
    {
        BlobIndex found;
        return Objects().FindCloud(name, found) ? static_cast<Cloud*>(Objects().GetAt(found)) : nullptr;
    }
    static std::vector<float> Xs(const Cloud& cloud)
    {
        std::vector<float> xs;
        for (int i = 0; i < cloud.GetPointCount(); ++i)
            xs.push_back(float(cloud.GetPoint(size_t(i)).x)); // a copy: the record is packed
        return xs;
    }
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    void Answer(const char* name)
    {
        ui.AnswerModal<DAskUser>([this, name](DAskUser& box) {
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (name)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, name ? IDOK : IDCANCEL);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    CString offered;
};

TEST_F(CloudCopyCommands, CompositeHoldsThePicksPointsInPickOrderAndHidesTheSources)
{
    Cloud& a = AddCloud("A", 3, 0.0f);
    Cloud& b = AddCloud("B", 4, 10.0f);
    doc.m_pSelection->SetSelectedRefAt(0, b.GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, a.GetRef());
    Answer("Both");
    Run("CTDoc::OnConstructPointCloudFromExistingClouds");

    EXPECT_EQ(offered, "Composite Cloud");
    Cloud* both = Find("Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(Xs(*both), (std::vector<float>{10, 11, 12, 13, 0, 1, 2}));
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
}

TEST_F(CloudCopyCommands, AnExistingCloudReceivesThePointsAlsoWhenItIsPicked)
{
    Cloud& a = AddCloud("A", 2, 0.0f);
    Cloud& b = AddCloud("B", 1, 10.0f);
    doc.m_pSelection->SetSelectedRefAt(0, a.GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, b.GetRef());
    Answer("A");
    Run("CTDoc::OnConstructPointCloudFromExistingClouds");
    // A's own points copied once, then B's.
    EXPECT_EQ(Xs(a), (std::vector<float>{0, 1, 0, 1, 10}));
    EXPECT_TRUE(a.IsVisible());
}

TEST_F(CloudCopyCommands, PickedCloudPointsAreCopiedAndTheirCloudsStayVisible)
{
    Cloud& a = AddCloud("A", 5, 0.0f);
    for (size_t i : {3u, 1u})
        doc.m_pSelection->cloudPointPicks.Add(const_cast<CloudPoint*>(&a.GetPoint(i)));
    Answer("Two");
    Run("CTDoc::OnConstructPointCloudFromExistingCloudPoints");

    EXPECT_EQ(offered, "Cloud Point Copy");
    Cloud* two = Find("Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(Xs(*two), (std::vector<float>{3, 1}));
    EXPECT_TRUE(a.IsVisible());
}

TEST_F(CloudCopyCommands, CancelOrNothingPickedMakesNoCloud)
{
    Cloud& a = AddCloud("A", 2, 0.0f);
    const unsigned long objects = Objects().GetSize();
    Run("CTDoc::OnConstructPointCloudFromExistingClouds");
    Run("CTDoc::OnConstructPointCloudFromExistingCloudPoints");
    doc.m_pSelection->SetSelectedRefAt(0, a.GetRef());
    Answer(nullptr);
    Run("CTDoc::OnConstructPointCloudFromExistingClouds");
    EXPECT_EQ(Objects().GetSize(), objects);
    EXPECT_TRUE(a.IsVisible());
}

TEST_F(CloudCopyCommands, TheDocumentsOperationsTakeTheirListsDirectly)
{
    Cloud& a = AddCloud("A", 2, 0.0f);
    Cloud& b = AddCloud("B", 2, 10.0f);
    BKWObArray<BlobRef> clouds;
    clouds.Add(b.GetRef());
    clouds.Add(a.GetRef());
    Answer("BA");
    doc.MakeCompositeCloud(clouds);
    ASSERT_NE(Find("BA"), nullptr);
    EXPECT_EQ(Xs(*Find("BA")), (std::vector<float>{10, 11, 0, 1}));

    CPtrArray points;
    points.Add(const_cast<CloudPoint*>(&b.GetPoint(1)));
    Answer("One");
    doc.MakeCloudFromCloudPoints(points);
    ASSERT_NE(Find("One"), nullptr);
    EXPECT_EQ(Xs(*Find("One")), (std::vector<float>{11}));
}

} // namespace cloud_copy_commands_test
