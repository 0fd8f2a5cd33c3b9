// The job log's entry points and switch, and the idle step of deferred refreshes.
#include <gtest/gtest.h>

#include "document/CTDoc.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"

#include <vector>

namespace
{

// The log tests count entries relative to a number taken beforehand, so they do not depend on what
// a fresh document has already logged. The idle tests work on the deferred-update flags instead,
// and one of them follows a posted command through the event loop.
class CTDocLogTest : public ::testing::Test
{
protected:
    CStringArray Lines(std::initializer_list<const char*> texts)
    {
        CStringArray lines;
        for (const char* text : texts)
            lines.Add(text);
        return lines;
    }
    platform::ScriptedUiHost m_host;
    CTDoc m_doc;
};

TEST_F(CTDocLogTest, NoEntryPointWritesWhileLoggingIsOff)
{
    m_doc.SetJobLogging(false);
    // Taken after the switch, because turning logging off adds an entry of its own.
    const int before = m_doc.GetJobLog().GetCount();
    m_doc.AddLogEntry("text", LogEntry::eFileEvent);
    m_doc.AddLogLines(Lines({"a", "b"}), LogEntry::eDataChange);
    m_doc.AddLogEntryWithLines("title", Lines({"a"}), LogEntry::eStep);
    EXPECT_EQ(m_doc.GetJobLog().GetCount(), before);
}

TEST_F(CTDocLogTest, SwitchIsRecordedBeforeItTakesEffect)
{
    const int before = m_doc.GetJobLog().GetCount();
    m_doc.SetJobLogging(false);
    // Repeated on purpose: a call is logged even when it changes nothing, and even while logging
    // is already off. Four calls therefore give four entries.
    m_doc.SetJobLogging(false);
    m_doc.SetJobLogging(true);
    m_doc.SetJobLogging(true);
    const LogWrapper& log = m_doc.GetJobLog();
    // Fatal, because the loop below reads entries up to before + 3.
    ASSERT_EQ(log.GetCount(), before + 4);
    const char* expected[] = {"Logging DISABLED.", "Logging DISABLED.", "Logging ENABLED.", "Logging ENABLED."};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(log.GetEntry(before + i).GetTitle(), expected[i]);
        EXPECT_EQ(log.GetEntry(before + i).GetSignificance(), LogEntry::eOperation);
    }
    EXPECT_TRUE(m_doc.IsJobLogging());
}

TEST_F(CTDocLogTest, EntryKeepsItsLinesInOrderUnderOneTitle)
{
    const int before = m_doc.GetJobLog().GetCount();
    m_doc.AddLogEntryWithLines("Deleted 2 objects:", Lines({"P1", "P2"}), LogEntry::eDataChange);
    ASSERT_EQ(m_doc.GetJobLog().GetCount(), before + 1);
    const LogEntry& entry = m_doc.GetJobLog().GetEntry(before);
    EXPECT_EQ(entry.GetTitle(), "Deleted 2 objects:");
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eDataChange);
    ASSERT_EQ(entry.GetLines().GetSize(), 2);
    EXPECT_EQ(entry.GetLines()[0], "P1");
    EXPECT_EQ(entry.GetLines()[1], "P2");
}

TEST_F(CTDocLogTest, IdleStepServesEveryPendingRequestOnce)
{
    ASSERT_TRUE(m_doc.OnNewDocument());
    EXPECT_TRUE(m_doc.IsQuickReportRestorePending());
    // Requests only set flags, so a hundred of them are served by a single idle step.
    for (int i = 0; i < 100; ++i)
        m_doc.DeferUpdateAll();
    m_doc.ProcessDeferredUpdates(); // no view, tree or main window: the flags are cleared all the same
    EXPECT_FALSE(m_doc.IsViewUpdateDeferred());
    EXPECT_FALSE(m_doc.IsTreeUpdateDeferred());
    EXPECT_FALSE(m_doc.IsQuickReportRestorePending());
}

// Stands in for the application and records the id of each command that reaches it, in order of
// arrival. The mapped range has to include ID_RESTORE_QUICK_REPORTS, or the test would see
// nothing.
class CommandRecordingApp : public CWinApp
{
public:
    CommandRecordingApp() : CWinApp("Veltrane") { MapCommandRange(32768, 65535, &CommandRecordingApp::OnAnyCommand); }
    void OnAnyCommand(UINT id) { commands.push_back(id); }
    std::vector<UINT> commands;
};

TEST_F(CTDocLogTest, IdleStepPostsTheQuickReportRestoreOnce)
{
    CommandRecordingApp application;
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    // The restore command is delivered by way of the application's main window, so this link must
    // be in place before the first idle step.
    application.m_pMainWnd = &frame;
    ASSERT_TRUE(m_doc.OnNewDocument());
    m_doc.ProcessDeferredUpdates();
    EXPECT_TRUE(application.commands.empty()) << "posted, not sent";
    // The first step already cleared the pending flag, so this one must post nothing. Both steps
    // run before the queue is pumped, so a second post would show up as a second recorded command.
    m_doc.ProcessDeferredUpdates();
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(application.commands, std::vector<UINT>{ID_RESTORE_QUICK_REPORTS});
    // The frame is declared after the application and is destroyed first, so the pointer is
    // cleared while both still exist.
    application.m_pMainWnd = nullptr;
}

} // namespace
