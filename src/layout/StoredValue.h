#pragma once

#include "vb/Status.h"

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

} // namespace layout
