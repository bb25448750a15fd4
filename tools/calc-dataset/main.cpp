// calc-dataset <project database file> <data-set ID>
//
// Makes the data set the only current one, calculates it with every question answered OK and writes every
// message the calculation would show to standard error. Exit code 0 when the calculation succeeded, 1
// otherwise (also for a database or data set that cannot be used), 2 for wrong arguments.

#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "data/Database.h"
#include "platform/Dialogs.h"
#include "platform/ProgressSink.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

namespace {

// Messages go to standard error; every question is answered OK.
class StderrDialogs : public platform::Dialogs {
public:
    platform::MsgResult messageBox(const std::string& text, platform::MsgButtons, platform::MsgIcon,
                                   const std::string& title) override {
        std::cerr << (title.empty() ? std::string() : title + ": ") << text << '\n';
        return platform::MsgResult::Ok;
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string&,
                                        const std::string& defaultText) override {
        std::cerr << prompt << '\n';
        return defaultText;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: calc-dataset <project database file> <data-set ID>\n";
        return 2;
    }
    const std::string idText = argv[2];
    std::int32_t id = 0;
    const auto parsed = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (parsed.ec != std::errc() || parsed.ptr != idText.data() + idText.size() || id <= 0) {
        std::cerr << "calc-dataset: invalid data-set ID " << idText << '\n';
        return 2;
    }
    auto db = data::Database::open(argv[1]);
    if (!db) {
        std::cerr << "calc-dataset: " << db.error().description << '\n';
        return 1;
    }
    auto database = *db;
    const auto found = database->query("SELECT COUNT(*) FROM [E1] WHERE [ID]=?", {id});
    if (!found || (*found).front().front().asInteger() == 0) {
        std::cerr << "calc-dataset: no data set " << id << '\n';
        return 1;
    }
    const auto made = database->execute("UPDATE [E1] SET [AKT] = CASE WHEN [ID]=? THEN -1 ELSE 0 END", {id});
    if (!made) {
        std::cerr << "calc-dataset: " << made.error().description << '\n';
        return 1;
    }

    StderrDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, "."};
    calc::DatabaseCalcStore store(database, services);
    calc::clsBERECHNEN calculation(services, store);
    return calculation.BERECHNUNG() ? 0 : 1;
}
