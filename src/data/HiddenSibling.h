#pragma once

#include <filesystem>

namespace data {

// A fresh hidden file name beside `target` for a copy in progress (".name" + suffix + a random number); a
// file left under that name by an earlier run is removed. The copy is renamed onto the target once complete.
std::filesystem::path hiddenSibling(const std::filesystem::path& target, const char* suffix);

} // namespace data
