// The picked point group made into a cloud under the name the operator gives: the offered name,
// the points and offsets carried over, differing offsets told, and Cancel making nothing.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace cloud_from_group_command_test
{

using platform::UserActions;

class CloudFromGroupCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.OnNewDocument());
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 2, 3), "A", 0.5);
        group->AddTarget(Vector(4, 5, 6), "B", 0.5);
        groupRef = BlobRef(CollectionIndex(document.GetDatabase().GetActiveCollectionRef().GetCollectionIndex()),
                           blobs().Add(group));
        auto* taken = new Cloud;
        taken->SetName("From Group: G");
        blobs().Add(taken);
    }
    CollectionBlobs& blobs() { return document.GetDatabase().GetActiveCollection()->GetBlobs(); }
    bool RunOnPick()
    {
        document.m_pSelection->Clear();
        document.m_pSelection->SetSelectedRefAt(0, groupRef);
        SelectionBodyCall call(document, view, SelectionMode::ConstructPointCloudFromExistingPointGroup);
        return SelectionBodies::Run("CTDoc::OnConstructPointCloudFromExistingPointGroup", call);
    }
    // Answers the name prompt, remembering the name offered.
    void AnswerName(const char* name)
    {
        host.AnswerModal<DAskUser>([this, name](DAskUser& box) {
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (!name) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, IDOK);
        });
    }
    Cloud* CloudNamed(const char* name)
    {
        BlobIndex index;
        return blobs().FindCloud(name, index) ? static_cast<Cloud*>(blobs().GetAt(index)) : nullptr;
    }

    platform::ScriptedUiHost host;
    CTDoc document;
    CTView view;
    BlobRef groupRef;
    CString offered;
};

TEST_F(CloudFromGroupCommand, ThePickedGroupBecomesACloudWithItsOffsets)
{
    AnswerName("Scan");
    ASSERT_TRUE(RunOnPick());
    EXPECT_EQ(offered, CString("From Group: G1"));
    Cloud* cloud = CloudNamed("Scan");
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->GetPointCount(), 2);
    const CloudPoint& second = cloud->GetPoint(1);
    EXPECT_EQ(Vector(second.x, second.y, second.z), Vector(4, 5, 6));
    EXPECT_EQ(cloud->GetPlanarOffset(), 0.5);
    EXPECT_EQ(cloud->GetRadialOffset(), 0.5);
}

TEST_F(CloudFromGroupCommand, DifferingOffsetsAreToldAndCancelMakesNothing)
{
    document.GetDatabase().GetTargetGroup(groupRef)->GetTargets().GetTarget(TargetIndex(1))->SetOffsets(0.5, 0.1);
    AnswerName("Mixed");
    host.AnswerMessageBox(IDOK, "Point offsets varied across the group, so the cloud offsets were left at zero.");
    ASSERT_TRUE(RunOnPick());
    Cloud* mixed = CloudNamed("Mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->GetPointCount(), 2);
    EXPECT_EQ(mixed->GetPlanarOffset(), 0.0);
    EXPECT_TRUE(mixed->GetPropertiesTracker().IsAlreadyPopped(false));

    const auto before = blobs().GetSize();
    AnswerName(nullptr);
    ASSERT_TRUE(RunOnPick());
    EXPECT_EQ(blobs().GetSize(), before);
}

} // namespace cloud_from_group_command_test
