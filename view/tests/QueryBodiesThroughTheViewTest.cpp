// A query mode driven as the operator drives it, down to the document change its body makes: the
// reference point double-clicked, then the points, then Enter.
#include <gtest/gtest.h>

#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/tests/ViewTestJob.h"

namespace query_bodies_through_the_view_test
{

TEST(QueryBodiesThroughTheView, PointsToSinglePointMakesTheWhiskersFromTheFirstPick)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(100, 100, 0)});
    job.view.OnInitialUpdate();
    job.view.BeginSelection(SelectionMode::QueryPointsToSinglePoint, nullptr, TRUE);
    for (const Vector& at : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0)})
        job.view.OnLButtonDblClk(0, job.Screen(at));
    job.view.FinishSelection();

    VectorContainer* made = nullptr;
    CollectionBlobs& objects = job.collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (auto* group = dynamic_cast<VectorContainer*>(objects.GetAt(i)))
            made = group;
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetVectors().GetCount(), 2);
    EXPECT_LT(made->GetVectors().GetAt(0)->m_base.Distance({0, 0, 0}), 1e-9);
    EXPECT_LT(made->GetVectors().GetAt(0)->m_vector.Distance({100, 0, 0}), 1e-9);
    EXPECT_LT(made->GetVectors().GetAt(1)->m_vector.Distance({0, 100, 0}), 1e-9);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

} // namespace query_bodies_through_the_view_test
