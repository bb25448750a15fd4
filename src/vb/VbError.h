#pragma once

#include <string>

namespace vb {

// A run-time failure as the original runtime reported it: a number and its description.
struct Error {
    int number = 0;
    std::string description;

    bool operator==(const Error&) const = default;
};

// The run-time errors the program relies on, with the runtime's German descriptions.
inline constexpr int kInvalidCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kObjectNotSet = 91;
inline constexpr int kInvalidUseOfNull = 94;
// The number under which the database layer reports its failures, as the database driver reported its
// unspecified ones. It tells the user nothing: the standard error box shows the description alone, which
// names what failed and the file.
inline constexpr int kDatabaseFailure = -2147467259;

Error runtimeError(int number);

// The text of the standard error box: the error number, a line break, the description; a database failure's
// description alone.
std::string errorBoxText(const Error& error);

} // namespace vb
