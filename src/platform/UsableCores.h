#pragma once

#include <sched.h>

namespace platform {

// The cores this process may run on: those of its CPU affinity mask (as `taskset` or a container limits it),
// not every core of the machine. At least 1.
unsigned usableCores();

// The cores `mask` allows; where it allows none (a mask that could not be read), the cores of the machine,
// and at least 1.
unsigned coresAllowedBy(const cpu_set_t& mask);

} // namespace platform
