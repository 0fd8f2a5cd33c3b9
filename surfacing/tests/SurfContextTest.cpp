// The geometry kernel's one context: the application object's while there is one, which the program's
// kernel work reaches; a process without one keeps its own.
#include "app/CTApp.h"
#include "surfacing/SurfContextWrapper.h"

#include <gtest/gtest.h>

TEST(SurfContext, TheApplicationsContextIsTheOneKernelWorkIsMadeIn)
{
    IwContext& own = SurfContextWrapper::Current();
    EXPECT_EQ(&own, &SurfContextWrapper::Current());
    {
        CTApp app;
        EXPECT_EQ(&app.GetSurfContext(), &SurfContextWrapper::Current());
        EXPECT_NE(&own, &app.GetSurfContext());
    }
    EXPECT_EQ(&own, &SurfContextWrapper::Current());
}
