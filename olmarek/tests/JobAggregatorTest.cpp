// The job aggregator: jobs run in the order added, and with a status display their progress is
// shown by job name while they run.
#include "olmarek/JobAggregator.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace job_aggregator_test
{
// Records what the displays show.
class RecordingSink : public ProgressSink
{
public:
    // The former sink is read before this one takes its place, and the destructor puts it back, so
    // sinks have to go in the reverse order of their making.
    RecordingSink() : m_previous(Installed()) { Install(this); }
    ~RecordingSink() override { Install(m_previous); }
    void OnProgressOpened(const BKWProgress& progress) override { opened.push_back(progress.GetTitle().GetString()); }
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // A display can change without having a text. Leaving those out makes the first entry the
        // first real message.
        if (!progress.GetMsg().IsEmpty())
            messages.push_back(progress.GetMsg().GetString());
    }
    void OnProgressClosed(const BKWProgress&) override { ++closed; }

    std::vector<std::string> opened;
    std::vector<std::string> messages;
    int closed = 0;

private:
    ProgressSink* m_previous;
};

class NamedJob : public JobTrackedByAggregator
{
public:
    NamedJob(const char* name, std::vector<std::string>& ran) : m_name(name), m_ran(ran) {}
    CString getJobName() const override { return m_name; }
    void Execute() override
    {
        m_ran.push_back(m_name.GetString());
        // One step of four, so GetProgressDone gives 1 afterwards. The aggregator puts the job
        // name before the text, which makes "first: started".
        sendJobProgress(4, 1, "started");
    }

private:
    CString m_name;
    // Held by reference, so the vector must outlive the jobs. The tests declare it before the
    // aggregator for that reason.
    std::vector<std::string>& m_ran;
};

TEST(JobAggregator, RunsTheJobsInOrderUnderItsStatusDisplay)
{
    RecordingSink sink;
    std::vector<std::string> ran;
    JobAggregator aggregator;
    aggregator.AddJob(new NamedJob("first", ran));
    aggregator.AddJob(new NamedJob("second", ran));
    aggregator.PopStatusDialog("Filtering");
    // One job at a time makes the order in ran certain and keeps two jobs from appending to the
    // vector together.
    aggregator.SetParallelProcessLimit(1);
    aggregator.RunJobsAndWaitTillComplete(0);

    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sink.opened, std::vector<std::string>{"Filtering"});
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.front(), "first: started");
    // The aggregator still exists here, so the display must be closed by the end of the run and
    // not by its destructor.
    EXPECT_EQ(sink.closed, 1);
    // Finished jobs stay in the aggregator and can still be asked for their progress. Indexes past
    // either end give null.
    ASSERT_EQ(aggregator.GetJobCount(), 2);
    EXPECT_EQ(aggregator.GetJob(1)->getJobName(), "second");
    EXPECT_EQ(aggregator.GetJob(1)->GetProgressDone(), 1);
    EXPECT_EQ(aggregator.GetJob(2), nullptr);
    EXPECT_EQ(aggregator.GetJob(-1), nullptr);
}

TEST(JobAggregator, WithoutAStatusDisplayNothingIsShown)
{
    // The sink is installed here too, so the empty lists show that nothing was opened, not that
    // nobody listened.
    RecordingSink sink;
    std::vector<std::string> ran;
    JobAggregator aggregator;
    aggregator.AddJob(new NamedJob("only", ran));
    aggregator.RunJobsAndWaitTillComplete(0);
    EXPECT_EQ(ran, std::vector<std::string>{"only"});
    EXPECT_TRUE(sink.opened.empty());
    EXPECT_TRUE(sink.messages.empty());
}
} // namespace job_aggregator_test
