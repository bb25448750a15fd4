/*
 * Shrinks the run's open database file and reports the gain in megabytes and percent. The
 * compacting method measures the file, has SQLite write a packed copy next to it, swaps that copy
 * in by a rename and hands the run a new connection. The order matters: the old connection serves
 * the packing and must be closed before the rename. The size, path and text helpers touch neither
 * the run nor the disk.
 */
#include "run/WorkingCopyCompaction.h"

#include "data/Database.h"
#include "platform/FileSystem.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cctype>

namespace run {

namespace {

float megabytes(std::uintmax_t bytes) {
    return static_cast<float>(vb::Round(static_cast<double>(bytes) / 1e6, 1));
}

} // namespace

WorkingCopyCompaction::Sizes WorkingCopyCompaction::sizes(std::uintmax_t bytesBefore,
                                                          std::uintmax_t bytesAfter) {
    Sizes result;
    result.before = megabytes(bytesBefore);
    result.after = megabytes(bytesAfter);
    // A copy below 50 000 bytes rounds to 0 MB: nothing to divide by, nothing to report as gained.
    if (result.before != 0.0F) {
        // Works on the already rounded megabytes, so the percentage agrees with the figures shown:
        // 12 340 000 and 8 000 000 bytes give 12.3 and 8.0, then 4.3 * 100 / 12.3 = 34.96,
        // reported as 35.
        const float reduction = (result.before - result.after) * 100.0F / result.before;
        result.reduction = static_cast<float>(vb::Round(static_cast<double>(reduction), 1));
    }
    return result;
}

std::string WorkingCopyCompaction::temporaryPath(const std::string& workingCopy, char separator) {
    // Only the file name counts: a folder whose name holds ".mdb" must not move the file elsewhere.
    const std::size_t cut = workingCopy.find_last_of(separator);
    const std::string folder = cut == std::string::npos ? std::string() : workingCopy.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? workingCopy : workingCopy.substr(cut + 1);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Lowering keeps the length, so the position found also fits the original name: "Ab.MDB" gives
    // "AbTEMP.mdb". Without a match the position is npos and substr keeps the whole name.
    const std::size_t extension = lower.find(".mdb");
    return folder + name.substr(0, extension) + "TEMP.mdb";
}

std::string WorkingCopyCompaction::reportText(int sprache, const Sizes& sizes, char decimalSign) {
    const std::string reduction = vb::CStr(sizes.reduction, decimalSign);
    const std::string after = vb::CStr(sizes.after, decimalSign);
    if (sprache == RunTexts::kEnglish) {
        return "Database was compact about " + reduction + " % to " + after + " MB!";
    }
    return "Datenbank wurde um " + reduction + " % auf " + after + " MB komprimiert !";
}

vb::Expected<WorkingCopyCompaction::Sizes> WorkingCopyCompaction::compact(ProgramRun& run) {
    platform::FileSystem& fs = run.DATEISYSTEM();
    const std::string workingCopy = run.XMDBPFAD();
    const std::string temporary = temporaryPath(workingCopy, fs.separator());
    const auto before = fs.fileSize(workingCopy);
    const auto connection = run.cnnX();
    if (!before) {
        return ProgramRun::pathError(workingCopy);
    }
    if (!connection || !connection->isOpen()) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    // VACUUM INTO fails on a target that already has content, so a leftover file has to go first.
    if (fs.fileExists(temporary)) {
        fs.deleteFile(temporary);
    }
    // The compacted copy, written while the working copy stays open and untouched.
    if (auto written = connection->execute("VACUUM INTO ?", {data::Value(temporary)}); !written) {
        fs.deleteFile(temporary);
        return written.error();
    }
    // Nothing may use the main connection while its file is replaced.
    connection->close();
    run.cnnX(nullptr);
    const bool replaced = fs.moveFile(temporary, workingCopy);
    if (!replaced) {
        fs.deleteFile(temporary);
    }
    // Reopening comes before the rename's result is reported: after a failed rename the old file
    // is still at this path, and the run gets a connection to it along with the error.
    auto reopened = data::Database::open(workingCopy);
    if (!reopened) {
        return reopened.error();
    }
    run.cnnX(reopened.value());
    if (!replaced) {
        return ProgramRun::pathError(workingCopy);
    }
    const auto after = fs.fileSize(workingCopy);
    if (!after) {
        return ProgramRun::pathError(workingCopy);
    }
    return sizes(*before, *after);
}

} // namespace run
