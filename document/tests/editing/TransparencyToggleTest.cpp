// "Select Object to toggle transparency": only the picked object turns see-through, and back.
#include "document/tests/PickedObjectsJob.h"
#include "objects/Frame.h"

namespace transparency_toggle_test
{

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TransparencyToggle : public PickedObjectsJob
{
};

TEST_F(TransparencyToggle, ThePickedObjectTurnsSeeThroughAndBackTheOthersStay)
{
    Plane& picked = AddPlane("Picked", {0, 0, 0}, {0, 0, 1}, 1.0);
    Plane& other = AddPlane("Other", {0, 0, 5}, {0, 0, 1}, 1.0);
    // Checked first, because the test relies on the plane starting opaque: the first run then has
    // to switch it on and the second, with the same pick, off again.
    ASSERT_FALSE(picked.IsTransparent());
    ASSERT_TRUE(Run("CTDoc::OnViewObjectVisibilityTransparentToggle", SelectionMode::ViewObjectVisibilityTransparentToggle,
                    {&picked}));
    EXPECT_TRUE(picked.IsTransparent());
    EXPECT_FALSE(other.IsTransparent());
    ASSERT_TRUE(Run("CTDoc::OnViewObjectVisibilityTransparentToggle", SelectionMode::ViewObjectVisibilityTransparentToggle,
                    {&picked}));
    EXPECT_FALSE(picked.IsTransparent());
}

TEST_F(TransparencyToggle, WithoutAPickNothingChanges)
{
    Plane& plane = AddPlane("P", {0, 0, 0}, {0, 0, 1}, 1.0);
    // An empty pick is no error: the operation still has to report success.
    ASSERT_TRUE(Run("CTDoc::OnViewObjectVisibilityTransparentToggle", SelectionMode::ViewObjectVisibilityTransparentToggle, {}));
    EXPECT_FALSE(plane.IsTransparent());
}

} // namespace transparency_toggle_test
