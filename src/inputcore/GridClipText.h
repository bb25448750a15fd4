#pragma once

#include <string>
#include <vector>

namespace inputcore {

// A block of grid cells as plain text: a tab between the cells of a row.
using GridClipRows = std::vector<std::vector<std::string>>;

// Rows joined by a carriage return, as the grid copies them (other programs read that as rows too).
std::string joinGridClipText(const GridClipRows& rows);
// Text from any program: a row ends at CR LF, LF or CR, and one line end at the very end ends the last row
// rather than starting an empty one. An empty text is one empty cell.
GridClipRows splitGridClipText(const std::string& text);

} // namespace inputcore
