/*
 * Runs the added jobs in order on the calling thread, or on several threads that draw job indexes
 * from a shared counter. Progress goes from Job::sendJobProgress through m_watcher, which AddJob
 * sets, to OnJobProgress, which drops reports from other threads and those that follow the last
 * served one too soon.
 */
#include "olmarek/JobAggregator.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

namespace
{
// How often a job's progress reaches the display and the waiting messages are served.
constexpr auto kServeInterval = std::chrono::milliseconds(50);
} // namespace

void Job::sendJobProgress(int total, int done, const char* text)
{
    // Stored before the watcher filters the report, so GetProgressDone is current even when the
    // display is not refreshed.
    m_done = done;
    if (m_watcher)
        m_watcher->OnJobProgress(*this, total, done, text);
}

std::atomic<int> JobAggregator::s_running{0};

JobAggregator::JobAggregator() = default;
JobAggregator::~JobAggregator() = default;

void JobAggregator::AddJob(JobTrackedByAggregator* job)
{
    job->m_watcher = this;
    m_jobs.emplace_back(job);
}

JobTrackedByAggregator* JobAggregator::GetJob(int index) const
{
    return index >= 0 && index < GetJobCount() ? m_jobs[size_t(index)].get() : nullptr;
}

void JobAggregator::PopStatusDialog(const char* title)
{
    m_statusTitle = title;
}

void JobAggregator::OnJobProgress(const Job& job, int total, int done, const char* text)
{
    // Only the calling thread may touch the display and the event loop.
    if (!m_status || std::this_thread::get_id() != m_runThread)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastServed < kServeInterval)
        return;
    m_lastServed = now;
    m_status->SetMsg(job.getJobName() + ": " + text);
    m_status->Update(done, total);
    ProcessWaitingMessages();
}

void JobAggregator::RunJobsAndWaitTillComplete(int)
{
    if (!m_statusTitle.IsEmpty() && !m_jobs.empty())
        m_status = std::make_unique<BKWProgress>(m_statusTitle);
    m_runThread = std::this_thread::get_id();
    // Cleared so that the last report of an earlier run does not hold back the first one of this
    // run.
    m_lastServed = {};
    // Counted as running until the last job has returned, also when one throws.
    struct Running {
        std::atomic<int>& count;
        explicit Running(std::atomic<int>& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(s_running);
    // A limit of 4 with 2 jobs gives 2 workers; no jobs give 0, and the plain loop below does
    // nothing.
    const int workers = std::min(m_limit, int(m_jobs.size()));
    if (workers <= 1) {
        for (auto& job : m_jobs)
            job->Execute();
    } else {
        std::atomic<std::size_t> next{0};
        auto work = [this, &next] {
            // The atomic increment hands out each index once, so no job runs twice and a thread
            // done early takes the next job.
            for (std::size_t i = next++; i < m_jobs.size(); i = next++)
                m_jobs[i]->Execute();
        };
        std::vector<std::thread> threads;
        // Starts at 1 because the calling thread is a worker too: 4 workers mean 3 new threads.
        for (int i = 1; i < workers; ++i)
            threads.emplace_back(work);
        work();
        // The threads hold a reference to next, so they must end before it goes out of scope.
        for (std::thread& thread : threads)
            thread.join();
    }
    m_status.reset();
}
