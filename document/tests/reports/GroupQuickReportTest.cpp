// "First Group", "Second Group": a quick report of the two groups compared point by point, with the
// comparison kept out of the job while its report window may still read it.
#include "document/database/items/CollectionReports.h"
#include "document/tests/PickedObjectsJob.h"
#include "objects/Container.h"
#include "platform/core/Exceptions.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipWrapper.h"

namespace group_quick_report_test
{

class GroupQuickReport : public PickedObjectsJob
{
protected:
    Container& AddGroup(const char* name, std::initializer_list<std::pair<const char*, Vector>> points)
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        for (const auto& [point, position] : points)
            group->AddTarget(position, point, 0.0);
        return *group;
    }
};

TEST_F(GroupQuickReport, TheGroupsAreComparedAndReportedOutsideTheJob)
{
    Container& nominal = AddGroup("Nominal", {{"P1", {0, 0, 0}}, {"P2", {1, 0, 0}}, {"Lone", {5, 5, 5}}});
    Container& actual = AddGroup("Actual", {{"P2", {1, 0, 0.2}}, {"P1", {0, 0, 0.5}}});
    const int relationshipsBefore = doc.GetDatabase().GetActiveCollection()->GetRelationships().GetCount();

    ASSERT_TRUE(Run("CTDoc::OnFirstGroup", SelectionMode::FirstGroup, {&nominal, &actual}));

    ASSERT_EQ(doc.m_quickReportRelationships.size(), 1u);
    auto* comparison = dynamic_cast<GroupToGroupRel*>(doc.m_quickReportRelationships[0].get());
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->GetName(), CString("Nominal to Actual"));
    // Paired by name, in the first group's order; the lone point has no partner.
    ASSERT_EQ(comparison->GetPairCount(), 2);
    EXPECT_NEAR(comparison->GetAbsMax(), 0.5, 1e-12);
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection()->GetRelationships().GetCount(), relationshipsBefore);
    EXPECT_EQ(doc.GetTemporaryReports().GetSize(), 1u) << "the report opened as a temporary report";
    EXPECT_EQ(doc.m_pSelection->mode, SelectionMode::None);

    // A new job releases the comparison along with the report that reads it.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_quickReportRelationships.empty());
    EXPECT_EQ(doc.GetTemporaryReports().GetSize(), 0u);
}

TEST_F(GroupQuickReport, WithoutTwoGroupsNothingIsReported)
{
    Container& only = AddGroup("Only", {{"P1", {0, 0, 0}}});
    ASSERT_TRUE(Run("CTDoc::OnFirstGroup", SelectionMode::FirstGroup, {&only}));
    EXPECT_TRUE(doc.m_quickReportRelationships.empty());
    EXPECT_EQ(doc.GetTemporaryReports().GetSize(), 0u);

    // A second group picked, then removed before the picks are taken: naming the comparison after the
    // picks, as its first step does, would read an object that is gone; the report leaves it be.
    Container& gone = AddGroup("Gone", {{"P1", {0, 0, 1}}});
    const BlobRef goneRef = gone.GetRef();
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, only.GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, goneRef);
    doc.GetDatabase().RemoveBlob(goneRef);
    EXPECT_THROW(doc.GetDatabase().GetBlob(goneRef), CInvalidArgException);
    SelectionBodyCall call(doc, view, SelectionMode::FirstGroup);
    EXPECT_NO_THROW(SelectionBodies::Run("CTDoc::OnFirstGroup", call));
    EXPECT_TRUE(doc.m_quickReportRelationships.empty());
    EXPECT_EQ(doc.GetTemporaryReports().GetSize(), 0u);
    EXPECT_EQ(doc.m_pSelection->mode, SelectionMode::None);
}

} // namespace group_quick_report_test
