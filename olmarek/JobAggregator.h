#pragma once
// Work split into jobs that run side by side on worker threads, at most the parallel process limit
// at a time; the caller blocks until every job is done. Jobs must touch disjoint data.
// With a status display (PopStatusDialog) the progress of the jobs run on the calling thread is
// shown by job name, and the waiting messages are served meanwhile, so that the program stays live
// and the display's Stop button can set StopNow.
#include "platform/core/CString.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

class BKWProgress;
class JobAggregator;

class Job
{
public:
    virtual ~Job() = default;
    virtual CString getJobName() const { return {}; }
    virtual void Execute() = 0;
    // Progress of the job: done of total steps, with a text; kept for whoever watches the aggregator.
    void sendJobProgress(int total, int done, const char* text);
    int GetProgressDone() const { return m_done; }

private:
    friend class JobAggregator;
    std::atomic<int> m_done{0};
    JobAggregator* m_watcher = nullptr;
};

class JobTrackedByAggregator : public Job
{
};

class JobAggregator
{
public:
    JobAggregator();
    ~JobAggregator();
    JobAggregator(const JobAggregator&) = delete;
    JobAggregator& operator=(const JobAggregator&) = delete;

    // Clamped to at least 1.
    void SetParallelProcessLimit(int limit) { m_limit = limit < 1 ? 1 : limit; }
    int GetParallelProcessLimit() const { return m_limit; }
    // The aggregator owns the job from here on.
    void AddJob(JobTrackedByAggregator* job);
    int GetJobCount() const { return int(m_jobs.size()); }
    // The job at an index, in the order added; null outside 0 to the count - 1.
    JobTrackedByAggregator* GetJob(int index) const;
    // The next run shows a status display of the title, with a Stop button, while it runs.
    void PopStatusDialog(const char* title);
    // Runs every job (on the calling thread when the limit is 1) and returns when all have finished.
    void RunJobsAndWaitTillComplete(int flags);
    // Whether some aggregator of the program is running its jobs now (any thread).
    static bool AreAggregatorsActive() { return s_running.load() > 0; }

private:
    friend class Job;
    void OnJobProgress(const Job& job, int total, int done, const char* text);

    int m_limit = 1;
    std::vector<std::unique_ptr<JobTrackedByAggregator>> m_jobs;
    CString m_statusTitle;
    std::unique_ptr<BKWProgress> m_status;
    std::thread::id m_runThread;
    std::chrono::steady_clock::time_point m_lastServed;
    static std::atomic<int> s_running;
};
