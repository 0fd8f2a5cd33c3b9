// The document's updates reach its view through the view list: a redraw, and the beginning of an
// interactive selection that the job asks for.
#include "document/ViewHint.h"
#include "instruments/InstrumentRef.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

TEST(ViewUpdate, TheDocumentsUpdateRedrawsItsView)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(10, 0, 0)});
    job.view.OnInitialUpdate();
    ASSERT_TRUE(ColorNear(*job.surface, job.Screen(Vector(10, 0, 0)), RGB(255, 0, 0), 2));

    job.document.SetShowPoints(false);
    job.document.UpdateView();
    EXPECT_FALSE(ColorNear(*job.surface, job.Screen(Vector(10, 0, 0)), RGB(255, 0, 0), 3));
}

TEST(ViewUpdate, TheBeginSelectionHintStartsTheModeWithItsItem)
{
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    InstrumentRef second = job.AddInstrument(Vector(10, 0, 0)).GetRef();
    job.view.OnInitialUpdate();
    ViewHint::SelectionStart start(SelectionMode::InstQuickSockSelectPoint, &second);
    job.document.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
    EXPECT_EQ(job.Selection().mode, SelectionMode::InstQuickSockSelectPoint);
    InstrumentRef preselected;
    ASSERT_TRUE(job.Selection().GetInstrumentRef(preselected));
    EXPECT_EQ(preselected, second);
}

} // namespace
