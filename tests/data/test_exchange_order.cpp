#include "data/exchange_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace brellion {
namespace {

// The exchanges themselves, one by one, as the lists were first ranked.
void exchangeEveryPair(std::vector<int>& order, std::vector<double> keys) {
    for (std::size_t r = 0; r < order.size(); ++r)
        for (std::size_t s = 0; s < r; ++s)
            if (keys[s] < keys[r]) {
                std::swap(keys[s], keys[r]);
                std::swap(order[s], order[r]);
            }
}

std::vector<int> ranked(std::vector<int> order, const std::vector<double>& keys) {
    rankAsExchanged(order, keys);
    return order;
}

TEST(ExchangeOrderTest, HandMadeTiesEndWhereTheExchangesLeaveThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> keys;
        std::vector<int> expected;
    } cases[] = {
        {{}, {}},
        {{1, 1, 2}, {2, 1, 0}},
        {{1, 1, 1}, {0, 1, 2}},
        {{1, 2, 1}, {1, 0, 2}},
        {{1, 2, 2}, {1, 2, 0}},
        {{0, 0, 0, 5, 5, 9}, {5, 4, 3, 0, 1, 2}},
        {{1, nan, 3, 2}, {2, 1, 3, 0}},  // the NaN keeps its place
        {{-0.0, 0.0, 1}, {2, 1, 0}},     // minus zero ties with zero
    };
    for (const auto& [keys, expected] : cases) {
        std::vector<int> identity(keys.size());
        std::iota(identity.begin(), identity.end(), 0);
        std::vector<int> exchanged = identity;
        exchangeEveryPair(exchanged, keys);
        EXPECT_EQ(exchanged, expected);
        EXPECT_EQ(ranked(identity, keys), expected);
    }
}

// Lists of up to 1,024 entries with keys from few values (long runs of ties)
// to many, NaN and infinities among them, each ranked again from the order the
// last ranking left, as a list is when its category changes.
TEST(ExchangeOrderTest, RandomListsRankAsTheExchangesRankThem) {
    std::mt19937 random(27);
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), -0.0};
    for (int list = 0; list < 300; ++list) {
        const std::size_t size = std::uniform_int_distribution<std::size_t>(1, list < 250 ? 64 : 1024)(random);
        const int values = std::uniform_int_distribution<int>(1, 2 + static_cast<int>(size))(random);
        std::vector<int> order(size);
        std::iota(order.begin(), order.end(), 0);
        for (int ranking = 0; ranking < 3; ++ranking) {
            std::vector<double> keyOf(size);
            for (double& key : keyOf)
                key = random() % 20 == 0 ? specials[random() % 4]
                                         : std::uniform_int_distribution<int>(0, values - 1)(random) / 4.0;
            std::vector<double> keys(size);
            for (std::size_t i = 0; i < size; ++i) keys[i] = keyOf[order[i]];
            std::vector<int> exchanged = order;
            exchangeEveryPair(exchanged, keys);
            ASSERT_EQ(ranked(order, keys), exchanged) << "list " << list << ", ranking " << ranking;
            order = exchanged;
        }
    }
}

}  // namespace
}  // namespace brellion
