#pragma once

#include "vb/Status.h"

#include <filesystem>

namespace data {

// A fresh hidden file name beside `target` for a copy in progress (".name" + suffix + a random number); a
// file left under that name by an earlier run is removed. The copy is renamed onto the target once complete.
std::filesystem::path hiddenSibling(const std::filesystem::path& target, const char* suffix);
// Ends a copy written into `temp`: a complete copy (`written` ok) is renamed onto `target`; a failed copy, or
// one that cannot be renamed, is removed. Returns how the copy ended.
vb::Status moveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                         vb::Status written);

} // namespace data
