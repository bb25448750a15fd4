#pragma once

#include <string>

namespace runctx {
class WindowHost;
}

namespace shell {

// The two data-set dialogs as the File commands use them: one call each, modal, owned by the main window.
// The answer travels through the main window's Tag; only an exact "OK" counts, and each call starts from a
// Tag of its own, so an earlier dialog's answer is never taken for this one's.

// Shows the selection dialog in `mode` ("O" Open, "A" Select, "L" Delete). True when it answered "OK": the
// chosen data set is then the only current one among those it lists. Cancel and the close box give false.
bool showSelection(runctx::WindowHost& host, const std::string& mode);

// Shows the export/import dialog. True when it answered "OK" (another project was open when it closed).
bool showExportImport(runctx::WindowHost& host);

} // namespace shell
