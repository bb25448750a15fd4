/*
 * Checks one entered text against a date, number, range and whole-number rule and reports the
 * first rule it breaks in a message box. The tests run from the general to the special, so the
 * range is compared only once the text is known to be numeric. A passed check shows nothing, and a
 * refusal goes through one helper that gives the false the caller returns.
 */
#include "inputcore/PRUEFEN.h"

#include "inputcore/DecimalSignHint.h"

#include "vb/VbConvert.h"
#include "vb/VbDate.h"
#include "vb/VbString.h"

#include <cmath>

namespace inputcore {

namespace {

// Without a dialogs object the message is dropped, but the check still fails.
bool refuse(const CheckServices& services, const std::string& message, platform::MsgIcon icon,
            const std::string& title) {
    if (services.dialogs != nullptr) {
        services.dialogs->messageBox(message, platform::MsgButtons::Ok, icon, title);
    }
    return false;
}

} // namespace

bool PRUEFEN(std::string& text, float minimum, float maximum, bool whole, bool date, const std::string& title,
             const CheckServices& services) {
    const bool english = platform::isEnglish(services.SPRACHE);
    // The trimmed text goes back to the caller even when the check then refuses it.
    text = vb::Trim(text);
    if (text.empty()) {
        return true;
    }
    // In date mode the bounds and the whole flag are not looked at.
    if (date) {
        if (vb::IsDate(text, services.shortDatePattern, services.shortTimePattern)) {
            return true;
        }
        return refuse(services,
                      english ? "Type of value is neither date nor time!"
                              : "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                      platform::MsgIcon::Exclamation, title);
    }
    const char sign = services.decimalSign;
    // The hint is built from the text and the decimal sign and added to the message in the same
    // language.
    if (!vb::IsNumeric(text, sign)) {
        return refuse(
            services,
            (english ? "Type of value is not numeric!" : "Eingegeber Wert ist kein gültiges Zahlenformat!") +
                decimalSignHint(text, sign, english),
            platform::MsgIcon::None, title);
    }
    // A number the single-precision type cannot hold (an overflow) lies outside every bound.
    const vb::Expected<float> value = vb::CSng(text, sign);
    // The whole test comes after the range test: with bounds 1 to 1000, 2.5 is refused as not an
    // integer, while 0.5 is refused as out of limits.
    if (value && minimum <= *value && *value <= maximum) {
        if (whole && *value != std::trunc(*value)) {
            return refuse(services,
                          english ? "Type of value is not an integer!"
                                  : "Eingegeber Wert ist keine ganze Zahl!",
                          platform::MsgIcon::None, title);
        }
        return true;
    }
    const std::string limits =
        english ? "Numeric value out of preset limits:" : "Zahlenwert außerhalb der vorgegeben Schranken:";
    return refuse(services,
                  limits + "\nMinimum: " + vb::CStr(minimum, sign) + ", Maximum: " + vb::CStr(maximum, sign),
                  platform::MsgIcon::None, title);
}

} // namespace inputcore
