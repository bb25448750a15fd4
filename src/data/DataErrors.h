#pragma once

#include "data/Value.h"
#include "data/Variant.h"
#include "platform/Dialogs.h"
#include "vb/VbError.h"

#include <string>
#include <string_view>

namespace data {

// The "Datenfehler" messages of the table access: a value that cannot be read from or stored in a column of
// a table, and the other failures of the data layer that end with an OK box titled "Datenfehler". Values
// appear in their message text form (JetConvert::textOf) with the run's decimal sign. The members that
// report a failure return false.
class DataErrors {
public:
    static constexpr const char* kTitle = "Datenfehler";

    DataErrors(platform::Dialogs& dialogs, std::string decimalSign)
        : m_dialogs(dialogs), m_decimalSign(std::move(decimalSign)) {}

    // "Wert <value> kann nicht in die Spalte <column> der Tabelle <table> gespeichert werden!"
    bool writeFailed(std::string_view table, std::string_view column, const Variant& value) const;
    bool writeFailed(std::string_view table, std::string_view column, const Value& value) const;
    // "Werte können nicht in Spalte <column> der Tabelle <table> gespeichert werden!"
    bool listWriteFailed(std::string_view table, std::string_view column) const;
    // "Wert <value> kann nicht aus der Spalte <column> der Tabelle <table> eingelesen werden!"; a read
    // that failed has no value, so the text usually shows none.
    bool readFailed(std::string_view table, std::string_view column, const Variant& value = {}) const;
    // The text that leads the error box of a failed array read.
    static std::string listReadLead(std::string_view table, std::string_view column);
    // Any other message under the same title, OK only.
    void message(const std::string& text) const;
    // A value read from column `column` of table `table` of the data set `dataSet` (its name) that did not
    // convert: an overflow (6) or a type mismatch (13) keeps its number and is described by the data set,
    // the column and the value ("Der Datensatz „A“ enthält in Spalte ANI der Tabelle E5 den Wert 100000, der
    // nicht in den Zahlenbereich der Spalte passt."); any other failure stays as it is.
    vb::Error unreadable(const vb::Error& error, const std::string& dataSet, std::string_view table,
                         std::string_view column, const Variant& value) const;

private:
    platform::Dialogs& m_dialogs;
    std::string m_decimalSign;
};

} // namespace data
