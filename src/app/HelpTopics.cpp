/*
 * Keeps the built-in help as one constant table in the program itself and finds an entry in it by
 * number. A dialog's context number goes into helpTopic, which walks the table that helpTopics
 * returns and hands back the matching entry. Both functions give out references to the same
 * objects, so a topic found by number is also an element of the full list. The table never changes
 * once it is built, so the two functions can be called in any order and as often as needed. The
 * texts are written by hand: when a window starts to behave differently, its entry has to be
 * edited here as well.
 */
#include "app/HelpTopics.h"

namespace brellion {

// A new topic needs two things: a constant in EHelpTopic and an entry in this table. The compiler
// does not tie them together, so a constant without an entry still builds, and its lookup ends at
// the fallback in helpTopic. Keep the context numbers distinct, because a second entry with the
// same number can be reached by walking the list but not by helpTopic. The kHelpGameScreen entry
// has to stay first, since the fallback takes whatever stands there. The others may stand in any
// order; that order is what a caller sees when it walks the list.
const std::vector<CHelpTopic>& helpTopics() {
    // Built on the first call, and C++ makes that first call safe even from several threads at
    // once. Each entry gives context, title and text in the order of the struct's members; title
    // and text have the same type, so swapping them would still compile. The compiler joins
    // neighbouring literals with nothing between them, which is why a piece that runs on ends with
    // a space: "on the " and "floor" give "on the floor", without it "on thefloor". A comma may
    // stand only after the title, not between the pieces of a text, where it would start a fourth
    // value that the struct cannot take.
    static const std::vector<CHelpTopic> topics = {
        {kHelpGameScreen, "The game screen",
         "The game screen shows the scoreboard, the period and the clock, the five players of each team on the "
         "floor and the play-by-play of the last step. Each press of Play (or Enter or Space) moves the game on by "
         "one step: the first press sets up the game, the next plays the tip, and every later press plays one "
         "possession. Simulate (F3) lets the computer play by itself at the speed set with Auto Speed (F12); "
         "choose it again, or move or resize the window, to stop. Exit Game leaves the game being played. The "
         "League menu holds the league's schedule, standings, leaders, results and playoffs."},
        {kHelpChoosePlayType, "Choose play type",
         "Choose what the Play button plays. An Exhibition Game is a single game between two teams you pick. A "
         "League Game plays the next unplayed game of the current league's schedule, and in the playoffs the next "
         "playoff game. A Single Team League Game plays the next game of one team that you choose afterwards in the "
         "Select Team list. The current league is shown for reference; \"playoffs\" after its name means the "
         "regular season is over."},
        {kHelpGameStatistics, "Game Statistics",
         "The box score of the game being played, or of the game just finished. Press a team's button to see its "
         "players: minutes, field goals, three-pointers, free throws, rebounds, assists, steals, turnovers, blocks, "
         "fouls and points, with the team's totals on the last line. Nothing is changed here; close the window to "
         "go back to the game."},
        {kHelpSimulatedStats, "Simulated Stats",
         "The statistics your simulated games have produced for one team: totals and averages per player, the "
         "team and its opponents. Choose the team, and season or playoff. The numbers come from the league's "
         "statistics file and grow with every league game played."},
        {kHelpActualStats, "Actual Stats",
         "The real-life statistics that each player's ratings are calculated from, for one team of the current "
         "league. Choose the team to list its players. These numbers are edited in the player editor, never by "
         "playing games."},
        {kHelpEditPlayers, "Create or Edit Players",
         "Create and edit the players of the current league, team by team and for the free agents: name, position, "
         "real statistics, ratings, depth chart and whether the player is active. Calculate works the ratings out "
         "from the statistics. Trading opens the trade screen. Nothing is written until you press OK; Cancel "
         "leaves the rosters as they were."},
        {kHelpDraft, "League Draft",
         "Fill the rosters of a newly set-up league by a draft. The teams take turns choosing players from the "
         "pool, one player per team per round, for at most 14 rounds. Before the first press of Draft you can "
         "change the draft order: double-click one team in Draft Order, then another, to exchange them. Click the "
         "Control line to switch the selected team between Play (you choose) and Simulate (the computer chooses); "
         "this works during the draft too. Each press of Draft lets the computer choose for its teams until a team "
         "of yours is due or the round ends; then double-click a name in All Players or in a position list to take "
         "that player. With \"Reverse draft order every other round\" checked, every second round runs backwards. "
         "The computer first takes one player of each position, then a second of each, then the best left. OK "
         "saves once ten rounds are complete: the drafted rosters replace the league's current rosters and the "
         "free agents are emptied; players not drafted leave the league. Cancel discards the draft."},
        {kHelpLeaders, "League Leaders",
         "Rank the league's players, or its teams, in one of many categories such as points, rebounds or assists "
         "per game. Choose the source: real-life statistics, the simulated regular season or the simulated "
         "playoffs, and narrow the list to one position if you like."},
        {kHelpLeagueSetup, "Set Teams in League",
         "Create a league or edit the current one. Type the league's name (a new name makes a new league from the "
         "current one). Pick or type a team under Select Teams and press Add to League; select a team in Current "
         "Teams and click its Control line to switch between Play (you play its games) and Simulate. To put the "
         "selected team into a division, click that division's list; double-click a name there to take it out. "
         "Every team must be in one of the four divisions, at most 8 to a division, 32 in all. The Playoffs list "
         "offers the formats that the division sizes allow; choose one, then the series length of each round. While "
         "the current league's season is under way its teams and divisions cannot change. OK saves the league, its "
         "rosters in the new team order and, for a new name, a schedule (the current one's games when the team count "
         "is the same and you agree, else an empty one); afterwards you may hold a draft to fill the rosters."},
        {kHelpLeagueSchedule, "League Schedule",
         "The season schedule of the current league, one day at a time. Before the season starts you can put games "
         "on a day by choosing the visiting and the home team. Played games show their results. Reset starts the "
         "season over, and Start Playoffs ends the regular season and seeds the playoffs."},
        {kHelpStandings, "League Standings",
         "The regular-season table of the current league. Choose a conference or a division to see each team's "
         "wins, losses, winning percentage, games behind the leader and its records in the conference, the "
         "division, at home and away. Choose a team to see its record against every other team."},
        {kHelpSubstitute, "Substitute Players",
         "Change the players on the floor. Visitor and Home choose the team shown. Select a position in the Lineup "
         "list, then double-click a player in the Roster list to put him there. A t marks a tired player, * one "
         "who has fouled out and i an injured one; the last two cannot play. The Computer boxes hand a team's "
         "substitutions over to the computer. OK keeps the lineups unless a disqualified player is still in one."},
        {kHelpTeamSchedule, "Team Schedule",
         "One team's regular-season schedule: the date and opponent of every game, whether it was at home or "
         "away, and for played games the score with W or L. Choose the team from the list. Nothing can be changed "
         "here."},
        {kHelpSelectTeams, "Select Teams",
         "Pick the visiting and the home team of an exhibition game from the current league's teams. Check "
         "Computer for a team the computer should play; Home Court Advantage gives the home team its usual edge. "
         "Swap Home and Visitor exchanges the two teams you picked."},
        {kHelpTrade, "Trade Sign and Release Players",
         "Trade players between two teams, release players to the free agents and sign free agents. The computer "
         "judges the trades offered to the teams it runs. The changes go back to the player editor and are written "
         "only when you save there."},
        {kHelpPlaySpeed, "Set Play by Play Speed",
         "Set how fast the computer plays during Simulate: slide towards Fast for a quicker game, towards Slow to "
         "read each play. Check No Play by Play (Final Scores Only) to play whole games without showing them, which "
         "runs a league season quickly. Cancel keeps the speed you had."},
        {kHelpPlayoffResults, "Playoff Results",
         "The playoffs of the current league told game by game, with the state of every series, the rounds that "
         "are complete and, in the end, the champion. The list is read from the league's schedule when the window "
         "opens."},
        {kHelpFidelity, "Fidelity",
         "How closely the simulated games reproduce the league's real statistics. The first table gives the "
         "league's figures per team game: real (the players' real statistics, per 240 real minutes of a team) "
         "against simulated (the teams' season totals in simulated games), with the differences; differences of "
         "percentages are in points. The players' table lists each player with at least the chosen real minutes: "
         "minutes per game, field-goal percentage and figures per 48 minutes, real, simulated and the difference. "
         "Click a column title to sort by it. The chart puts each player's real figure of the chosen statistic "
         "against his simulated one; the closer the points lie to the line, the truer the simulation. Below the "
         "table, the median errors of the players shown."},
        {kHelpSimulateSeason, "Simulate to End of Season",
         "Plays every game left in the regular season at once, the computer running every team, without "
         "play-by-play. A window shows the date, the games played and left and the latest final scores; Cancel "
         "stops after the game being played, and every game played until then is kept. A game you are playing "
         "yourself must be finished or left with Exit Game first. When the regular season is over you are told so, "
         "and the league home offers to start the playoffs."},
        {kHelpSimulateDays, "Simulate Days",
         "Plays the games of the next days of the schedule, as many days as you choose, the computer running every "
         "team, without play-by-play. Days without games do not count. As with Simulate to End of Season, a window "
         "shows the progress and Cancel keeps the games played so far."},
        {kHelpSimulatePlayoffs, "Simulate Playoffs",
         "Starts the playoffs when the regular season is over and they have not started yet (as Start Playoffs in "
         "the League Schedule does), then plays every playoff game to the champion, the computer running every "
         "team. The Playoff Results show the series afterwards; the champion is announced when the last series "
         "ends."},
        {kHelpImportSeason, "Import Season Statistics",
         "Makes a league of a real season: choose a file of the players' season totals as NBA.com or "
         "Basketball-Reference give them (CSV), then the new league's name. Each team of the file becomes a team "
         "of the league with its players, rated from their real statistics, and its division of that season. A "
         "summary names the rows that could not be read and why. The new league becomes the current one."},
        {kHelpCalibrate, "Calibrate to League Averages",
         "When checked, the engine plays the current league at the level of its own real averages (scoring, "
         "shooting, rebounds and turnovers per game of the league's real season) instead of the classic engine's "
         "fixed ones. The choice is kept with the league; it can be changed only while no game is being played."},
        {kHelpAsPlayed, "Play Seasons as Played",
         "When checked, the current league's seasons are played as they were: each player appears in at most the "
         "games he really played, missing the others in a few runs as injuries come, and plays his real minutes "
         "per game when he plays. The games he misses are drawn from the games' seeds, so a seed replays a season "
         "exactly. On for a league made by Import Season Statistics; the choice is kept with the league and can be "
         "changed only while no game is being played."},
        {kHelpBoxScore, "Box Score",
         "Opened by a double click on a played game in the League Schedule, the Team Schedule or the Playoff "
         "Results: the game's line score by period, both teams' box scores, the game-flow chart of the score and "
         "its play-by-play, all from the league's game archive exactly as the game was played."},
        {kHelpRecords, "Records",
         "The record book of the current league from its game archive: the ten best single-game figures of the "
         "regular season in points, rebounds, assists, steals, blocks and threes made, and the teams' most points "
         "and widest winning margins, season by season; with more than one archived season, the highs over all of "
         "them and the career leaders too. A double click on a record opens the box score of its game."},
        {kHelpPlayoffOdds, "Playoff Odds",
         "Plays the rest of the regular season and the playoffs many times over in memory, from the standings as "
         "they are, and shows for each team how often it reached the playoffs, each round and the title, with a "
         "chart of its chances. Nothing of these runs is written to the league. More runs take longer and give "
         "steadier figures; Cancel stops the runs."},
        {kHelpReplayReport, "Real vs Replay",
         "For a league imported with its schedule and real results: plays the regular season the chosen number of "
         "times over in memory from opening day, as the league plays it, and sets the real season against the "
         "runs. For each team its real won-lost record, its mean wins in the runs, the range from the 10th to the "
         "90th percentile of its wins and where its real wins rank among the runs (0: below every run, 100: above "
         "every one); for each player with at least 1,000 real minutes his real games and minutes, points, "
         "rebounds and assists per game against the same ranges of the runs. A star marks a real figure outside "
         "its range, and the summary gives the share of teams and of players inside (an engine true to the "
         "season puts about 80 % inside). The chart shows each team's range of wins and its real wins. Nothing "
         "of these runs is written to the league; Cancel stops the runs."},
        {kHelpExport, "Export",
         "Writes the table the window shows to a file: CSV (one line a row, commas between the fields, as "
         "spreadsheets read them) or JSON. Choose the file and its kind in the file window, which opens in the "
         "league's data folder; a message then names the file written."},
        {kHelpLeagueHome, "The league home",
         "While no game is being played, the game area shows the current league at a glance: its name, the date "
         "and kind of the next game (a regular season game n of N, a playoff round, or the champion once the "
         "playoffs are over), the top of each division's standings, the last day's results (double-click one to "
         "open its box score) and the next day's games (during the playoffs, the last and the next playoff game-day), "
         "and the leaders in points, rebounds and assists. Its buttons "
         "play the next game, simulate a day, "
         "a week or the rest of the season, and start the playoffs once the regular season is over. Play and "
         "Simulate work as always; the game screen comes back as soon as a game starts."},
        {kHelpPlayerPage, "Player",
         "One player's page, opened by a double-click on his line in a roster, statistics, leaders or fidelity list "
         "or in a box score. Season shows his position and ratings (the offensive and defensive ratings of each play "
         "type, clutch, consistency, his depth chart), his real season from the roster file, his simulated season "
         "and playoffs so far, and a chart of his figures per game, real beside simulated (\"est.\" marks a real "
         "figure the import estimated). Game Log lists this season's archived games with his line in each, and his "
         "averages at home, away and month by month; double-click a game to open its box score. Career gives his "
         "averages in each archived season and its playoffs. Nothing is changed here; in the player editor the page "
         "shows the player as edited, before OK saves."},
    };
    // Returned by reference, so a call after the first costs no copy and gives the same vector
    // each time. Since the vector is const it cannot grow or move its elements, and a pointer or
    // reference to an entry stays good until the program's static objects are destroyed at exit.
    // The title and text pointers lead to string literals, which nobody has to free. A caller that
    // stores the result in a plain vector variable gets its own copy, and references into that
    // copy end with it. Code that runs during the exit itself should not rely on the table.
    return topics;
}

// Searches by the stored number and does not use it as an index, because the table is not in the
// order of the enum. The two agree from 0 to 22, then part: index 23 holds kHelpAsPlayed, whose
// number is 26, while kHelpPlayoffOdds, number 23, stands at index 26. Since the number is only
// compared, a negative or very large one does no harm. There is no sign of failure in the result:
// a caller that must know whether its topic exists has to compare the context of the returned
// entry with the number it asked for.
const CHelpTopic& helpTopic(int context) {
    // The loop variable has to be a reference, because the function returns it by reference: a
    // copy would be gone when the function ends, and the caller would hold a reference to nothing.
    // The first match ends the walk. Asked for 24, kHelpExport, it passes the entries at index 0
    // to 27 and returns the one at index 28; asked for 0 it returns at once. With 31 short entries
    // a walk from the start is cheap enough for opening a help window, and it needs no second
    // structure that would have to be kept in step with the table.
    for (const CHelpTopic& topic : helpTopics())
        if (topic.context == context) return topic;
    // Reached when no entry carries the number, for example 31 or -1, after all 31 entries have
    // been compared. The result is a reference and cannot be null, so some entry must be given,
    // and the first one serves. Calling front() is allowed only on a vector that has elements,
    // which holds as long as the table keeps at least one entry. What is returned depends on
    // position alone: putting another topic at the top of the table would change the answer for
    // unknown numbers without any error from the compiler.
    return helpTopics().front();
}

}  // namespace brellion
