/*
 * Supplies the shared league-option command with its calibration texts, its read and write
 * functions and two extra displays, one for text and one for JSON. Both displays take the same
 * path: the tuning derived from the league is set against a default-constructed one, constant by
 * constant, and the team strengths are read for the defence figures.
 */
#include "cli/league_option_command.h"

#include "data/CalibrationFile.h"
#include "engine/LeagueCalibration.h"

#include <iomanip>
#include <ostream>
#include <vector>

// brellion-cli calibration: whether the league's games use the engine
// calibrated to the league's own averages, and the constants that gives.
namespace brellion::cli {

namespace {

// One row of the comparison; flags are held as 1 or 0 so that they fit the same number columns as
// the other constants.
struct CConstantLine {
    const char* name;
    double classic;
    double league;
};

std::vector<CConstantLine> constantLines(const CEngineTuning& league) {
    // The classic column is whatever a default CEngineTuning holds, so a changed default shows
    // here without an edit.
    const CEngineTuning classic;
    // Both displays take their rows and the order of them from this list: a constant not listed
    // here appears in neither.
    return {
        {"supportFromRoster", classic.supportFromRoster ? 1.0 : 0.0, league.supportFromRoster ? 1.0 : 0.0},
        {"paceScale", classic.paceScale, league.paceScale},
        {"paceSpread", classic.paceSpread, league.paceSpread},
        {"paceCenter", classic.paceCenter, league.paceCenter},
        {"minSecondsPerPossession", classic.minSecondsPerPossession, league.minSecondsPerPossession},
        {"maxSecondsPerPossession", classic.maxSecondsPerPossession, league.maxSecondsPerPossession},
        {"shootingFoulDraw", classic.shootingFoulDraw, league.shootingFoulDraw},
        {"outOfBoundsShare", classic.outOfBoundsShare, league.outOfBoundsShare},
        {"matchupOffset", classic.matchupOffset, league.matchupOffset},
        {"minutesFromShare", classic.minutesFromShare ? 1.0 : 0.0, league.minutesFromShare ? 1.0 : 0.0},
        {"foulDrawScale", classic.foulDrawScale, league.foulDrawScale},
        {"twoAttempts48", classic.twoAttempts48, league.twoAttempts48},
        {"threeAttempts48", classic.threeAttempts48, league.threeAttempts48},
        {"twoBlockShare", classic.twoBlockShare, league.twoBlockShare},
        {"threeBlockShare", classic.threeBlockShare, league.threeBlockShare},
        {"stealDrawRange", classic.stealDrawRange, league.stealDrawRange},
        {"threeDrawScale", classic.threeDrawScale, league.threeDrawScale},
        {"homeCourtScale", classic.homeCourtScale, league.homeCourtScale},
    };
}

CEngineTuning leagueTuning(const CCliContext& context) {
    return leagueDerivedTuning(context.dataFolder, context.leagueName);
}

// The teams' defences beyond their players' figures, from the league's real results.
void printTeamDefense(std::ostream& out, const CTeamStrengths& strengths) {
    // Without real results the text stops at this one line, while the JSON still carries
    // fromResults as false beside its teamDefense list.
    if (!strengths.fromResults) {
        out << "Team defence: no real results, the players' figures alone\n";
        return;
    }
    out << "Team defence (points of field-goal percentage the opponents shoot beyond the players' figures):\n";
    // showpos stays on until switched off, so each line ends with noshowpos; 1.5 prints as +1.50.
    // setw holds for one value only and is given again for each.
    for (const auto& [team, defense] : strengths.teamDefense)
        out << "  " << std::left << std::setw(24) << team << std::right << std::fixed << std::setprecision(2)
            << std::setw(8) << std::showpos << defense << std::noshowpos << "\n";
}

void showConstants(const CCliContext& context, std::ostream& out) {
    // The widths 26, 10 and 10 must match those of the rows below, or the headings leave their
    // columns.
    out << std::left << std::setw(26) << "constant" << std::right << std::setw(10) << "classic" << std::setw(10)
        << "league" << "\n";
    for (const CConstantLine& line : constantLines(leagueTuning(context)))
        out << std::left << std::setw(26) << line.name << std::right << std::fixed << std::setprecision(3)
            << std::setw(10) << line.classic << std::setw(10) << line.league << "\n";
    printTeamDefense(out, readTeamStrengths(context.dataFolder, context.leagueName));
}

// Values go out unrounded, where the table rounds to three decimals: 0.1234 stays 0.1234 here and
// prints as 0.123 there.
void showConstantsJson(const CCliContext& context, CJson& json) {
    CJson constants = CJson::array();
    for (const CConstantLine& line : constantLines(leagueTuning(context)))
        constants.push_back({{"name", line.name}, {"classic", line.classic}, {"league", line.league}});
    const CTeamStrengths strengths = readTeamStrengths(context.dataFolder, context.leagueName);
    CJson defenses = CJson::array();
    // A list of objects keeps the order of teamDefense and stays [] when it has no teams.
    for (const auto& [team, defense] : strengths.teamDefense) defenses.push_back({{"team", team}, {"defense", defense}});
    json["constants"] = constants;
    json["fromResults"] = strengths.fromResults;
    json["teamDefense"] = defenses;
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    addLeagueOptionCommand(
        root, context,
        {"calibration", "Turn the engine's calibration to the league's own averages on or off, or show it",
         "Calibration to league averages", "calibration", readCalibrationOption, writeCalibrationOption,
         showConstants, showConstantsJson});
});

}  // namespace

}  // namespace brellion::cli
