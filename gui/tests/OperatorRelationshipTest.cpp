// A relationship made from the Relationships menu as an operator makes it: the name typed into the
// question, then the picks in the view.
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

namespace {

using OperatorRelationship = operatordesk::OperatorDesk;

} // namespace

// "Point to Point": the proposed name replaced by the operator's, the two points picked; the relationship
// in the job bears the typed name, exactly as typed.
TEST_F(OperatorRelationship, TheNameTypedForANewRelationshipIsItsName)
{
    Start();
    auto* group = new Container;
    group->SetName("Pair");
    group->AddTarget(Vector(0, 0, 0), "A", 0.0);
    group->AddTarget(Vector(100, 20, 0), "B", 0.0);
    GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().Add(group);
    GetCurrentDoc()->UpdateTreeAndView();
    Choose(ID_VIEW_AUTOSCALE);

    TypeNameWhenAsked("Gap A to B");
    Choose(ID_RELATIONSHIP_POINT_TO_POINT);
    RelationshipWrapper& relationships = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_EQ(relationships.GetCount(), 1);
    PickInTheView({Vector(0, 0, 0), Vector(100, 20, 0)});
    ASSERT_EQ(relationships.GetCount(), 1);
    EXPECT_EQ(std::string(relationships.GetAt(0)->GetName().GetString()), "Gap A to B");
    EXPECT_FALSE(GetCurrentDoc()->m_pSelection->IsActive());
    EXPECT_NE(FindNode("Gap A to B", Qt::MatchStartsWith), nullptr) << "the tree shows the name";
}

// "Groups to Objects": the typed name, then the projection options accepted; the empty relationship made
// for the picks bears the name.
TEST_F(OperatorRelationship, ANameTypedBeforeTheProjectionOptionsIsKept)
{
    Start();
    TypeNameWhenAsked("Holes to CAD");
    WhenShown([] { return ModalTitled("Query Point To Surface Options"); },
              [](QWidget& dialog) { Press(dialog, "OK"); });
    Choose(ID_RELATIONSHIP_GROUPS_TO_OBJECTS);
    RelationshipWrapper& relationships = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_EQ(relationships.GetCount(), 1);
    EXPECT_EQ(std::string(relationships.GetAt(0)->GetName().GetString()), "Holes to CAD");
    EXPECT_TRUE(GetCurrentDoc()->m_pSelection->IsActive()) << "the mode that fills it runs";
}
