/*
 * Writes one shard's counts as a line of JSON and later puts the tallies of a whole job back
 * together. mergeShardTallies takes the sources in order through addTally, which sets the job from
 * the first tally and holds the later ones to it, while a list of seen flags catches repeated and
 * absent shards. Counts go to the caller's addCounts as each tally passes, before the next one is
 * read, so the caller's sums are complete only once the merge returns without throwing.
 */
#include "reports/ShardTallies.h"

#include <stdexcept>

namespace brellion {

namespace {

constexpr int kTallyVersion = 1;

std::string kindOf(const std::string& report) { return "brellion " + report + " tallies"; }

// The job a shard's tally belongs to: every shard of one job has the same.
struct CTallyJob {
    std::uint32_t seed = 0;
    int runs = 0;
    int shards = 0;

    bool operator==(const CTallyJob&) const = default;
    std::string text() const {
        return "seed " + std::to_string(seed) + ", " + std::to_string(runs) + " runs in " + std::to_string(shards) +
               " shards";
    }
};

std::string shardText(const CRunShard& shard) {
    return std::to_string(shard.index) + "/" + std::to_string(shard.count);
}

// One tally checked against the league and the job of the tallies before it.
CRunShard addTally(const std::string& report, const std::string& fingerprint, const CTallySource& source,
                   CTallyJob& job, const std::function<bool(const nlohmann::ordered_json&)>& addCounts) {
    // Made ahead of the parse so that a wrong kind or version, an impossible shard, refused counts
    // and a missing or mistyped JSON field all end in the same message.
    const std::runtime_error notTally(source.name + " is not a tally file of " + report);
    // With exceptions switched off, text that does not parse gives a discarded value, which is not
    // an object and so fails the first check below.
    const nlohmann::ordered_json tally = nlohmann::ordered_json::parse(source.text, nullptr, false);
    try {
        if (!tally.is_object() || tally.value("kind", "") != kindOf(report) || tally.at("version") != kTallyVersion)
            throw notTally;
        if (tally.at("fingerprint").get<std::string>() != fingerprint)
            throw std::runtime_error(source.name + " was made from other files of the league: they changed since");
        const CRunShard shard{tally.at("shard").at(0).get<int>(), tally.at("shard").at(1).get<int>()};
        const CTallyJob its{tally.at("seed").get<std::uint32_t>(), tally.at("runs").get<int>(), shard.count};
        // Keeps the index within 0 to count - 1, which mergeShardTallies relies on when it indexes
        // its flags.
        if (shard.count < 1 || shard.index < 0 || shard.index >= shard.count || its.runs < 0) throw notTally;
        // A job of 0 shards means that no tally has been taken yet, as the check above lets no
        // count below 1 through.
        if (job.shards == 0) job = its;
        if (!(its == job))
            throw std::runtime_error(source.name + " belongs to another job (" + its.text() + ") than the first tally (" +
                                     job.text() + ")");
        const int done = tally.at("done").get<int>();
        if (done != shard.runsOf(its.runs))
            throw std::runtime_error(source.name + " holds " + std::to_string(done) + " of the " +
                                     std::to_string(shard.runsOf(its.runs)) + " runs of shard " + shardText(shard));
        if (!addCounts(tally.at("counts"))) throw notTally;
        return shard;
    } catch (const nlohmann::json::exception&) {
        throw notTally;
    }
}

}  // namespace

std::string shardTallyText(const std::string& report, const std::string& fingerprint, const CRunOptions& options,
                           int done, nlohmann::ordered_json counts) {
    const nlohmann::ordered_json tally = {{"kind", kindOf(report)},
                                          {"version", kTallyVersion},
                                          {"fingerprint", fingerprint},
                                          {"seed", options.seed},
                                          {"runs", options.runs},
                                          {"shard", {options.shard.index, options.shard.count}},
                                          {"done", done},
                                          {"counts", std::move(counts)}};
    return tally.dump() + "\n";
}

CMergedJob mergeShardTallies(const std::string& report, const std::string& fingerprint,
                             const std::vector<CTallySource>& tallies,
                             const std::function<bool(const nlohmann::ordered_json&)>& addCounts) {
    if (tallies.empty()) throw std::runtime_error("No tallies to merge");
    CTallyJob job;
    std::vector<bool> seen;
    for (const CTallySource& source : tallies) {
        const CRunShard shard = addTally(report, fingerprint, source, job, addCounts);
        // Accepted shards share one count, so only the first pass changes the size and flags set
        // earlier stay.
        seen.resize(shard.count);
        if (seen[shard.index]) throw std::runtime_error(source.name + " repeats shard " + shardText(shard));
        seen[shard.index] = true;
    }
    // With tallies 0/3 and 2/3, index 1 is still unset and the message names shard 1/3.
    for (int index = 0; index < job.shards; ++index)
        if (!seen[index]) throw std::runtime_error("Shard " + shardText({index, job.shards}) + " is missing");
    return {job.seed, job.runs};
}

}  // namespace brellion
