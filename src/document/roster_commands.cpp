/*
 * Carries out trade screen actions from team and player names, by turning the names into rows and
 * working the screen model's own controls. The work comes in pairs: poolMoveProblem before
 * carryOutPoolMove, tradeProblem before attemptTrade. The first of each pair leaves its selections
 * or offers in the trade model and the second acts on them, so both need the same model with
 * nothing else selected in between.
 */
#include "document/roster_commands.h"

#include "document/player_commands.h"

namespace brellion {

namespace {

std::optional<std::string> unknownTeam(const std::string& team, const std::string& league) {
    return "No team named \"" + team + "\" in the league " + league;
}

std::optional<std::string> offerPlayers(CTradeModel& trade, int side, const std::vector<std::string>& names,
                                        const std::string& team) {
    // The limit is checked before the first double click, so too long a list offers nobody.
    if (static_cast<int>(names.size()) > kMaxOffered)
        return "At most " + std::to_string(kMaxOffered) + " players may be offered by " + team;
    for (const std::string& name : names) {
        const int row = trade.rosterRowOf(side, name);
        if (row < 0) return "No player named \"" + name + "\" on " + team;
        trade.doubleClickRoster(side, row);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> setTeamControl(CTradeModel& trade, const std::string& team, const std::string& control,
                                          const std::string& league) {
    const int row = trade.teamRowOf(team);
    if (row < 0) return unknownTeam(team, league);
    // Control is switched for the pool team on show, so the wanted team is selected for it and the
    // earlier one put back. At most two clicks are made: from Play, one reaches Simulate and a
    // second would return to Play.
    const int shownTeam = trade.poolTeamRow();
    trade.selectPoolTeam(row);
    // The control line takes its two values in turn.
    for (int click = 0; click < 2 && trade.controlLine() != control; ++click) trade.clickControl();
    trade.selectPoolTeam(shownTeam);
    return std::nullopt;
}

std::optional<std::string> poolMoveProblem(CTradeModel& trade, const CPoolMove& move, const std::string& league) {
    const int team = trade.teamRowOf(move.team);
    if (team < 0) return unknownTeam(move.team, league);
    trade.selectPoolTeam(team);
    if (!(move.signing ? trade.signEnabled() : trade.releaseEnabled()))
        return "No signings or releases while the playoffs are under way";
    const int row = move.signing ? trade.freeAgentRowOf(move.player) : trade.poolPlayerRowOf(move.player);
    if (row < 0)
        return "No player named \"" + move.player + "\" " + (move.signing ? "among the free agents" : "on " + move.team);
    move.signing ? trade.selectFreeAgent(row) : trade.selectPoolPlayer(row);
    // Asked only now because it is judged on the team and the player just selected.
    const std::optional<CRefusal> refusal = move.signing ? trade.signRefusalNow() : trade.releaseRefusalNow();
    if (refusal) return refusal->reason;
    return std::nullopt;
}

std::optional<std::string> carryOutPoolMove(CKovDoc& doc, CEditPlayersModel& editor, CTradeModel& trade,
                                            const CPoolMove& move) {
    CSilentPrompt yes(true);
    move.signing ? trade.pressSign(yes) : trade.pressRelease(yes);
    // The editor saves its own copy, so it must take the trade screen's state back before the
    // save.
    editor.takeBackTrading(trade);
    return savePlayerEditor(doc, editor);
}

std::optional<std::string> tradeProblem(CTradeModel& trade, const CTradeOffer& offer, const std::string& league) {
    const int rowA = trade.teamRowOf(offer.teamA);
    if (rowA < 0) return unknownTeam(offer.teamA, league);
    trade.selectTeam(1, rowA);
    const int rowB = trade.teamRowOf(offer.teamB);
    if (rowB < 0) return unknownTeam(offer.teamB, league);
    trade.selectTeam(2, rowB);
    // Player rows are looked up by side, so both teams have to be selected before any player is
    // offered.
    if (auto problem = offerPlayers(trade, 1, offer.give, offer.teamA)) return problem;
    if (auto problem = offerPlayers(trade, 2, offer.get, offer.teamB)) return problem;
    if (!trade.tradeEnabled()) return "No trades while the playoffs are under way";
    return std::nullopt;
}

CTradeAttempt attemptTrade(CKovDoc& doc, CEditPlayersModel& editor, CTradeModel& trade, CPrompt& prompt) {
    CTradeAttempt outcome;
    outcome.carriedOut = trade.pressAttemptTrade(prompt);
    // A trade not carried out leaves the editor untouched and saves nothing. After one carried
    // out, saveRefusal may still be set.
    if (!outcome.carriedOut) return outcome;
    editor.takeBackTrading(trade);
    outcome.saveRefusal = savePlayerEditor(doc, editor);
    return outcome;
}

}  // namespace brellion
