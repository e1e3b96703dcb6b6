#pragma once

#include <vector>

// The order the lists of the League Leaders dialog have always been ranked in:
// descending, by exchanging in place. For each r, every earlier s whose key is
// strictly smaller swaps with r. Equal keys do not keep their order (1, 1, 2
// ends 2, 1, 1 with the ones exchanged), so the result depends on the order the
// previous sort left, and the lists rely on exactly that.
namespace brellion {

// Reorders `order`, whose entries have the `keys` of the same index, as the
// exchanges would, in O(n log n): each arrival of a larger key moves the first of every smaller
// run of equal keys to that run's end, which is counted rather than done. A
// NaN key compares false both ways, so it never moves; the others rank around it.
void rankAsExchanged(std::vector<int>& order, const std::vector<double>& keys);

}  // namespace brellion
