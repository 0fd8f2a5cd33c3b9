// While an import works on the job, the view runs no command on it.
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

TEST(ImportLock, TheViewRunsNoCommandWhileAnImportWorksOnTheJob)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0)});
    job.view.OnInitialUpdate();
    {
        CTDoc::ImportRunScope running(job.document);
        // Taken and dropped: the pick does not start.
        EXPECT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_FABRICATE_MEASUREMENTS, 0, nullptr, nullptr));
        EXPECT_FALSE(job.document.m_pSelection->IsActive());
    }
    EXPECT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_FABRICATE_MEASUREMENTS, 0, nullptr, nullptr));
    EXPECT_TRUE(job.document.m_pSelection->IsActive());
}

} // namespace
