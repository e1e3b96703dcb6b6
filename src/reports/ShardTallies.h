#pragma once

#include "reports/SeasonRuns.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The tally file of one shard of a job of runs in memory: the job it belongs
// to (report, seed, runs, shards), the league's files it was played from and
// its whole-number counts. Adding every shard's counts gives exactly what one
// run of the whole job would.
namespace brellion {

struct CTallySource {
    std::string name;  // where the tally came from, for the messages
    std::string text;
};

// The text of a shard's tally file; `report` names the report ("odds").
std::string shardTallyText(const std::string& report, const std::string& fingerprint, const CRunOptions& options,
                           int done, nlohmann::ordered_json counts);

// The job the merged tallies make up.
struct CMergedJob {
    std::uint32_t seed = 0;
    int runs = 0;
};

// Checks that the tallies are every shard of one job of the report over the
// league's files as they are now, each once and complete, and passes each
// one's counts to `addCounts`, which returns false when they do not fit the
// league. Throws std::runtime_error naming the tally at fault.
CMergedJob mergeShardTallies(const std::string& report, const std::string& fingerprint,
                             const std::vector<CTallySource>& tallies,
                             const std::function<bool(const nlohmann::ordered_json&)>& addCounts);

}  // namespace brellion
