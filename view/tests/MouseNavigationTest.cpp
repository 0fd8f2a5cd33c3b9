// Dragging in a 3-D view that has no size or no job yet: the zoom, the spin and the turn change
// nothing instead of dividing by a zero height or reaching for the job's rotation centre.
#include "platform/ui/WinMessages.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(MouseNavigation, ADragBeforeTheViewIsSetUpChangesNothing)
{
    CTView view;
    const double scale = view.GetScale();
    for (const UINT keys : {UINT(MK_CONTROL | MK_LBUTTON), UINT(MK_CONTROL | MK_RBUTTON), UINT(MK_RBUTTON)}) {
        SCOPED_TRACE(keys);
        view.OnMouseMove(keys, CPoint(40, 60));
        EXPECT_TRUE(std::isfinite(view.GetScale()));
        EXPECT_EQ(view.GetScale(), scale);
    }
}

} // namespace
