#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Sorting the fixed-width lines of a report by one of its columns, the column
// chosen by a position in the report's header line.
namespace brellion {

// The header's column under a character position: the title word there, or
// the nearest one to its right (numbers are right-aligned under their titles).
// -1 beyond the last title.
int headerColumnAt(const std::string& header, int position);

// The order of lines [0, count) by the value of the header's column `column`
// in each line: the first column (the names) alphabetically, the others from
// the highest number down; a line without a number comes last; ties keep their
// order.
std::vector<std::size_t> orderByColumn(const std::vector<std::string>& lines, std::size_t count,
                                       const std::string& header, int column);

// The two orders behind every sortable report: texts alphabetically; numbers
// from the highest down, a missing number last. Ties keep their order.
std::vector<std::size_t> orderByTexts(const std::vector<std::string>& texts);
std::vector<std::size_t> orderByNumbers(const std::vector<std::optional<double>>& values);

// Puts lines [0, count) in the given order; the lines after them stay.
void applyOrder(std::vector<std::string>& lines, const std::vector<std::size_t>& order);

}  // namespace brellion
