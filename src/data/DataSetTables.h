#pragma once

#include <array>

namespace data {

// The 20 tables that hold a data set, each keyed by its first column `ID`, in the order a data set is copied
// between projects. Whatever acts on a whole data set (copy, delete) goes over this one list.
inline constexpr std::array<const char*, 20> TABELLEN = {"E1",  "E2", "E3", "E4",   "E5",   "A1", "A2",
                                                         "A3",  "A4", "A5", "A6",   "A7",   "A8", "A9",
                                                         "A10", "G0", "G1", "G2_1", "G2_2", "G3"};

} // namespace data
