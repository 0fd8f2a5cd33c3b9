// Every operation that a selection mode names has a registered body, but for the ones listed below as
// not built yet. The list only shrinks: a listed operation that gains a body must leave the list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/selection/SelectionBodies.h"
#include "view/selection/SelectionModeTable.h"

namespace selection_bodies_coverage_test
{

// Operations whose selection modes still end with "This command is not available yet.".
const std::set<std::string>& NotYetBuilt()
{
    static const std::set<std::string> names = {
        "Instrument::OnWatchPointToSurfacePick",
    };
    return names;
}

std::set<std::string> OperationsOfTheModeTable()
{
    std::set<std::string> names;
    for (const selection::ModeDefinition& mode : selection::ModeDefinitions())
        for (const char* body : mode.bodies)
            names.insert(body);
    return names;
}

TEST(SelectionBodiesCoverage, EveryNamedOperationHasABodyButTheListedOnes)
{
    const std::set<std::string> operations = OperationsOfTheModeTable();
    ASSERT_FALSE(operations.empty());
    for (const std::string& operation : operations) {
        if (!NotYetBuilt().count(operation)) {
            EXPECT_TRUE(SelectionBodies::IsRegistered(operation.c_str())) << operation << " has no body";
        }
    }
}

TEST(SelectionBodiesCoverage, TheNotYetListHoldsOnlyUnbuiltOperationsOfTheTable)
{
    const std::set<std::string> operations = OperationsOfTheModeTable();
    for (const std::string& operation : NotYetBuilt()) {
        EXPECT_TRUE(operations.count(operation)) << operation << " is named by no selection mode";
        EXPECT_FALSE(SelectionBodies::IsRegistered(operation.c_str()))
            << operation << " has a body now: take it off the list";
    }
}

} // namespace selection_bodies_coverage_test
