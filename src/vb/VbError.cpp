/*
 * Pairs error numbers with German descriptions and builds the text of the error box from such a
 * pair.
 */
#include "vb/VbError.h"

namespace vb {

Error runtimeError(int number) {
    switch (number) {
    case kInvalidCall:
        return {number, "Unzulässiger Prozeduraufruf oder ungültiges Argument"};
    case kOverflow:
        return {number, "Überlauf"};
    case kSubscriptOutOfRange:
        return {number, "Index außerhalb des gültigen Bereichs"};
    case kDivisionByZero:
        return {number, "Division durch Null"};
    case kTypeMismatch:
        return {number, "Typen unverträglich"};
    case kObjectNotSet:
        return {number, "Objektvariable oder With-Blockvariable nicht festgelegt"};
    case kInvalidUseOfNull:
        return {number, "Unzulässige Verwendung von Null"};
    // Other numbers, kDatabaseFailure among them, are kept and get the general description.
    default:
        return {number, "Anwendungs- oder objektdefinierter Fehler"};
    }
}

std::string errorBoxText(const Error& error) {
    if (error.number == kDatabaseFailure) {
        return error.description;
    }
    // Error 6 gives "6", a line break and "Überlauf".
    return std::to_string(error.number) + "\n" + error.description;
}

} // namespace vb
