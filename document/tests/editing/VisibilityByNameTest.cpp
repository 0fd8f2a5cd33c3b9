// Objects shown, hidden and highlighted by name in the active or a named collection, and the first
// picked object's visibility toggled.
#include "document/tests/PickedObjectsJob.h"

#include <functional>

namespace visibility_by_name_test
{

class VisibilityByName : public PickedObjectsJob
{
protected:
    // The base class goes first, since the lines after it already need a document with an active
    // collection.
    void SetUp() override
    {
        PickedObjectsJob::SetUp();
        doc.GetDatabase().GetActiveCollection()->SetName("Part");
        // Both collections hold a plane called "Datum", so a lookup in the wrong collection
        // changes the wrong plane and the test sees it.
        activeDatum = &AddPlane("Datum", {0, 0, 0}, {0, 0, 1}, 1.0);
        auto* fixture = new Collection;
        fixture->SetName("Fixture");
        // "Part" stays the active collection after this, which is why lookups without a collection
        // name find activeDatum.
        doc.GetDatabase().AddCollection(fixture);
        fixtureDatum = new Plane;
        fixtureDatum->SetName("Datum");
        fixture->GetBlobs().Add(fixtureDatum);
    }
    Plane* activeDatum = nullptr;
    Plane* fixtureDatum = nullptr;
};

TEST_F(VisibilityByName, TheNamedObjectOfTheActiveOrTheNamedCollectionChanges)
{
    EXPECT_TRUE(doc.ShowObjectByName("datum", false)); // names compare as the job compares them
    EXPECT_FALSE(activeDatum->IsVisible());
    EXPECT_TRUE(fixtureDatum->IsVisible());
    EXPECT_TRUE(doc.HighlightObjectByName("Datum", true));
    EXPECT_TRUE(activeDatum->IsHighlighted());
    EXPECT_FALSE(fixtureDatum->IsHighlighted());

    EXPECT_TRUE(doc.ShowObjectInCollection("Fixture", "Datum", false));
    EXPECT_FALSE(fixtureDatum->IsVisible());
    EXPECT_TRUE(doc.ShowObjectInCollection("Fixture", "Datum", true));
    EXPECT_TRUE(fixtureDatum->IsVisible());
    EXPECT_TRUE(doc.HighlightObjectInCollection("Fixture", "Datum", true));
    EXPECT_TRUE(fixtureDatum->IsHighlighted());
    // The active collection can also be reached by its own name.
    EXPECT_TRUE(doc.HighlightObjectInCollection("Part", "Datum", false));
    EXPECT_FALSE(activeDatum->IsHighlighted());
    EXPECT_FALSE(activeDatum->IsVisible()) << "highlighting leaves visibility alone";
}

TEST_F(VisibilityByName, AMissingCollectionOrObjectChangesNothing)
{
    // Each call asks for the opposite of the planes' present state, hiding what is shown or
    // highlighting what is not. A call that hit a plane by mistake would therefore leave a trace.
    const struct {
        const char* what;
        std::function<bool()> call;
    } cases[] = {
        {"no such object", [&] { return doc.ShowObjectByName("Other", false); }},
        {"no such object to highlight", [&] { return doc.HighlightObjectByName("Other", true); }},
        {"no such collection", [&] { return doc.ShowObjectInCollection("Nowhere", "Datum", false); }},
        {"no such object there", [&] { return doc.ShowObjectInCollection("Fixture", "Other", false); }},
        {"no such collection to highlight", [&] { return doc.HighlightObjectInCollection("Nowhere", "Datum", true); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.call()) << c.what;
        // Both planes are checked after each call, so a failure names the call that caused it.
        for (Plane* datum : {activeDatum, fixtureDatum}) {
            EXPECT_TRUE(datum->IsVisible()) << c.what;
            EXPECT_FALSE(datum->IsHighlighted()) << c.what;
        }
    }
}

TEST_F(VisibilityByName, ToggleVisibilityFlipsTheFirstPickOnly)
{
    Plane& second = AddPlane("Second", {0, 0, 5}, {0, 0, 1}, 1.0);
    // The plane starts visible, so the first toggle hides it and the second shows it again. The
    // picks are set anew in each pass, so the result does not depend on what the toggle leaves in
    // the selection.
    for (bool expected : {false, true}) {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, activeDatum->GetRef());
        doc.m_pSelection->SetSelectedRefAt(1, second.GetRef());
        doc.ToggleVisibility();
        EXPECT_EQ(activeDatum->IsVisible(), expected);
        EXPECT_TRUE(second.IsVisible());
    }
    doc.m_pSelection->Clear();
    doc.ToggleVisibility(); // nothing picked
    // With no pick the plane stays as the loop left it, visible.
    EXPECT_TRUE(activeDatum->IsVisible());
}

TEST_F(VisibilityByName, HidingAndShowingThePicksKeepsThemPickedAndLeavesTheOthers)
{
    Plane& second = AddPlane("Second", {0, 0, 5}, {0, 0, 1}, 1.0);
    // Hiding must come first: the planes start visible, and showing them would prove nothing
    // otherwise.
    const struct {
        const char* operation;
        SelectionMode mode;
        bool visible;
    } steps[] = {
        {"CTDoc::OnViewObjectVisibilityHideObjects", SelectionMode::ViewObjectVisibilityHideObjects, false},
        {"CTDoc::OnViewObjectVisibilityShowObjects", SelectionMode::ViewObjectVisibilityShowObjects, true},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Run(step.operation, step.mode, {activeDatum}));
        EXPECT_EQ(activeDatum->IsVisible(), step.visible) << step.operation;
        EXPECT_TRUE(second.IsVisible()) << step.operation;
        EXPECT_TRUE(fixtureDatum->IsVisible()) << step.operation;
        // The body after the mode still reads what was picked.
        ASSERT_EQ(doc.m_pSelection->GetSelectedCount(), 1) << step.operation;
        // The references are compared by value, so this checks which object is picked, not where
        // its reference is kept.
        EXPECT_TRUE(*doc.m_pSelection->GetSelectedBlobRef(0) == activeDatum->GetRef()) << step.operation;
    }
}

} // namespace visibility_by_name_test
