#include "calc/StudyThreadPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace calc {

struct StudyThreadPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<std::thread> threads;
    // The process that started the threads (0: none started yet).
    std::atomic<pid_t> owner{0};
    Job job;
    // Jobs started so far: a thread serves each one whose count reaches it once.
    std::size_t jobs = 0;
    unsigned workers = 0;
    unsigned busy = 0;
    bool held = false;
    bool quit = false;
};

StudyThreadPool& StudyThreadPool::process() {
    static StudyThreadPool pool;
    return pool;
}

StudyThreadPool::StudyThreadPool() : m_state(std::make_unique<State>()) {}

StudyThreadPool::~StudyThreadPool() {
    if (forkedFromOwner()) {
        // The threads are the parent's: none to join, and a condition variable the parent's threads waited on
        // would wait for them to leave it when destroyed.
        static_cast<void>(m_state.release());
        return;
    }
    {
        std::unique_lock lock(m_state->mutex);
        m_state->idle.wait(lock, [&] { return m_state->busy == 0; });
        m_state->quit = true;
    }
    m_state->wake.notify_all();
    for (auto& thread : m_state->threads) {
        thread.join();
    }
}

bool StudyThreadPool::forkedFromOwner() const {
    const pid_t owner = m_state->owner;
    return owner != 0 && owner != getpid();
}

unsigned StudyThreadPool::start(unsigned workers, Job job) {
    if (workers == 0 || forkedFromOwner()) {
        return 0;
    }
    State& state = *m_state;
    unsigned started = 0;
    {
        const std::lock_guard lock(state.mutex);
        if (state.held) {
            return 0;
        }
        try {
            while (state.threads.size() < workers) {
                state.threads.emplace_back([&state, worker = static_cast<unsigned>(state.threads.size()),
                                            served = state.jobs] { serve(state, worker, served); });
                state.owner = getpid();
            }
        } catch (const std::system_error&) {
            // The threads started serve the job; without any its caller does the work.
        }
        started = static_cast<unsigned>(std::min<std::size_t>(workers, state.threads.size()));
        if (started == 0) {
            return 0;
        }
        state.workers = started;
        state.job = std::move(job);
        state.busy = state.workers;
        state.held = true;
        ++state.jobs;
    }
    state.wake.notify_all();
    return started;
}

void StudyThreadPool::finish() {
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    state.idle.wait(lock, [&] { return state.busy == 0; });
    state.job = nullptr;
    state.held = false;
}

std::size_t StudyThreadPool::threads() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->threads.size();
}

void StudyThreadPool::serve(State& state, unsigned worker, std::size_t served) {
    std::unique_lock lock(state.mutex);
    for (;;) {
        state.wake.wait(lock, [&] { return state.quit || (state.jobs != served && worker < state.workers); });
        if (state.quit) {
            return;
        }
        served = state.jobs;
        lock.unlock();
        try {
            state.job(worker);
        } catch (...) {
            // The job's own affair: the thread stays for the next one.
        }
        lock.lock();
        if (--state.busy == 0) {
            state.idle.notify_all();
        }
    }
}

} // namespace calc
