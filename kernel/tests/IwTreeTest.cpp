#include "kernel/IwTree.h"

#include <gtest/gtest.h>

namespace {

IwExtent3d Box(IwVector3d a, IwVector3d b)
{
    IwExtent3d box;
    box.Add(a);
    box.Add(b);
    return box;
}

TEST(IwTree, BoxQueriesGiveTheObjectsMeetingTheBoxOnceInEntryOrder)
{
    std::unique_ptr<IwTree> tree;
    EXPECT_EQ(IwTree::Create(IwExtent3d(), 100, 10, tree), IW_ERR_GENERAL); // empty box
    ASSERT_EQ(IwTree::Create(Box({0, 0, 0}, {10, 10, 10}), 1000, 100, tree), IW_SUCCESS);
    ASSERT_GT(tree->GetCellsPerAxis(), 1);
    int objects[4] = {0, 1, 2, 3};
    // A point, a box spanning many cells, a point outside the tree's box, a point far away inside.
    tree->AddToSpatialTree(1, &objects[0], Box({5, 5, 5}, {5, 5, 5}));
    tree->AddToSpatialTree(2, &objects[1], Box({1, 1, 1}, {9, 9, 9}));
    tree->AddToSpatialTree(1, &objects[2], Box({-5, 5, 5}, {-5, 5, 5}));
    tree->AddToSpatialTree(1, &objects[3], Box({9.5, 0.5, 0.5}, {9.5, 0.5, 0.5}));

    std::vector<IwTreeObject> found;
    ASSERT_EQ(tree->GetObjectsInBox(Box({4, 4, 4}, {6, 6, 6}), found), IW_SUCCESS);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].object, &objects[0]);
    EXPECT_EQ(found[1].object, &objects[1]);
    EXPECT_EQ(found[1].kind, 2);

    tree->GetObjectsInBox(Box({-6, 4, 4}, {-4, 6, 6}), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].object, &objects[2]);

    // A box touching an object's extent meets it.
    tree->GetObjectsInBox(Box({9.5, 0, 0}, {10, 0.5, 0.5}), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].object, &objects[3]);
}

} // namespace
