#pragma once

#include "vb/Status.h"

#include <optional>
#include <string>

namespace data {
class clsDATEN;
class Keys;
class Outcome;
} // namespace data

namespace layout {

// The untrapped failure of a read, for the picture routine's error box (True and False after the read's own
// message are no failure).
vb::Status statusOf(const data::Outcome& outcome);

// Whether the first row of the selection holds Null in `column` (false without a row): a result the
// calculation could not compute.
vb::Status storedNull(data::clsDATEN& table, const std::string& column, const data::Keys& keys, bool& null);

// The number the first row of the selection holds in `column`; nothing for a missing row, for Null and for a
// column a project database of an earlier version lacks (a result added since), all without a message.
std::optional<double> storedNumber(data::clsDATEN& table, const std::string& column, const data::Keys& keys);

} // namespace layout
