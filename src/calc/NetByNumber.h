#pragma once

#include "calc/NetRow.h"

#include <span>
#include <vector>

namespace calc {

// The rows of a net in ascending point number J, rows of the same J in the order stored.
std::vector<const NetRow*> netByNumber(std::span<const NetRow> rows);

// The first stored row of point number J among rows ordered as netByNumber orders them; nullptr when none.
const NetRow* firstOfNumber(const std::vector<const NetRow*>& byNumber, int J);

} // namespace calc
