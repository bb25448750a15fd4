#include "shell/PrintCommand.h"

#include "drawing/DocumentPrintTarget.h"
#include "layout/PageForm.h"
#include "layout/PageHost.h"
#include "layout/PageRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "shell/ReportPages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace shell {

std::string PrintCommand::proposedFile(const run::ProgramRun& run, const std::string& dataSet) {
    platform::FileSystem& files = run.DATEISYSTEM();
    const std::string sep(1, files.separator());
    const std::string last = run.printFolder();
    const std::string folder =
        !last.empty() && files.folderExists(last) ? last : run.PROJEKTSPFAD() + sep + run.PROJEKT();
    // The data set's name as a file name: a character no file name takes becomes "_".
    std::string name = dataSet.empty() ? std::string("VELK") : dataSet;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) {
            c = '_';
        }
    }
    if (name.find_first_not_of('.') == std::string::npos) {
        name = "VELK";
    }
    return folder + sep + name + ".pdf";
}

void PrintCommand::run(runctx::WindowHost& host, const std::string& title) {
    if (auto loaded = ReportPages::completeInputDrawing(host);
        !loaded && !host.run().errorBox(loaded.error(), title)) {
        return;
    }
    const ReportPages report(host);
    if (report.pages().empty()) {
        return;
    }
    layout::PageRegistry* registry = host.pages();
    layout::PageHost* pageHost = host.pageHost();
    if (registry == nullptr || pageHost == nullptr) {
        return;
    }
    const int active = report.numberOf(host.activeChild());
    const int proposed = active > 0 ? active : 1;
    const layout::PageForm* named = registry->find(report.pages().front().name);
    const auto choice =
        host.run().dialogs().choosePrinter({1, report.count(), proposed, proposed,
                                            proposedFile(host.run(), named != nullptr ? named->KEN() : "")});
    if (!choice) {
        return;
    }
    if (choice->writesFile()) {
        host.run().printFolder(host.run().DATEISYSTEM().parentFolder(choice->outputFile));
    }
    BusyCursor busy;
    // The range as the dialog returned it, in the headers' order; names, not windows: a page may close
    // while another prints.
    const int first = choice->firstPage();
    const int last = choice->lastPage(report.count());
    std::vector<ReportPages::Page> range;
    for (const ReportPages::Page& page : report.pages()) {
        if (page.number >= first && page.number <= last) {
            range.push_back(page);
        }
    }
    std::stable_sort(range.begin(), range.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    const auto prints = [registry](const std::string& name) {
        const layout::PageForm* page = registry->find(name);
        return page != nullptr && !page->refusesToPrint();
    };
    if (std::none_of(range.begin(), range.end(), [&](const auto& page) { return prints(page.name); })) {
        // Nothing of the range can print: its first page says why.
        for (const ReportPages::Page& page : range) {
            if (layout::PageForm* form = registry->find(page.name)) {
                form->DRUCKEN();
                break;
            }
        }
        return;
    }
    drawing::PrintTarget& target = pageHost->printTarget();
    // Copies and collation travel with the printer.
    target.usePrinter(*choice);
    drawing::DocumentPrintTarget document(target);
    // Every sheet carries its place in the document: the sheets of all pages are counted first.
    std::vector<std::pair<layout::PageForm*, std::size_t>> printing;
    std::size_t sheets = 0;
    for (const ReportPages::Page& page : range) {
        if (prints(page.name)) {
            layout::PageForm* form = registry->find(page.name);
            printing.emplace_back(form, form->printedSheetCount());
            sheets += printing.back().second;
        }
    }
    std::size_t sheet = 1;
    for (const auto& [form, count] : printing) {
        form->DRUCKEN(document, {sheet, sheets});
        if (document.aborted()) {
            return;
        }
        sheet += count;
    }
    if (auto ended = document.finish(); !ended) {
        (void)host.run().errorBox(ended.error(), title);
    }
}

} // namespace shell
