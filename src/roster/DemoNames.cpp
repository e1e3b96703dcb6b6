/*
 * Draws invented player names by joining a random first name to a last name built from two random
 * syllables. Names that are too long or repeat a last name are dropped and drawn again, up to a
 * limit on tries. All randomness comes from the caller's generator, which is left advanced.
 */
#include "roster/DemoNames.h"

#include <set>
#include <stdexcept>

namespace brellion {

namespace {

constexpr const char* kFirstNames[] = {
    "Aaron",  "Abel",   "Adrian", "Alvin",  "Amos",   "Andre",  "Arlen",  "Austin", "Barry",  "Bennett",
    "Boyd",   "Brent",  "Caleb",  "Carver", "Cedric", "Clay",   "Cody",   "Colin",  "Corey",  "Dale",
    "Damon",  "Dante",  "Darius", "Dean",   "Derek",  "Desmond", "Devin", "Dorian", "Duane",  "Dwayne",
    "Earl",   "Elias",  "Elliot", "Emmett", "Ezra",   "Felix",  "Floyd",  "Gavin",  "Glenn",  "Grady",
    "Hank",   "Hollis", "Ian",    "Isaac",  "Ivan",   "Jalen",  "Jared",  "Jerome", "Joel",   "Jonah",
    "Julian", "Kendall", "Kirk",  "Lamar",  "Lance",  "Leon",   "Lionel", "Lowell", "Lyle",   "Malik",
    "Marcel", "Marlon", "Miles",  "Milo",   "Nate",   "Nelson", "Noel",   "Omar",   "Otis",   "Owen",
    "Perry",  "Quincy", "Ramon",  "Reggie", "Rex",    "Rodney", "Roland", "Rory",   "Royce",  "Rufus",
    "Russ",   "Sam",    "Seth",   "Silas",  "Stan",   "Terrell", "Theo",  "Toby",   "Trent",  "Troy",
    "Tyrone", "Vance",  "Vernon", "Wade",   "Wendell", "Wes",   "Xavier", "Zane",
};

// With 20 endings these 32 starts allow at most 640 last names, a ceiling on how many players can
// be named. Reordering or extending a list changes the names a given seed yields.
constexpr const char* kLastNameStarts[] = {
    "Ashv", "Bral", "Cand", "Dorn", "Elb",  "Fenn", "Garv", "Hask", "Ingl", "Jarv", "Kelv", "Lorm",
    "Mabr", "Nolb", "Orv",  "Pell", "Quar", "Rusk", "Selm", "Tarb", "Umb",  "Varn", "Wend", "Yorb",
    "Zell", "Brisk", "Crom", "Dask", "Frel", "Grinl", "Holv", "Marb",
};

constexpr const char* kLastNameEnds[] = {
    "ard",  "ington", "ley",  "ock", "ridge", "sby",  "ton",  "well", "den",  "ham",
    "ick",  "more",   "ovan", "ston", "ett",  "ack",  "aro",  "enz",  "ine",  "over",
};

template <typename T, std::size_t N>
const T& pick(const T (&list)[N], CRandom& random) {
    // The draw is used as a number from 1 to N, hence the subtraction.
    return list[random.rnd(static_cast<int>(N)) - 1];
}

}  // namespace

std::vector<std::string> makePlayerNames(std::size_t count, CRandom& random) {
    std::vector<std::string> names;
    std::set<std::string> lastNames;
    // Far more tries than names: a duplicate or a long name is simply drawn again.
    for (std::size_t tries = 0; names.size() < count && tries < 100 * count + 1000; ++tries) {
        // The end is drawn first, as the league files were first written: the
        // operands of + have no order, and compilers differ in it.
        const char* end = pick(kLastNameEnds, random);
        const std::string last = std::string(pick(kLastNameStarts, random)) + end;
        const std::string name = std::string(pick(kFirstNames, random)) + " " + last;
        // Length is tested first, so a rejected long name does not use up its last name: "Desmond
        // Briskington" has 19 characters, yet "Sam Briskington" with 15 can still follow.
        if (name.size() > kMaxPlayerNameLength || !lastNames.insert(last).second) continue;
        names.push_back(name);
    }
    // Callers get the full count or an exception, never a short list.
    if (names.size() < count) throw std::logic_error("not enough distinct player names");
    return names;
}

}  // namespace brellion
