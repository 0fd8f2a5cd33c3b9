#pragma once
// Work split into jobs that run side by side on worker threads, at most the parallel process limit
// at a time; the caller blocks until every job is done. Jobs must touch disjoint data.
#include "platform/core/CString.h"

#include <atomic>
#include <memory>
#include <vector>

class Job
{
public:
    virtual ~Job() = default;
    virtual CString getJobName() const { return {}; }
    virtual void Execute() = 0;
    // Progress of the job: done of total steps; kept for whoever watches the aggregator.
    void sendJobProgress(int total, int done, const char* text);
    int GetProgressDone() const { return m_done; }

private:
    std::atomic<int> m_done{0};
};

class JobTrackedByAggregator : public Job
{
};

class JobAggregator
{
public:
    // Clamped to at least 1.
    void SetParallelProcessLimit(int limit) { m_limit = limit < 1 ? 1 : limit; }
    int GetParallelProcessLimit() const { return m_limit; }
    // The aggregator owns the job from here on.
    void AddJob(JobTrackedByAggregator* job) { m_jobs.emplace_back(job); }
    int GetJobCount() const { return int(m_jobs.size()); }
    // Runs every job (on the calling thread when the limit is 1) and returns when all have finished.
    void RunJobsAndWaitTillComplete(int flags);

private:
    int m_limit = 1;
    std::vector<std::unique_ptr<JobTrackedByAggregator>> m_jobs;
};
