/*
 * Splits work over threads that sleep between runs. Run publishes the work and a new run number
 * under the lock, wakes the workers, does part 0 itself and waits until the count of unfinished
 * parts reaches zero. Only one run can use the pool at a time; another one gets temporary threads.
 */
#include "surfacing/WorkerThreads.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Each worker waits for a run's number, takes its part of it, if it has one, and reports it done.
class WorkerPool
{
public:
    ~WorkerPool()
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_ending = true;
        }
        m_start.notify_all();
        for (std::thread& worker : m_workers)
            worker.join();
    }

    // False when a run is under way.
    bool Run(int parts, const std::function<void(int)>& work)
    {
        bool idle = false;
        // Refusing at once, without waiting, is what lets work start a run of its own: waiting
        // here for the outer run, which itself waits for that work, would never end.
        if (!m_busy.compare_exchange_strong(idle, true))
            return false;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            // The pool grows to the largest run so far. A first run of 4 parts starts workers 1 to
            // 3, and a later one of 6 adds 4 and 5.
            while (int(m_workers.size()) < parts - 1)
                m_workers.emplace_back([this, part = int(m_workers.size()) + 1] { Serve(part); });
            // Only the address is kept; the caller's function stays alive because Run returns
            // after the last part is done.
            m_work = &work;
            m_parts = parts;
            m_left = parts - 1;
            ++m_run;
        }
        m_start.notify_all();
        work(0);
        std::unique_lock<std::mutex> lock(m_lock);
        m_done.wait(lock, [this] { return m_left == 0; });
        m_work = nullptr;
        m_busy = false;
        return true;
    }

private:
    void Serve(int part)
    {
        // Run holds this lock until it has raised m_run, so a new worker reads the number of the
        // run it was started for.
        std::unique_lock<std::mutex> lock(m_lock);
        // A worker started for a run takes part in it.
        unsigned long long served = m_run - 1;
        for (;;) {
            m_start.wait(lock, [&] { return m_ending || m_run != served; });
            if (m_ending)
                return;
            served = m_run;
            // With 5 workers and a run of 3 parts, workers 3 to 5 go back to waiting; they are not
            // counted in m_left.
            if (part >= m_parts)
                continue;
            const std::function<void(int)>& work = *m_work;
            // The work runs unlocked, or the parts would follow one another.
            lock.unlock();
            work(part);
            lock.lock();
            if (--m_left == 0)
                m_done.notify_one();
        }
    }

    std::atomic<bool> m_busy{false}; // through a run
    std::mutex m_lock; // guards what follows
    std::condition_variable m_start, m_done;
    std::vector<std::thread> m_workers;
    const std::function<void(int)>* m_work = nullptr;
    int m_parts = 0;
    int m_left = 0;
    unsigned long long m_run = 0;
    bool m_ending = false;
};

WorkerPool& Pool()
{
    static WorkerPool pool;
    return pool;
}
} // namespace

void RunOnWorkerThreads(int parts, const std::function<void(int)>& work)
{
    if (parts <= 1) {
        if (parts == 1)
            work(0);
        return;
    }
    if (Pool().Run(parts, work))
        return;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(parts - 1));
    // The part number is captured by value, since the loop changes it while the threads start.
    for (int part = 1; part < parts; ++part)
        threads.emplace_back([&work, part] { work(part); });
    work(0);
    for (std::thread& thread : threads)
        thread.join();
}
