// The hole group check: its holes and filters go through the job file; it evaluates nothing.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWFeatureHoleGroupCheck.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Depth is derived from the radius, so radius 6 gives depth 18. The hole is allocated here and the
// tests hand it to an array without deleting it themselves.
HoleFeature* GroupHole(double x, double radius)
{
    auto* hole = new HoleFeature;
    hole->position = Vector(x, 2, 3);
    hole->axis = Vector(0, 0, 1);
    hole->radius = radius;
    hole->depth = 3 * radius;
    return hole;
}

// The top offset is a tenth of the outer radius, so one argument gives two different values to
// check: 18 gives 1.8.
HoleFilter* GroupFilter(double outer)
{
    auto* filter = new HoleFilter;
    filter->planeOuterRadius = outer;
    filter->holeTopOffset = outer / 10;
    return filter;
}

TEST(HoleGroupCheck, JobFileKeepsHolesAndFilters)
{
    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
    const CString path = (folder / "group.dov").c_str();
    {
        // The inner block destroys this job before the file is opened again, so what is checked
        // below comes from the file and not from objects still in memory.
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        auto* check = new BKWFeatureHoleGroupCheck;
        check->SetName("Group");
        check->GetNominalHoles().Add(GroupHole(10, 4));
        check->GetNominalHoles().Add(GroupHole(40, 6));
        check->GetFilters().Add(GroupFilter(12));
        check->GetFilters().Add(GroupFilter(18));
        job.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
        ASSERT_TRUE(job.OnSaveDocument(path));
    }
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    CollectionFeatureChecks& checks = reopened.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    ASSERT_EQ(checks.GetSize(), 1u);
    // The array hands out the base type. The cast succeeds only if the file brought back the
    // concrete class, and the assertion stops the test before a null pointer is used.
    auto* group = dynamic_cast<BKWFeatureHoleGroupCheck*>(checks.BKWObArray<FeatureCheckBase>::GetAt(0));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetName(), "Group");
    ASSERT_EQ(group->GetNominalHoles().GetSize(), 2u);
    // The measured list was saved empty. A count of zero shows that the nominal holes didn't end
    // up in it.
    EXPECT_EQ(group->GetMeasuredHoles().GetSize(), 0u);
    ASSERT_EQ(group->GetFilters().GetSize(), 2u);
    // The second hole is checked because its values differ from the first one's 10 and 4, which
    // also proves the order.
    EXPECT_DOUBLE_EQ(group->GetNominalHoles()[1].position.x, 40.0);
    EXPECT_DOUBLE_EQ(group->GetNominalHoles()[1].radius, 6.0);
    EXPECT_DOUBLE_EQ(group->GetNominalHoles()[1].depth, 18.0);
    EXPECT_DOUBLE_EQ(group->GetFilters()[0].planeOuterRadius, 12.0);
    EXPECT_DOUBLE_EQ(group->GetFilters()[1].holeTopOffset, 1.8);
}

TEST(HoleGroupCheck, RecordReadsBackAndCutShortRecordsFail)
{
    BKWFeatureHoleGroupCheck check;
    check.GetNominalHoles().Add(GroupHole(1, 2));
    // The measured hole differs slightly from the nominal one, so reading the two lists in the
    // wrong order would give radius 2 instead of 2.1.
    check.GetMeasuredHoles().Add(GroupHole(1.1, 2.1));
    check.GetFilters().Add(GroupFilter(5));
    RecordBytes bytes = Store(check);
    BKWFeatureHoleGroupCheck loaded;
    Load(bytes, loaded);
    EXPECT_EQ(loaded.GetMeasuredHoles().GetSize(), 1u);
    EXPECT_DOUBLE_EQ(loaded.GetMeasuredHoles()[0].radius, 2.1);
    EXPECT_TRUE(EveryPrefixThrows<BKWFeatureHoleGroupCheck>(bytes));
}

TEST(HoleGroupCheck, EvaluatesNothingAndScalesEveryLength)
{
    BKWFeatureHoleGroupCheck check;
    check.GetNominalHoles().Add(GroupHole(10, 4));
    check.GetMeasuredHoles().Add(GroupHole(11, 5));
    check.GetFilters().Add(GroupFilter(12));
    // This message is put in beforehand to show that Evaluate neither clears the list nor adds to
    // it.
    check.GetMessages().Add("kept");
    EXPECT_EQ(check.Evaluate(), 0);
    EXPECT_EQ(check.GetMessages().GetSize(), 1);
    EXPECT_EQ(check.GetStatus(), FeatureCheckBase::incomplete);

    // Each of the three lists is looked at after doubling: nominal radius 4 becomes 8, measured
    // radius 5 becomes 10 and the filter's 12 becomes 24.
    check.ScaleLengths(2.0);
    EXPECT_DOUBLE_EQ(check.GetNominalHoles()[0].position.x, 20.0);
    EXPECT_DOUBLE_EQ(check.GetNominalHoles()[0].radius, 8.0);
    EXPECT_DOUBLE_EQ(check.GetMeasuredHoles()[0].radius, 10.0);
    EXPECT_DOUBLE_EQ(check.GetFilters()[0].planeOuterRadius, 24.0);
}

} // namespace
