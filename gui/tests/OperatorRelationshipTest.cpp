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

// "Point to Object": the name typed at once, without a click into the question's box, goes where the
// dialog puts the keys, its first box, in place of the proposed name.
TEST_F(OperatorRelationship, ANameTypedWithoutAClickGoesIntoTheFirstBox)
{
    Start();
    bool asked = false;
    WhenShown([] { return ModalTitled(AfxGetAppName()) ? QApplication::activeModalWidget() : nullptr; },
              [&asked](QWidget& dialog) {
                  asked = true;
                  // The widget that takes the keys once the window is active.
                  QWidget* keys = dialog.focusWidget();
                  if (!keys)
                      return static_cast<QDialog&>(dialog).reject();
                  for (const QChar c : QString("Probe Tip")) {
                      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                      QApplication::sendEvent(keys, &key);
                  }
                  Pump(20);
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QApplication::sendEvent(keys, &enter);
              });
    Choose(ID_RELATIONSHIP_POINT_TO_OBJECT);
    ASSERT_TRUE(asked);
    RelationshipWrapper& relationships = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_EQ(relationships.GetCount(), 1) << "the name was taken";
    EXPECT_EQ(std::string(relationships.GetAt(0)->GetName().GetString()), "Probe Tip");
}
