/*
 * Turns a game's slots and box lines into the text rows of a box score and the points of a lead
 * chart. The constructor copies names and box lines, so the rows keep the state of that moment.
 * Both show methods rebuild the displayed rows through teamLines, which formats each slot with
 * boxScoreLine. The chart instead reads scoreFlow, which is not set here and gives no points while
 * empty.
 */
#include "engine/GameStatsModel.h"

#include "data/stat_format.h"
#include "engine/Game.h"

namespace brellion {

namespace {

constexpr int kSideSlots = 15;

bool isTeamLine(int slot) { return slot % kSideSlots == 0; }
// Slots 13 and 14 (28 and 29) never hold a dressed player.
bool isUnusedSlot(int slot) { return slot % kSideSlots == 13 || slot % kSideSlots == 14; }

}  // namespace

std::string boxScoreLine(const std::string& name, const CBoxLine& line, bool teamLine) {
    const int minutes = teamLine ? 240 : line.minutes();
    // Twos and threes are stored apart: 5 twos, 2 threes and 3 free throws print 7 field goals and
    // 19 points.
    return formatText("%-16s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s %3s", name.c_str(),
                      intText(minutes).c_str(), intText(line.fgm2 + line.fgm3).c_str(),
                      intText(line.fga2 + line.fga3).c_str(), intText(line.fgm3).c_str(),
                      intText(line.fga3).c_str(), intText(line.ftm).c_str(), intText(line.fta).c_str(),
                      intText(line.orb).c_str(), intText(line.orb + line.drb).c_str(), intText(line.ast).c_str(),
                      intText(line.stl).c_str(), intText(line.tov).c_str(), intText(line.blk).c_str(),
                      intText(line.pf).c_str(), intText(line.ftm + 3 * line.fgm3 + 2 * line.fgm2).c_str());
}

CGameStatsModel::CGameStatsModel(const std::array<CPlayer, 31>& players, const std::array<CBoxLine, 31>& box,
                                 const std::string& visitorName, const std::string& homeName)
    : visitorButton(visitorName), homeButton(homeName), box(box) {
    for (int slot = 1; slot <= 30; ++slot) names[slot] = players[slot].name;
    // Must follow the loop, which also fills slots 15 and 30, and precede showHome, which reads
    // the names.
    names[kSideSlots] = visitorName;
    names[2 * kSideSlots] = homeName;
    showHome();
}

std::vector<std::string> CGameStatsModel::teamLines(ESide team) const {
    std::vector<std::string> result;
    const int first = firstSlotOf(team);
    for (int slot = first; slot < first + kSideSlots; ++slot) {
        // An empty name marks a vacant slot, so it gets no row.
        if (names[slot].empty() || isUnusedSlot(slot)) continue;
        result.push_back(boxScoreLine(names[slot], box[slot], isTeamLine(slot)));
    }
    return result;
}

void CGameStatsModel::showVisitor() {
    shownTeam = ESide::Visitor;
    shown = teamLines(shownTeam);
}

void CGameStatsModel::showHome() {
    shownTeam = ESide::Home;
    shown = teamLines(shownTeam);
}

CChartLine CGameStatsModel::gameFlowLine() const {
    CChartLine line{homeButton + " lead", {}};
    // At second 90 with the home side behind 4 to 7, the point is (1.5, -3).
    for (const CScorePoint& point : scoreFlow)
        line.points.push_back({point.second / 60.0, static_cast<double>(point.home - point.visitor)});
    return line;
}

}  // namespace brellion
