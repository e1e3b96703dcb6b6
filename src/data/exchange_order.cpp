#include "data/exchange_order.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace brellion {

namespace {

// Counts at positions 0..n-1 (a Fenwick tree): sums of a prefix, and the
// position of the k-th one counted.
class CPositionCounts {
public:
    explicit CPositionCounts(std::size_t n) : tree(n + 1, 0) {}

    void add(std::size_t position, int amount) {
        for (std::size_t i = position + 1; i < tree.size(); i += i & (0 - i)) tree[i] += amount;
    }

    int before(std::size_t end) const {
        int sum = 0;
        for (std::size_t i = end; i > 0; i -= i & (0 - i)) sum += tree[i];
        return sum;
    }

    // k from 1.
    std::size_t kth(int k) const {
        std::size_t position = 0;
        for (std::size_t step = std::bit_floor(tree.size() - 1); step > 0; step >>= 1)
            if (position + step < tree.size() && tree[position + step] < k) {
                position += step;
                k -= tree[position];
            }
        return position;
    }

private:
    std::vector<int> tree;
};

// The final order of one run of equal keys, given its members' arrival
// positions (ascending) and the arrivals of larger keys counted: the run is a
// ring whose front moves on by one at each larger arrival, and a new member
// joins it just before the front. Where each member joined gives its place.
std::vector<std::size_t> runOrder(const std::vector<std::size_t>& members, const CPositionCounts& larger,
                                  std::size_t arrivals) {
    const std::size_t size = members.size();
    std::vector<std::size_t> joinedAt(size);
    std::size_t front = 0;
    for (std::size_t j = 0; j < size; ++j) {
        joinedAt[j] = front;
        if (j > 0) ++front;  // the front stood where the new member went
        const std::size_t until = j + 1 < size ? members[j + 1] : arrivals;
        const auto moves = static_cast<std::size_t>(larger.before(until) - larger.before(members[j] + 1));
        front = (front + moves) % (j + 1);
    }
    // A member's index in the ring is the joinedAt-th place left free by those after it.
    CPositionCounts free(size);
    for (std::size_t i = 0; i < size; ++i) free.add(i, 1);
    std::vector<std::size_t> order(size);
    for (std::size_t j = size; j-- > 0;) {
        const std::size_t index = free.kth(static_cast<int>(joinedAt[j]) + 1);
        free.add(index, -1);
        order[(index + size - front) % size] = members[j];
    }
    return order;
}

}  // namespace

void rankAsExchanged(std::vector<int>& order, const std::vector<double>& keys) {
    std::vector<std::size_t> numbered;  // the indices whose key is a number, in order: the arrivals
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!std::isnan(keys[i])) numbered.push_back(i);
    const std::size_t arrivals = numbered.size();
    auto keyOf = [&](std::size_t arrival) { return keys[numbered[arrival]]; };
    std::vector<std::size_t> byKey(arrivals);
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) { return keyOf(a) > keyOf(b); });
    CPositionCounts larger(arrivals);
    std::vector<std::size_t> ranked;
    ranked.reserve(arrivals);
    for (std::size_t first = 0; first < arrivals;) {
        std::size_t end = first + 1;
        while (end < arrivals && keyOf(byKey[end]) == keyOf(byKey[first])) ++end;
        const std::vector<std::size_t> run(byKey.begin() + static_cast<std::ptrdiff_t>(first),
                                           byKey.begin() + static_cast<std::ptrdiff_t>(end));
        for (std::size_t member : runOrder(run, larger, arrivals)) ranked.push_back(member);
        for (std::size_t member : run) larger.add(member, 1);
        first = end;
    }
    const std::vector<int> before = order;
    for (std::size_t i = 0; i < arrivals; ++i) order[numbered[i]] = before[numbered[ranked[i]]];
}

}  // namespace brellion
