#include "inputcore/clsFLX.h"

#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <functional>

namespace inputcore {

void clsFLX::ZEILENFILTER() {
    const std::string title = "MSFlexGrid / Zeilenfilter";
    if (needsGrid(title)) {
        return;
    }
    FlexGrid& grid = *m_grid;
    platform::Dialogs& dialogs = *m_services.dialogs;
    const std::int32_t firstData = grid.FixedRows();
    const std::int32_t lastData = grid.Rows() - 1;
    // Asks until the answer's whole part (rounded down) is accepted; nothing when the user cancels at the
    // refusal. Cancel in the input box gives an empty answer, which is refused.
    const auto ask = [&](const char* prompt, const std::string& offered, const char* refusal,
                         const std::function<bool(std::int16_t)>& accept) -> std::optional<std::int16_t> {
        for (;;) {
            const auto answer = dialogs.inputBox(prompt, "Zeilenfilter", offered);
            if (const auto number = vb::parseNumber(answer.value_or(""), m_services.decimalSign)) {
                const auto whole = vb::CInt(vb::Int(*number));
                if (whole && accept(*whole)) {
                    return *whole;
                }
            }
            if (dialogs.messageBox(refusal, platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation,
                                   title) != platform::MsgResult::Ok) {
                return std::nullopt;
            }
        }
    };
    const char* kFirstRefused = "Ungültige Angabe für die Nummer der ersten Zeile!";
    const char* kLastRefused = "Ungültige Angabe für die Nummer der letzten Zeile!";
    const auto first = ask("Erste Zeile: ", "1", kFirstRefused,
                           [&](std::int16_t row) { return row >= firstData && row <= lastData; });
    if (!first) {
        return;
    }
    const auto last = ask("Letzte Zeile: ", vb::CStr(lastData), kLastRefused,
                          [&](std::int16_t row) { return row >= *first && row <= lastData; });
    if (!last) {
        return;
    }
    const auto stepFor = [&](std::int16_t count) {
        return vb::roundHalfEven(static_cast<double>(*last - *first) / count);
    };
    // A count that leaves a step below 1 has nothing to divide by.
    const auto count = ask("Reduzierte Zeilenanzahl: ", vb::CStr(*last - *first + 1), kLastRefused,
                           [&](std::int16_t n) { return n >= 1 && stepFor(n) >= 1; });
    if (!count) {
        return;
    }
    const std::int64_t step = stepFor(*count);
    // From the last row upwards, so that no removal shifts a row still to be tested.
    for (std::int32_t r = *last; r >= *first; --r) {
        if (r % step != 0) {
            grid.RemoveItem(r);
        }
    }
    AKTUALISIEREN();
    if (const vb::Status numbered = NUMMERIEREN(); !numbered) {
        errorBox(title, numbered.error());
    }
}

} // namespace inputcore
