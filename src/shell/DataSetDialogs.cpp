#include "shell/DataSetDialogs.h"

#include "runctx/WindowHost.h"
#include "shell/frmAUSWAHL.h"
#include "shell/frmEXPIMP.h"

namespace shell {

namespace {

constexpr const char* kAnswerOK = "OK";

} // namespace

bool showSelection(runctx::WindowHost& host, const std::string& mode) {
    host.Tag(mode);
    {
        frmAUSWAHL dialog(host);
        dialog.exec();
    }
    return host.Tag() == kAnswerOK;
}

bool showExportImport(runctx::WindowHost& host) {
    // The export/import dialog writes no mode: whatever an earlier dialog answered goes first.
    host.Tag({});
    {
        frmEXPIMP dialog(host);
        dialog.exec();
    }
    return host.Tag() == kAnswerOK;
}

} // namespace shell
