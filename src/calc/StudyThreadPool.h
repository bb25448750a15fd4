#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace calc {

// The threads the parameter studies of the process run on, kept from one study to the next: a thread that
// ended would give its stack back to the system, and every study would fault its threads' stacks in anew.
// The pool starts its threads when a job first asks for them and grows to the most threads a job has asked
// for; between jobs they sleep on a condition variable. It joins them when it goes (the process's pool: when
// the process ends).
//
// One job holds the pool at a time: a job started while another holds it gets no thread (start gives 0), and
// its caller does the work itself. So does a process forked from one whose pool had threads: the fork has
// none of them.
class StudyThreadPool {
public:
    // Runs for one worker (0 to the job's count less one), on a pool thread.
    using Job = std::function<void(unsigned worker)>;

    // The pool of the process, made on first use.
    static StudyThreadPool& process();

    StudyThreadPool();
    ~StudyThreadPool();
    StudyThreadPool(const StudyThreadPool&) = delete;
    StudyThreadPool& operator=(const StudyThreadPool&) = delete;

    // Runs job(0) ... job(n - 1), each once on a thread of its own, and gives n: `workers`, fewer where the
    // pool could not start as many threads, 0 where another job holds the pool. A job given threads holds the
    // pool until finish.
    unsigned start(unsigned workers, Job job);
    // Returns once each worker of the job has returned from it; the pool is then free for the next job. Only
    // for a job given threads.
    void finish();

    // The threads the pool has started in all.
    std::size_t threads() const;

private:
    struct State;
    static void serve(State& state, unsigned worker, std::size_t served);
    bool forkedFromOwner() const;

    // On the heap: a process forked from one whose pool had threads leaves it be, as its mutex and condition
    // variables hold the state of threads that process does not have.
    std::unique_ptr<State> m_state;
};

} // namespace calc
