#pragma once

#include "document/KovDoc.h"
#include "roster/NextSeason.h"

#include "data/Prompt.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// League > New Season: the finished season kept in the archive and the next
// one started on the same league.
namespace brellion {

struct CNewSeasonRequest {
    // The next season's player totals (the CSV forms of import-season); empty:
    // the rosters stay as they are.
    std::string totalsPath;
    // A new regular season from the schedule maker (as many games per team as
    // the old one's most, from its first month); false: the schedule is kept.
    bool remakeSchedule = false;
    std::uint32_t seed = 1;  // the schedule maker's
};

struct CNewSeasonOutcome {
    int finishedSeason = 0;  // the archive's number of it; 0 when the archive is unusable
    std::string champion;    // empty: no playoffs were played
    std::optional<std::string> archiveWarning;
    bool rostersChanged = false;  // a totals file was read
    CNextSeasonRosters rosters;   // with a totals file: who stayed, moved, joined and left
};

// Why the season cannot end now, or nothing. A season ends once every game of
// the regular season is played and the playoffs have their champion or were
// never started.
std::optional<std::string> newSeasonRefusal(const std::string& folder, const std::string& league);

// After the check: one change of the league. The archive keeps the season
// (standings, playoffs, champion, players' lines, leaders) and makes the next
// current; the results, the playoffs and the statistics are cleared; the
// schedule is kept or made anew; with a totals file the rosters, free agents,
// estimated statistics and the real teams' pace range are the import's (the
// league's calibration option stays, so a calibrated league plays to the new
// totals) and the old season's real results go. Throws CImportError (nothing
// written) for a totals file that cannot be read or does not fit the league.
CNewSeasonOutcome startNewSeason(CKovDoc& doc, const CNewSeasonRequest& request);

// What the user is told afterwards, one line each.
std::vector<std::string> newSeasonLines(const std::string& league, const CNewSeasonOutcome& outcome);

constexpr const char* kNewSeasonQuestion =
    "Keep this season in the league's history and start a new season? Its results, playoffs and statistics "
    "are cleared.";
constexpr const char* kNextTotalsQuestion =
    "Read the next season's player totals from a file? (No: the rosters stay as they are.)";

// League > New Season in the window: a refusal told, the two questions, the
// totals file chosen by `chooseTotals` (empty: cancelled), then the outcome
// told, all through `prompt`. True when the new season started. The schedule
// is kept (the Schedule command makes a new one).
bool newSeasonCommand(CKovDoc& doc, CPrompt& prompt, const std::function<std::string()>& chooseTotals);

}  // namespace brellion
