/*
 * Creates a folder whose name joins the process id, a counter shared by the process's objects and
 * a random number, and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = base / ("velk-test-" + std::to_string(getpid()) + "-" +
                                       std::to_string(counter++) + "-" + std::to_string(seed() % 100000));
        std::error_code ec;
        // An existing folder yields false, so it is not adopted and the next name is tried.
        if (std::filesystem::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}
