#include "olmarek/JobAggregator.h"

#include <thread>

void Job::sendJobProgress(int, int done, const char*)
{
    m_done = done;
}

void JobAggregator::RunJobsAndWaitTillComplete(int)
{
    const int workers = std::min(m_limit, int(m_jobs.size()));
    if (workers <= 1) {
        for (auto& job : m_jobs)
            job->Execute();
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [this, &next] {
        for (std::size_t i = next++; i < m_jobs.size(); i = next++)
            m_jobs[i]->Execute();
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}
