// Every operation that a selection mode names has a registered body.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/selection/SelectionBodies.h"
#include "view/selection/SelectionModeTable.h"

// Gathers the body names of the whole mode table into a set, so a name shared by several modes is
// asked of the registry once, and reports each one without a body by name.
TEST(SelectionBodiesCoverage, EveryNamedOperationHasABody)
{
    std::set<std::string> operations;
    for (const selection::ModeDefinition& mode : selection::ModeDefinitions())
        for (const char* body : mode.bodies)
            operations.insert(body);
    // An empty table would let the loop below pass without checking a thing.
    ASSERT_FALSE(operations.empty());
    for (const std::string& operation : operations)
        EXPECT_TRUE(SelectionBodies::IsRegistered(operation.c_str())) << operation << " has no body";
}
