// Names proposed from a matcher's pairs: the first pair of an unknown point decides, points without a
// pair keep their name behind "Orig. ", and the group renames in place only when something matched.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/AutoCorrespondVectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rename_by_correspondence_test
{

// A matcher that answers with the pairs it is given.
class PlantedPairs : public AutoCorrespondVectors
{
public:
    explicit PlantedPairs(std::vector<uint32_t> pairs) : m_planted(std::move(pairs)) {}

protected:
    size_t MaxPositions() const override { return size_t(1) << 16; }
    void Match() override { m_pairs = m_planted; }

private:
    std::vector<uint32_t> m_planted;
};

class RenameByCorrespondence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        reference = AddGroup("R", {"A", "B", "C"});
        unknown = AddGroup("U", {"1", "2", "3"});
    }

    BlobRef AddGroup(const char* name, const std::vector<const char*>& points)
    {
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        const BlobIndex index = objects.FindOrCreateGroup(name, false);
        for (size_t i = 0; i < points.size(); ++i)
            static_cast<Container*>(objects.GetAt(index))->AddTarget(Vector(double(i), 0, 0), points[i], 0.0);
        return BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), index);
    }

    std::vector<std::string> Names(const BlobRef& group)
    {
        std::vector<std::string> names;
        const ContainerTargetArray& points = doc.GetDatabase().GetTargetGroup(group)->GetTargets();
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            names.emplace_back(points.GetAt(i)->GetName());
        return names;
    }

    CTDoc doc;
    BlobRef reference, unknown;
};

TEST_F(RenameByCorrespondence, TheFirstPairOfAPointDecidesAndUnpairedPointsKeepTheirNameAsOriginal)
{
    // Point 1 is paired twice (with C first, then A); point 0 with B; point 2 not at all. A second
    // pair of B shows that a reference name may be handed out twice.
    PlantedPairs matcher({AutoCorrespondVectors::Pair(1, 2), AutoCorrespondVectors::Pair(1, 0),
                          AutoCorrespondVectors::Pair(0, 1)});
    ASSERT_TRUE(doc.RenameGroupByCorrespondence(reference, unknown, 0.1, false, matcher));
    EXPECT_EQ(Names(unknown), (std::vector<std::string>{"B", "C", "Orig. 3"}));
    EXPECT_EQ(Names(reference), (std::vector<std::string>{"A", "B", "C"}));

    PlantedPairs twice({AutoCorrespondVectors::Pair(0, 1), AutoCorrespondVectors::Pair(2, 1)});
    const BlobRef other = AddGroup("V", {"x", "y", "z"});
    ASSERT_TRUE(doc.RenameGroupByCorrespondence(reference, other, 0.1, false, twice));
    EXPECT_EQ(Names(other), (std::vector<std::string>{"B", "Orig. y", "B"}));
}

TEST_F(RenameByCorrespondence, NoPairOrAPairOutsideTheGroupsRenamesNothing)
{
    PlantedPairs none({});
    EXPECT_FALSE(doc.RenameGroupByCorrespondence(reference, unknown, 0.1, false, none));
    // A pair naming a reference point the group does not have is no partner.
    PlantedPairs outside({AutoCorrespondVectors::Pair(0, 7)});
    ASSERT_TRUE(doc.RenameGroupByCorrespondence(reference, unknown, 0.1, false, outside));
    EXPECT_EQ(Names(unknown), (std::vector<std::string>{"Orig. 1", "Orig. 2", "Orig. 3"}));
}

} // namespace rename_by_correspondence_test
