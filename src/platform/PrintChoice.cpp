#include "platform/PrintChoice.h"

#include <algorithm>

namespace platform {

int PrintChoice::firstPage() const {
    return allPages ? 1 : std::max(fromPage, 1);
}

int PrintChoice::lastPage(int count) const {
    return allPages ? count : std::min(toPage, count);
}

std::string PrintChoice::outputFileOfPage(int number, bool single) const {
    if (single || outputFile.empty()) {
        return outputFile;
    }
    // The extension is the last dot of the file's own name; a dot in a folder's name is none.
    const std::size_t nameStart = outputFile.find_last_of("/\\");
    const std::size_t dot = outputFile.rfind('.');
    const std::size_t firstOfName = nameStart == std::string::npos ? 0 : nameStart + 1;
    const bool hasExtension = dot != std::string::npos && dot > firstOfName;
    const std::size_t cut = hasExtension ? dot : outputFile.size();
    return outputFile.substr(0, cut) + "-" + std::to_string(number) + outputFile.substr(cut);
}

} // namespace platform
