// The document's vector chooser offered through the view: several ticked vectors or the one current
// in the tree come back as references into the view's own job; true only when one was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRef.h"
#include "document/selection/DSelectTargets.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/TreeSearch.h"
#include "view/tests/ViewTestJob.h"

namespace
{
using platform::UserActions;
using platform::testing::FindLabel;

class ViewChoosers : public testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        auto* group = new VectorContainer;
        group->SetName("Devs");
        for (const char* name : {"V1", "V2", "V3"})
            group->AddNamedVector(name, Vector(), Vector(0, 0, 1));
        job.collection->GetBlobs().Add(group);
        job.document.GetRootFolder().AddCollectionRef(CollectionRef(job.collection->GetIndex()));
        devs = group->GetRef();
        SetCurrentDoc(&other); // the view chooses in its own job, not in the current one
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        host.VerifyAllAnswersUsed();
    }
    VectorRef Devs(int index) const { return VectorRef(devs, VectorIndex(ArrayIndex(index))); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    CTDoc other;
    BlobRef devs;
};

TEST_F(ViewChoosers, SelectVectorRefsGivesTheChosenVectorsOfTheViewsJob)
{
    using Answer = std::function<void(DSelectVectors&)>;
    const struct
    {
        const char* what;
        bool single;
        Answer answer;
        bool chosen;
        std::vector<int> vectors;
    } cases[] = {
        {"two ticked", false,
         [](DSelectVectors& chooser) {
             chooser.GetTree().SetCheck(FindLabel(chooser.GetTree(), "V3"), TRUE);
             chooser.GetTree().SetCheck(FindLabel(chooser.GetTree(), "V1"), TRUE);
             UserActions::Click(chooser, IDOK);
         },
         true, {0, 2}},
        {"none ticked", false, [](DSelectVectors& chooser) { UserActions::Click(chooser, IDOK); }, false, {}},
        {"cancelled", false,
         [](DSelectVectors& chooser) {
             chooser.GetTree().SetCheck(FindLabel(chooser.GetTree(), "V2"), TRUE);
             chooser.EndDialog(IDCANCEL);
         },
         false, {}},
        {"the current one", true,
         [](DSelectVectors& chooser) {
             chooser.GetTree().SelectItem(FindLabel(chooser.GetTree(), "V2"));
             UserActions::Click(chooser, IDOK);
         },
         true, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.AnswerModal<DSelectVectors>([&c](DSelectVectors& chooser) {
            EXPECT_EQ(bool(chooser.IsSingleSelection()), c.single);
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            c.answer(chooser);
        });
        BKWObArray<VectorRef> refs;
        EXPECT_EQ(job.view.SelectVectorRefs(refs, c.single), c.chosen);
        if (!c.chosen)
            continue;
        ASSERT_EQ(refs.GetSize(), c.vectors.size());
        for (std::size_t i = 0; i < c.vectors.size(); ++i)
            EXPECT_TRUE(refs[i] == Devs(c.vectors[i])) << i;
    }
}

} // namespace
