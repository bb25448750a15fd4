#pragma once

#include "platform/Dialogs.h"
#include "vb/VbError.h"

#include <string>

namespace platform {

// The standard error box: the error number on a line of its own (not for a database failure), then the
// description (vb::errorBoxText), led by `lead` where the caller explains what failed; exclamation icon, OK
// and Cancel, under `title`. True when the user chose OK (go on).
bool errorBox(Dialogs& dialogs, const vb::Error& error, const std::string& title,
              const std::string& lead = {});

} // namespace platform
