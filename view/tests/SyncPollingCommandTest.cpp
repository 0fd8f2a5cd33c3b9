// Instrument > Synchronized Measurement > Polling opens the polling window once and brings it forward after.
#include "document/CTDoc.h"
#include "instruments/dialogs/DSyncMeasPoll.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace sync_polling_command_test
{

TEST(SyncPollingCommand, OpensOneWindow)
{
    // Declared before the job, so it is in place while the job is built and is destroyed after it.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_SYNC_POLLING, 0);
    DSyncMeasPoll* window = job.document.GetSyncMeasPoll();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_hWnd);
    EXPECT_EQ(window->GetTemplateId(), 605u);
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_SYNC_POLLING, 0);
    EXPECT_EQ(job.document.GetSyncMeasPoll(), window);
    // The document has to drop its pointer once the window is destroyed, or the next polling
    // command would be handed a window that no longer exists.
    window->DestroyWindow();
    EXPECT_EQ(job.document.GetSyncMeasPoll(), nullptr);
}

} // namespace sync_polling_command_test
