/*
 * Composes the German error texts for a failed column read or write from the table and column
 * names, adding the refused value for a write, and hands them to the services' message box; the
 * object records nothing, so the returned false is all a caller has to pass on.
 */
#include "calc/DataErrors.h"

#include <string>

namespace calc {

namespace {

// Reals go through the services' numberText, so their format is decided there, while any type
// without a case yields empty text.
std::string valueText(const data::Value& value, const CalcServices& services) {
    switch (value.type()) {
    case data::Value::Type::Integer:
        return std::to_string(value.asInteger());
    case data::Value::Type::Real:
        return services.numberText(value.asReal());
    case data::Value::Type::Text:
        return value.asText();
    default:
        return "";
    }
}

} // namespace

bool DataErrors::readFailed(std::string_view table, std::string_view column) const {
    // Two blanks follow "Wert" because a failed read has no value to show; writeFailed gives the
    // same gap when valueText returns empty text.
    m_services.dialogs.messageBox("Wert  kann nicht aus der Spalte " + std::string(column) + " der Tabelle " +
                                      std::string(table) + " eingelesen werden!",
                                  platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "Datenfehler");
    return false;
}

bool DataErrors::writeFailed(std::string_view table, std::string_view column,
                             const data::Value& value) const {
    // The views become std::string so that the + chain can join them.
    m_services.dialogs.messageBox("Wert " + valueText(value, m_services) + " kann nicht in die Spalte " +
                                      std::string(column) + " der Tabelle " + std::string(table) +
                                      " gespeichert werden!",
                                  platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "Datenfehler");
    return false;
}

} // namespace calc
