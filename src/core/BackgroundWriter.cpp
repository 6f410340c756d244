/*
 * Runs jobs on one worker thread started by the constructor. schedule appends under the mutex and
 * wakes the worker, run takes one job at a time and runs it with the mutex released, and
 * waitUntilIdle sleeps until the queue is empty and nothing runs.
 */
#include "BackgroundWriter.h"

BackgroundWriter::BackgroundWriter()
    : m_thread([this] { run(); })
{}

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so the worker cannot check the flag and then sleep without seeing
        // it.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWriter::schedule(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void BackgroundWriter::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void BackgroundWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        // Reached on stop only when the queue is empty, so jobs queued before destruction still
        // run.
        if (m_jobs.empty())
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The queue is already empty while the last job runs; this flag keeps waitUntilIdle from
        // returning too early.
        m_running = true;
        lock.unlock();
        job();
        // The job may hold the last reference to a large list: free it outside the lock.
        job = nullptr;
        lock.lock();
        m_running = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
