#include "shell/PrintCommand.h"

#include "layout/PageForm.h"
#include "layout/PageHost.h"
#include "layout/PageRegistry.h"
#include "platform/Dialogs.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "shell/SEITENFOLGE.h"

#include <QMdiSubWindow>

#include <string>
#include <vector>

namespace shell {

void PrintCommand::run(runctx::WindowHost& host) {
    const std::vector<QMdiSubWindow*> order = SEITENFOLGE(*host.mdiArea());
    const int count = static_cast<int>(order.size());
    if (count == 0) {
        return;
    }
    // Names, not windows: a page may close while another prints.
    std::vector<std::string> names;
    for (const QMdiSubWindow* window : order) {
        names.push_back(childWindowName(*window).toStdString());
    }
    const int active = activePageNumber(order, host.activeChild());
    const int proposed = active > 0 ? active : 1;
    const auto choice = host.run().dialogs().choosePrinter({1, count, proposed, proposed});
    if (!choice) {
        return;
    }
    layout::PageRegistry* registry = host.pages();
    layout::PageHost* pageHost = host.pageHost();
    if (registry == nullptr || pageHost == nullptr) {
        return;
    }
    BusyCursor busy;
    drawing::PrintTarget& target = pageHost->printTarget();
    // The range as the dialog returned it; copies and collation travel with the printer.
    const int first = choice->firstPage();
    const int last = choice->lastPage(count);
    for (int number = first; number <= last; ++number) {
        layout::PageForm* page = registry->find(names[static_cast<std::size_t>(number - 1)]);
        if (page == nullptr) {
            continue;
        }
        platform::PrintChoice printer = *choice;
        printer.outputFile = choice->outputFileOfPage(number, first == last);
        target.usePrinter(printer);
        page->DRUCKEN();
    }
}

} // namespace shell
