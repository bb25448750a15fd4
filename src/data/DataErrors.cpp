#include "data/DataErrors.h"

#include "data/JetConvert.h"

#include <optional>

namespace data {

bool DataErrors::writeFailed(std::string_view table, std::string_view column, const Variant& value) const {
    message("Wert " + JetConvert::textOf(value, m_decimalSign) + " kann nicht in die Spalte " +
            std::string(column) + " der Tabelle " + std::string(table) + " gespeichert werden!");
    return false;
}

bool DataErrors::writeFailed(std::string_view table, std::string_view column, const Value& value) const {
    return writeFailed(table, column, JetConvert::fromStored(value, std::nullopt));
}

bool DataErrors::listWriteFailed(std::string_view table, std::string_view column) const {
    message("Werte können nicht in Spalte " + std::string(column) + " der Tabelle " + std::string(table) +
            " gespeichert werden!");
    return false;
}

bool DataErrors::readFailed(std::string_view table, std::string_view column, const Variant& value) const {
    message("Wert " + JetConvert::textOf(value, m_decimalSign) + " kann nicht aus der Spalte " +
            std::string(column) + " der Tabelle " + std::string(table) + " eingelesen werden!");
    return false;
}

std::string DataErrors::listReadLead(std::string_view table, std::string_view column) {
    return "Werte der Spalte " + std::string(column) + " der Tabelle " + std::string(table) +
           " können nicht aus der Spalte " + std::string(column) + " eingelesen werden!\n";
}

vb::Error DataErrors::unreadable(const vb::Error& error, const std::string& dataSet, std::string_view table,
                                 std::string_view column, const Variant& value) const {
    if (error.number != vb::kOverflow && error.number != vb::kTypeMismatch) {
        return error;
    }
    const std::string lead = "Der Datensatz „" + dataSet + "“ enthält in Spalte " + std::string(column) +
                             " der Tabelle " + std::string(table);
    if (value.type() == VarType::String) {
        return vb::Error{error.number, lead + " den Text „" + value.text() + "“, wo eine Zahl stehen muss."};
    }
    return vb::Error{error.number, lead + " den Wert " + JetConvert::textOf(value, m_decimalSign) +
                                       ", der nicht in den Zahlenbereich der Spalte passt."};
}

void DataErrors::message(const std::string& text) const {
    m_dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kTitle);
}

} // namespace data
