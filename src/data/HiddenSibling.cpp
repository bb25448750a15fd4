/*
 * Names a temporary file in the target's own directory and later renames it onto the target or
 * removes it, so the rename need not cross file systems.
 */
#include "data/HiddenSibling.h"

#include "data/DatabaseError.h"

#include <random>
#include <string>
#include <system_error>

namespace data {

std::filesystem::path hiddenSibling(const std::filesystem::path& target, const char* suffix) {
    std::random_device seed;
    // Built step by step: GCC 12 warns falsely on the chained form.
    std::string name = ".";
    name += target.filename().string();
    name += suffix;
    // For the target /p/VELK.mdb, the suffix .tmp and the number 42 the result is
    // /p/.VELK.mdb.tmp42.
    name += std::to_string(seed() % 1000000);
    const std::filesystem::path temp = target.parent_path() / name;
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return temp;
}

vb::Status moveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target,
                         vb::Status written) {
    std::error_code ec;
    if (written.ok()) {
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            written = databaseError(ec.message());
        }
    }
    // Also reached when the rename failed; the removal's own error is dropped, so the caller gets
    // the first one.
    if (!written.ok()) {
        std::filesystem::remove(temp, ec);
    }
    return written;
}

} // namespace data
