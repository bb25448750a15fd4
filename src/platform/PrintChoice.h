#pragma once

#include <string>

namespace platform {

// What the print dialog opens with: the page numbers it allows (minPage to maxPage) and the range it
// proposes (fromPage to toPage); the collate box starts ticked. It offers no "selection" and no "current
// page". A printer that writes a file (the desktop's PDF printer) proposes `file` (empty: the dialog's own
// proposal); the printer chosen by default stays the desktop's.
struct PrintRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    std::string file = {};
    bool operator==(const PrintRequest&) const = default;
};

// What the user chose in the print dialog: the pages (all of them, or fromPage to toPage), the printer
// and how it prints (copies, collation). A printer that writes a file (the desktop's PDF printer) names
// it in outputFile; printerName is then of no account.
struct PrintChoice {
    enum class Duplex { None, LongSide, ShortSide };

    bool allPages = true;
    int fromPage = 1;
    int toPage = 1;
    std::string printerName;
    std::string outputFile;
    int copies = 1;
    bool collate = true;
    Duplex duplex = Duplex::None;
    bool grayscale = false;

    bool writesFile() const { return !outputFile.empty(); }
    // The pages to print among 1 to `count`: all of them, or the chosen range limited to them; first >
    // last when none.
    int firstPage() const;
    int lastPage(int count) const;

    bool operator==(const PrintChoice&) const = default;
};

} // namespace platform
