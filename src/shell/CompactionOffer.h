#pragma once

#include <cstdint>
#include <string>

namespace runctx {
class WindowHost;
}

namespace shell {

// Save's offer to compact a large working copy first, run before the copy (bound as the BeforeSave hook).
class CompactionOffer {
public:
    static void bind(runctx::WindowHost& host);
    // Asks when the working copy exceeds 10 MB; Yes compacts it, No and a smaller copy go straight on.
    static void offer(runctx::WindowHost& host);
    // The size in MB the question shows: bytes / 10^6 rounded half to even to one decimal place.
    static double megabytes(std::uintmax_t bytes);
    // The question for `megabytes` with `decimalSign`, in the run's language (1 English).
    static std::string question(int language, double megabytes, char decimalSign);

    static constexpr int kHelpTopic = 34;
};

} // namespace shell
