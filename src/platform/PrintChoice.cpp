/*
 * Limits the chosen range to the pages there are: 8 to 9 of 5 becomes 8 to 5, which is empty.
 */
#include "platform/PrintChoice.h"

#include <algorithm>

namespace platform {

int PrintChoice::firstPage() const {
    return allPages ? 1 : std::max(fromPage, 1);
}

int PrintChoice::lastPage(int count) const {
    return allPages ? count : std::min(toPage, count);
}

} // namespace platform
