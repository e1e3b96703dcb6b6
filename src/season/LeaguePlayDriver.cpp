#include "season/LeaguePlayDriver.h"

#include "data/Archive.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameContext.h"
#include "engine/GameUi.h"
#include "season/GameRecord.h"

namespace brellion {

namespace {

// Team 1 visits team 2: the exhibition offered once the playoffs are over.
constexpr int kFallbackMatchup = 102;

bool leagueFilesExist(const CGameContext& doc) {
    return fileExists(doc.files().roster()) && fileExists(doc.files().league()) && fileExists(doc.files().schedule());
}


// The first unplayed game of the season in which the team plays.
std::optional<CGridPosition> nextGameOfTeam(const CScheduleGrid& grid, const CLeagueDef& league,
                                            const std::string& team) {
    if (team.empty()) return std::nullopt;
    for (int month = 0; month < kSeasonMonths; ++month)
        for (int day = 0; day < kDays; ++day)
            for (int slot = 0; slot < kDaySlots; ++slot) {
                const CScheduleSlot& game = grid.at(month, day, slot);
                if (game.matchup <= 0 || game.result != 0) continue;
                if (league.teamName(game.visitor()) == team || league.teamName(game.home()) == team)
                    return CGridPosition{month, day, slot};
            }
    return std::nullopt;
}

struct CPlayoffLook {
    std::optional<CPlayoffNextGame> next;
    bool roundHadNoGame = false;  // the first look found none: a round ended, or the playoffs did
};

// A look that finds the current round complete opens the next one; the second
// look then finds that round's first game.
CPlayoffLook lookForPlayoffGame(const std::string& folder, const std::string& leagueName) {
    CPlayoffLook look;
    std::optional<CPlayoffState> state = loadPlayoffs(folder, leagueName);
    if (!state || !state->next) {
        look.roundHadNoGame = true;
        state = loadPlayoffs(folder, leagueName);
    }
    if (state && state->underWay() && state->next) look.next = state->next;
    return look;
}

// The League Schedule dialog opens when the playoffs have not been started yet;
// without a started playoff the league plays exhibitions.
void turnToPlayoffs(CGameContext& doc, CGameUi& ui, bool playoffMarker) {
    if (!playoffMarker)
        doc.playType = ui.leagueScheduleForPlayoffs(doc) ? EPlayType::Playoff : EPlayType::Exhibition;
    else if (doc.playType != EPlayType::Exhibition)
        doc.playType = EPlayType::Playoff;
    doc.playoffsStarted = 0;
    doc.autoPlay = false;
}

}  // namespace

std::optional<CPlayoffNextGame> nextPlayoffGame(const std::string& folder, const std::string& leagueName) {
    return lookForPlayoffGame(folder, leagueName).next;
}

// Refused (CLeagueInUse) while another program writes the league.
bool CLeaguePlayDriver::findLeagueGame(CGameContext& doc, CGameUi& ui, CGridPosition& cell) {
    gameHold.reset();
    if (isLeaguePlay(doc.playType) && !doc.gameInProgress)
        gameHold = std::make_unique<CLeagueWriteLock>(doc.dataFolder, doc.leagueName);
    const bool found = chooseLeagueGame(doc, ui, cell);
    if (!found) gameHold.reset();
    if (found) warnOfUnusableArchive(doc, ui);
    return found;
}

// Once for each league this driver plays: its games are recorded, but not archived.
void CLeaguePlayDriver::warnOfUnusableArchive(const CGameContext& doc, CGameUi& ui) {
    const std::string archive = doc.files().archive();
    if (archive == archiveChecked) return;
    archiveChecked = archive;
    if (const std::optional<std::string> warning = archiveOffWarning(archive)) ui.message(*warning + ".");
}

bool CLeaguePlayDriver::chooseLeagueGame(CGameContext& doc, CGameUi& ui, CGridPosition& cell) {
    if (!heldLeague) recoverLeague(doc.dataFolder, doc.leagueName);
    if (!leagueFilesExist(doc)) return false;
    std::string read;
    const std::string_view image = scheduleBytes(doc.files().schedule(), read);
    const bool playoffArea = image.size() > kPlayoffAreaOffset;
    const bool playoffMarker = playoffArea && image[kPlayoffAreaOffset] == 'Y';
    if (playoffArea && doc.playType != EPlayType::Exhibition) {
        doc.playoffsStarted = 1;
        doc.playType = EPlayType::Playoff;
    } else {
        doc.playoffsStarted = 0;
    }
    CLeagueDef fromFile;
    if (!heldLeague) readLeagueFile(doc.dataFolder, doc.leagueName, fromFile);
    const CLeagueDef& league = heldLeague ? *heldLeague : fromFile;
    bool found = false;
    if ((doc.playType == EPlayType::League || doc.playType == EPlayType::SingleTeam) && !doc.gameInProgress) {
        if (!heldLeague) doc.schedule = decodeScheduleGrid(image);
        // Between games: the traded players whose moves are due go to their next team.
        mover.makeDueMoves(doc.dataFolder, doc.leagueName, league, doc.schedule);
        found = setUpSeasonGame(doc, league, cell);
    }
    if (doc.playoffsStarted) turnToPlayoffs(doc, ui, playoffMarker);
    if (doc.playType == EPlayType::Playoff && !doc.gameInProgress) found = setUpPlayoffGame(doc, league, cell);
    return found && doc.playType != EPlayType::Exhibition;
}

// The season's next game, or the turn to the playoffs when none is left.
bool CLeaguePlayDriver::setUpSeasonGame(CGameContext& doc, const CLeagueDef& league, CGridPosition& cell) const {
    doc.homeCourtAdvantage = true;
    doc.injuriesOn = league.injuries != 0;
    const std::optional<CGridPosition> next = doc.playType == EPlayType::League
                                                  ? nextGame(doc.schedule)
                                                  : nextGameOfTeam(doc.schedule, league, doc.singleTeam);
    if (!next) {
        doc.playoffsStarted = 1;
        doc.playType = EPlayType::Playoff;
        return false;
    }
    cell = *next;
    takeTeams(doc, league, doc.schedule.at(cell.month, cell.day, cell.slot).matchup);
    return true;
}

// The next game of the playoffs; once they are over, team 1 against team 2 as
// an exhibition. The Playoff Results dialog follows the end of a round.
bool CLeaguePlayDriver::setUpPlayoffGame(CGameContext& doc, const CLeagueDef& league, CGridPosition& cell) const {
    doc.homeCourtAdvantage = true;
    doc.injuriesOn = league.injuries != 0;
    const CPlayoffLook look = lookForPlayoffGame(doc.dataFolder, doc.leagueName);
    int matchup = kFallbackMatchup;
    if (look.next) {
        matchup = look.next->visitor * 100 + look.next->home;
        cell = CGridPosition{kPostMonth, look.next->gameDay, look.next->slot};
    } else {
        doc.playType = EPlayType::Exhibition;
    }
    takeTeams(doc, league, matchup);
    if (look.roundHadNoGame && showPlayoffResults) showPlayoffResults(doc);
    return doc.playType == EPlayType::Playoff;
}

// The teams of the matchup with their control, and whether auto-play may run
// through the game: only when the computer plays both teams.
void CLeaguePlayDriver::takeTeams(CGameContext& doc, const CLeagueDef& league, int matchup) const {
    const int visitor = matchup / 100;
    const int home = matchup % 100;
    doc.visitorName = league.teamName(visitor);
    doc.homeName = league.teamName(home);
    const auto simulated = [&](int number) {
        const bool known = number >= 1 && number <= kMaxTeams;
        return everyTeamSimulated || (known && league.teams[number - 1].control == ETeamControl::Simulate);
    };
    doc.computerVisitor = doc.computerSubsVisitor = simulated(visitor);
    doc.computerHome = doc.computerSubsHome = simulated(home);
    if (doc.computerVisitor && doc.computerHome && doc.autoPlayLeague) {
        doc.autoPlay = true;
    } else {
        doc.autoPlay = false;
        doc.autoPlayLeague = false;
    }
}

std::optional<std::string> CLeaguePlayDriver::recordGame(CGameContext& doc, CGridPosition& cell, int visitorScore,
                                                         int homeScore, const CGameScreen& screen) {
    const std::unique_ptr<CLeagueWriteLock> hold = std::move(gameHold);
    return recordFinishedGame(doc, cell, visitorScore, homeScore, screen);
}

}  // namespace brellion
