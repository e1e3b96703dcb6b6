#include "engine/GameController.h"

#include "engine/GameSetup.h"
#include "engine/LeagueDriver.h"

#include <cstdio>

namespace brellion {

namespace {

// Damaged ratings can make scoring impossible, and a tie cannot be recorded:
// after this many overtimes a tie is decided by one free throw of the home team.
// No real game comes near it.
constexpr int kOvertimeCap = 10;

}  // namespace

void CGameController::playStep() {
    if (screen.gameOver) {
        screen.newGamePending = true;
        newGame();
    } else if (screen.newGamePending) {
        if (startGame()) screen.newGamePending = false;
    } else {
        engine.playPossession();
        screen.scoreFlow.push_back({doc.game.elapsedSeconds(), screen.score[ESide::Visitor], screen.score[ESide::Home]});
        endOfStepChecks();
    }
    if (pendingStatistics) showPendingStatistics();
}

// A league or playoff game chosen by the driver is loaded at once; anything
// else (an exhibition, or league play with the playoffs over) is chosen in the
// Select Teams dialog.
bool CGameController::loadTeams() {
    screen.leagueGame = false;
    const bool chosen = doc.leagueDriver && doc.leagueDriver->findLeagueGame(doc, ui, screen.scheduleCell);
    if (chosen && isLeaguePlay(doc.playType) && !doc.gameInProgress && !doc.visitorName.empty() &&
        !doc.homeName.empty()) {
        screen.leagueGame = true;
        doc.loadGameTeams();
        return true;
    }
    return doc.chooseTeams(ui);
}

// Every position needs a starter; the primary player stands in for a missing one.
bool CGameController::rostersValid() {
    CPerSide<bool> valid{false, true, true};
    for (const ESide team : kBothSides)
        for (int f = 1; f <= kPositions; ++f) {
            CPositionRotation& row = doc.rotation[team][f];
            if (row[0].slot == 0) row[0].slot = row[1].slot;
            if (row[0].slot == 0) valid[team] = false;
        }
    const bool visitorValid = valid[ESide::Visitor];
    const bool homeValid = valid[ESide::Home];
    if (visitorValid && homeValid) return true;
    if (!visitorValid && !homeValid)
        ui.message("Team rosters are invalid");
    else
        ui.message((visitorValid ? doc.homeName : doc.visitorName) + " roster is invalid.");
    return false;
}

bool CGameController::startGame() {
    doc.computeLeagueAverages();
    bool started = false;
    try {
        started = loadTeams() && beginGame();
    } catch (...) {
        leaveLeagueGame();
        throw;
    }
    if (!started) leaveLeagueGame();
    return started;
}

void CGameController::leaveLeagueGame() {
    if (doc.leagueDriver) doc.leagueDriver->leaveGame();
}

bool CGameController::beginGame() {
    if (!rostersValid()) return false;
    doc.gameInProgress = true;
    screen.scoreFlow.assign(1, CScorePoint{});
    doc.game.secondsPerPossession = computeSecondsPerPossession(doc.game, doc.averages, doc.tuning);
    doc.game.defense[ESide::Visitor] = teamDefenseOf(doc.strengths, doc.visitorName);
    doc.game.defense[ESide::Home] = teamDefenseOf(doc.strengths, doc.homeName);
    for (const ESide team : kBothSides)
        for (int f = 1; f <= kPositions; ++f)
            if (doc.onFloor[team][f] == 0) doc.onFloor[team][f] = doc.rotation[team][f][0].slot;
    ui.redraw();
    return true;
}

bool CGameController::setUpGame(const CGameSetup& setup, std::uint32_t seed) {
    screen.newGamePending = true;
    screen.commentary = setup.commentary;
    newGame(seed);
    bool started = false;
    if (setup.teams == CGameSetup::ETeams::Placed) {
        setup.place(doc);
        started = beginGame();
    } else {
        if (setup.teams == CGameSetup::ETeams::FromRosters) selectExhibition(setup);
        started = startGame();
    }
    if (started) screen.newGamePending = false;
    return started;
}

// Auto-play prepares the next game as soon as one ends: the end is then seen
// as a game waiting to start.
CGameResult CGameController::playToEnd(const CGameObserver& observer) {
    while (!screen.gameOver && !screen.newGamePending) {
        playStep();
        if (observer) observer(*this);
    }
    return finished;
}

void CGameController::selectExhibition(const CGameSetup& setup) {
    doc.playType = EPlayType::Exhibition;
    doc.visitorName = setup.visitor;
    doc.homeName = setup.home;
    doc.computerVisitor = doc.computerSubsVisitor = true;
    doc.computerHome = doc.computerSubsHome = true;
    doc.homeCourtAdvantage = setup.homeCourt;
}

void CGameController::newGame() { newGame(seedSource ? seedSource() : CRandom::clockSeed()); }

void CGameController::newGame(std::uint32_t seed) {
    leaveLeagueGame();
    doc.game.reset(seed);
    doc.gameInProgress = false;
    doc.tipDone = false;
    screen.playText = "Jump Ball";
    screen.playerNameText = {};
    screen.teamNameText = {};
    screen.possession = ESide::Visitor;
    screen.ballHandler = 1;
    screen.score = {};
    screen.lastUpdate = 0;
    screen.garbageTime = false;
    screen.gameOver = false;
    screen.tieDecided = false;
    screen.leagueGame = false;
    screen.scoreFlow.clear();
    doc.teamFouls = {};
    doc.onFloor = {};
    doc.shotBuckets = {};
    doc.backgroundPainted = false;
}

// After each Play step: the start of a quarter, and the end of the game once a
// period from the fourth on ends with the scores apart (or the overtime cap is reached).
void CGameController::endOfStepChecks() {
    const CGame& g = doc.game;
    if (g.clock == kQuarterSeconds && g.period >= 2) {
        engine.substitutionCheck();
        if (g.period == 3) engine.restoreEnergy();
        doc.teamFouls = {};
    }
    if (g.clock != kOvertimeSeconds || g.period < kFirstOvertime) return;
    if (screen.score[ESide::Visitor] == screen.score[ESide::Home] && g.period >= kFirstOvertime + kOvertimeCap) {
        engine.decidingFreeThrow(kOvertimeCap);
        screen.tieDecided = true;
    }
    if (screen.score[ESide::Visitor] != screen.score[ESide::Home]) endGame();
}

// Only a game the league driver chose leaves a trace in the files; after any
// other game auto-play stops.
void CGameController::endGame() {
    engine.updatePlayingTime();
    if (doc.showStatsAfterGame && doc.autoPlay)
        pendingStatistics = statisticsModel();
    else if (doc.showStatsAfterGame)
        showGameStatistics();
    bool recorded = screen.leagueGame && doc.leagueDriver && isLeaguePlay(doc.playType);
    finished = CGameResult{};
    finished.score = screen.score;
    finished.periods = doc.game.period - 1;
    finished.tieDecided = screen.tieDecided;
    finished.scheduleCell = screen.scheduleCell;
    screen.gameOver = true;
    ui.redraw();
    if (recorded) {
        // Auto-play would replay a game whose result found no place, forever.
        const std::optional<std::string> problem =
            doc.leagueDriver->recordGame(doc, screen.scheduleCell, screen.score[ESide::Visitor],
                                         screen.score[ESide::Home], screen);
        if (problem) {
            ui.message("The game could not be recorded: " + *problem + ".");
            recorded = false;
        }
    }
    finished.recorded = recorded;
    if (!recorded) doc.autoPlay = false;
    if (doc.autoPlay) {
        screen.newGamePending = true;
        newGame();
    }
}

CGameStatsModel CGameController::statisticsModel() const {
    CGameStatsModel model(doc.game.players, doc.game.box, doc.visitorName, doc.homeName);
    model.scoreFlow = screen.scoreFlow;
    return model;
}

void CGameController::showGameStatistics() {
    CGameStatsModel model = statisticsModel();
    ui.showGameStatistics(model);
}

void CGameController::showPendingStatistics() {
    if (doc.autoPlay || !pendingStatistics) return;
    std::optional<CGameStatsModel> model = std::move(pendingStatistics);
    pendingStatistics.reset();
    if (doc.showStatsAfterGame) ui.showGameStatistics(*model);
}

void CGameController::exitGame() {
    doc.autoPlay = false;
    screen.newGamePending = true;
    newGame();
}

void CGameController::toggleAutoPlay() {
    doc.autoPlay = !doc.autoPlay;
    doc.autoPlayLeague = doc.autoPlay;
    doc.backgroundPainted = false;
}

void CGameController::stopAutoPlay() {
    doc.autoPlay = false;
    doc.backgroundPainted = false;
}

void CGameController::substituteCommand() {
    if (doc.autoPlay) return;
    engine.openSubstituteDialog();
}

void CGameController::gameStatisticsCommand() {
    engine.updatePlayingTime();
    if (!doc.autoPlay) showGameStatistics();
}

std::string CGameController::periodAndClockText() const {
    static const char* const kPeriods[] = {"1st", "2nd", "3rd", "4th"};
    const CGame& g = doc.game;
    if (screen.gameOver) return g.period > kFirstOvertime ? "Final/OT" : "Final";
    const char* period = g.period >= 1 && g.period <= kQuarters ? kPeriods[g.period - 1] : "OT ";
    char text[32];
    std::snprintf(text, sizeof text, "%s    %d:%02d", period, g.clock / 60, g.clock % 60);
    return text;
}

}  // namespace brellion
