// The memory of the calculation: how much a first calculation of a large net needs against a recalculation
// of the same data set, and the page faults of a loop of calculations of one data set.
//
// BM_FirstCalculationPeak and BM_RecalculationPeak calculate the largest net the calculation accepts
// (bench::largeNetDatabase, 499,733 A2 rows): on a data set that holds no results, and on the same data set
// once more, over the rows of the calculation before. The figure, "peak growth", is how far the resident set
// size rose above what it was when the calculation began, at the calculation's highest point:
//
//   - Every calculation runs in a child process forked from the benchmark before the benchmark has calculated
//     anything itself (the loop below runs after; the two refuse to run the other way round): each starts
//     from the same resident set, with no memory kept by the allocator from a calculation before it that it
//     could reuse (in one process the second of two calculations would be measured against a heap the first
//     left grown, and seem to need less than it does). The child opens the project file itself, as the
//     program does.
//   - The child resets the kernel's peak resident set size (writing 5 to /proc/self/clear_refs), reads its
//     resident set size (VmRSS of /proc/self/status), calculates and reads the peak (VmHWM): the peak
//     counts every resident page, the heap, SQLite's page cache and its in-memory journals alike, whenever
//     during the calculation it was highest. getrusage's ru_maxrss is the same peak but over the process's
//     whole life, and cannot be reset. The counter is in MiB (1024 x 1024 bytes).
//
// BM_CalculationLoop calculates one data set over and over in this process: the benchmark's single problem
// (argument 0, bench::freshDatabase), the large net (argument 1) and the benchmark's parameter study on one
// thread per core (argument 2). One calculation runs before the loop; the counters are the page faults
// (getrusage ru_minflt and ru_majflt) per calculation of the loop after it.
//
//   calc_memory_bench --benchmark_filter=Peak
//   calc_memory_bench --benchmark_filter=Loop

#include "BenchDataSet.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::calculate;

// Whether this process has calculated a data set itself: a child forked after it would inherit its heap.
bool calculatedHere = false;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"; the file gives kB), or -1.
std::int64_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    std::int64_t kilobytes = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kilobytes) {
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Sets the peak resident set size (VmHWM) back to the present one.
bool resetPeak() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    return static_cast<bool>(clearRefs << "5" << std::flush);
}

// How far the resident set size rose above its start while the data set in `path` was calculated, in a child
// process; nothing when the calculation failed, raised a question or could not be measured, or when this
// process has calculated before.
std::optional<std::int64_t> peakGrowthInChild(const std::string& path) {
    if (calculatedHere) {
        return std::nullopt;
    }
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::int64_t growth = -1;
        if (auto db = data::Database::open(path); db && resetPeak()) {
            const std::int64_t start = statusBytes("VmRSS");
            if (calculate(*db)) {
                growth = statusBytes("VmHWM") - start;
            }
        }
        const bool written = write(channel[1], &growth, sizeof growth) == sizeof growth;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::int64_t growth = -1;
    const bool read = child > 0 && ::read(channel[0], &growth, sizeof growth) == sizeof growth;
    close(channel[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    if (!read || growth < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return growth;
}

// The large net's data set without results, written into a file of its own at first use and removed when
// the program ends; its connection is closed before any child opens the file.
class LargeNetInputs {
public:
    LargeNetInputs() : m_path(bench::largeNetDatabase("calc_memory_bench_inputs_")->path()) {}
    ~LargeNetInputs() { std::filesystem::remove(m_path); }
    LargeNetInputs(const LargeNetInputs&) = delete;
    LargeNetInputs& operator=(const LargeNetInputs&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

const std::filesystem::path& largeNetInputs() {
    static const LargeNetInputs inputs;
    return inputs.path();
}

// A copy of the large net's inputs to calculate.
std::filesystem::path largeNetCopy(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".mdb");
    std::filesystem::copy_file(largeNetInputs(), path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

// The most growth of the iterations, and the rows of the net calculated in `path`.
void reportPeak(benchmark::State& state, std::int64_t mostGrowth, const std::filesystem::path& path) {
    state.counters["peak growth"] = benchmark::Counter(
        static_cast<double>(mostGrowth), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    if (auto db = data::Database::open(path.string())) {
        if (const auto rows = (*db)->query("SELECT COUNT(*) FROM A2")) {
            state.counters["A2 rows"] = static_cast<double>((*rows).front().front().asInteger());
        }
    }
}

// The large net calculated in a child per iteration: a first calculation on fresh inputs every time, or a
// recalculation of one data set calculated once before the first iteration.
void measurePeak(benchmark::State& state, bool recalculation) {
    const std::string name = recalculation ? "calc_memory_bench_again_" : "calc_memory_bench_first_";
    const auto path = largeNetCopy(name);
    if (recalculation && !peakGrowthInChild(path.string())) {
        state.SkipWithError("first calculation failed, raised a question or could not be measured");
    }
    std::int64_t mostGrowth = 0;
    bool calculated = recalculation;
    for (auto _ : state) {
        if (calculated && !recalculation) {
            state.PauseTiming();
            largeNetCopy(name);
            state.ResumeTiming();
        }
        const auto growth = peakGrowthInChild(path.string());
        if (!growth) {
            state.SkipWithError("calculation failed, raised a question or could not be measured");
            break;
        }
        calculated = true;
        mostGrowth = std::max(mostGrowth, *growth);
    }
    reportPeak(state, mostGrowth, path);
    std::filesystem::remove(path);
}

void BM_FirstCalculationPeak(benchmark::State& state) {
    measurePeak(state, false);
}

void BM_RecalculationPeak(benchmark::State& state) {
    measurePeak(state, true);
}

void BM_CalculationLoop(benchmark::State& state) {
    auto db = state.range(0) == 1
                  ? bench::largeNetDatabase("calc_memory_bench_loop_")
                  : bench::freshDatabase("calc_memory_bench_loop_", state.range(0) == 2 ? 1 : 0);
    calculatedHere = true;
    if (!calculate(db)) {
        state.SkipWithError("first calculation failed or raised a question");
        return;
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        if (!calculate(db)) {
            state.SkipWithError("calculation failed or raised a question");
            break;
        }
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const auto perCalculation = [&](long faults) {
        return benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    };
    state.counters["minor faults"] = perCalculation(after.ru_minflt - before.ru_minflt);
    state.counters["major faults"] = perCalculation(after.ru_majflt - before.ru_majflt);
    const bool study = state.range(0) == 2;
    const auto rows = db->query(study ? "SELECT COUNT(*) FROM A10" : "SELECT COUNT(*) FROM A2");
    state.counters[study ? "grid points" : "A2 rows"] =
        static_cast<double>((*rows).front().front().asInteger());
    std::filesystem::remove(db->path());
}

} // namespace

BENCHMARK(BM_FirstCalculationPeak)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationPeak)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationLoop)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationLoop)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationLoop)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
