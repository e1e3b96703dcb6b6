/*
 * Maps command-line words to the enum values of the League Leaders report and turns a category
 * argument into its number. The maps serve both for looking up a choice and, through keysOf, for
 * listing the words that are allowed.
 */
#pragma once

#include "cli/cli_command.h"
#include "reports/LeadersModel.h"

#include <map>
#include <string>
#include <vector>

// The League Leaders choices by their command-line names, for `leaders` and `export leaders`.
namespace brellion::cli {

inline const std::map<std::string, ELeadersSource> kSources = {
    {"actual", ELeadersSource::Actual}, {"simulated", ELeadersSource::Simulated}, {"playoff", ELeadersSource::Playoff}};
inline const std::map<std::string, ELeadersMode> kModes = {
    {"players", ELeadersMode::Players}, {"offense", ELeadersMode::TeamOffense}, {"defense", ELeadersMode::TeamDefense}};
inline const std::map<std::string, EPositionFilter> kPositions = {
    {"all", EPositionFilter::All},          {"PG", EPositionFilter::PointGuards},
    {"SG", EPositionFilter::ShootingGuards}, {"SF", EPositionFilter::SmallForwards},
    {"PF", EPositionFilter::PowerForwards}, {"C", EPositionFilter::Centers}};

// The keys come in the map's sorted order and not as written above: kSources gives actual,
// playoff, simulated.
template <typename Value>
std::vector<std::string> keysOf(const std::map<std::string, Value>& names) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : names) keys.push_back(key);
    return keys;
}

// A category by its number (0..30) or its exact text.
inline int categoryNumber(const std::string& given) {
    const auto& texts = leaderCategoryTexts();
    // Numbers are compared as text, so "7" finds category 7 but "07" does not match as a number.
    for (int i = 0; i < kLeaderCategoryCount; ++i)
        if (given == texts[i] || given == std::to_string(i)) return i;
    throw CCliError("Unknown category \"" + given + "\": give a number 0 to 30 or a text of --categories");
}

}  // namespace brellion::cli
