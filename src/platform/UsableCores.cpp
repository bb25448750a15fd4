#include "platform/UsableCores.h"

#include <algorithm>
#include <thread>

namespace platform {

unsigned usableCores() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // A machine of more cores than the mask holds, or a system without affinity, leaves it empty.
    if (sched_getaffinity(0, sizeof(mask), &mask) != 0) {
        CPU_ZERO(&mask);
    }
    return coresAllowedBy(mask);
}

unsigned coresAllowedBy(const cpu_set_t& mask) {
    const int allowed = CPU_COUNT(&mask);
    if (allowed > 0) {
        return static_cast<unsigned>(allowed);
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace platform
