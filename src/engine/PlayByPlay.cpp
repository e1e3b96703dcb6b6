#include "engine/PlayByPlay.h"

#include <initializer_list>
#include <limits>
#include <string_view>

namespace brellion {

namespace {

constexpr int kBands = 10;

const char* const kTwoPointMade[kBands][3] = {
    {"The jump shot by %s is good.\n", "The driving shot by %s is good.\n", "The inside shot by %s is good.\n"},
    {"%s's outside shot hits nothing but net.\n", "%s's drive off the glass and in.\n",
     "%s's short turnaround hits nothing but net.\n"},
    {"The open shot by %s is on target.\n", "The layin by %s is on target.\n", "The post shot by %s is on target.\n"},
    {"What a great off balance jump shot by %s!\n", "What a great reverse layup by %s!\n",
     "What a great post move by %s!\n"},
    {"The jumper by %s is on the mark.\n", "%s takes it in the paint for the bucket.\n",
     "The inside shot by %s is on the mark.\n"},
    {"The jump shot by %s rolls around and in.\n", "Driving shot by %s rolls around and in.\n",
     "The inside shot by %s rolls around and in.\n"},
    {"%s takes a jumper for 2.\n", "%s takes it strong for 2.\n", "%s posts up and takes it in for 2.\n"},
    {"%s's jump shot is up and in.\n", "%s's quick drive is up and in.\n", "%s's post up jumper is up and in.\n"},
    {"Easy outside shot for %s.\n", "Easy layup for %s.\n", "Quick post move is good for %s.\n"},
    {"The outside shot by %s is good.\n", "The penetration by %s is good.\n", "The inside shot by %s is good.\n"},
};

const char* const kTwoPointMissed[kBands] = {
    "The shot by %s is no good.\n",
    "%s's shot barely hits rim.\n",
    "The shot by %s is off target.\n",
    "That was an ill advised shot by %s.\n",
    "The shot by %s is off the mark.\n",
    "The shot by %s rolls around and just out.\n",
    "%s takes it in and misses.\n",
    "%s's shot is up and ... no good.\n",
    "Tough shot missed by %s.\n",
    "The shot by %s is no good.\n",
};

// Column 0 made, column 1 missed.
const char* const kThreePoint[kBands][2] = {
    {"Three point shot by %s is good.\n", "Three point shot by %s is no good.\n"},
    {"%s's three pointer hits nothing but net.\n", "%s's three pointer hits nothing.\n"},
    {"Three point shot by %s is on the money.\n", "Three point shot by %s is off by a penny.\n"},
    {"Long Range Bomb is good by %s.\n", "Long range bomb is no good for %s.\n"},
    {"The trey by %s is on the mark.\n", "The trey by %s is off the mark.\n"},
    {"The three by %s rolls around and in.\n", "The three by %s rolls around and out.\n"},
    {"%s takes it from deep and nails the three.\n", "%s takes it from deep and misses with the three.\n"},
    {"%s's three pointer is up and in.\n", "%s's three pointer is up... in... and out.\n"},
    {"Tough three goes in for %s.\n", "Tough three barely misses for %s.\n"},
    {"Three point shot by %s is good.\n", "Three point shot by %s is no good.\n"},
};

const char* const kFourPointPlay = "Three point shot by %s is good.\nCount it! A chance for a rare four point play.";

// The wordings name the free throw and the shooter in either order.
struct CFreeThrowWording {
    const char* text;
    bool nameFirst;
};

// Column 0 made, column 1 missed.
const CFreeThrowWording kFreeThrow[kBands][2] = {
    {{"%s free throw by %s is good.\n", false}, {"%s free throw by %s is no good.\n", false}},
    {{"%s's %s free throw goes through cleanly.\n", true}, {"%s's %s free throw barely hits iron.\n", true}},
    {{"%s free throw for %s is on the money.\n", false}, {"%s free throw by %s just misses.\n", false}},
    {{"%s free throw bounces off the rim and in for %s.\n", false}, {"%s free throw is no good for %s.\n", false}},
    {{"The %s free throw by %s is on the mark.\n", false}, {"The %s free throw by %s is off the mark.\n", false}},
    {{"The free shot by %s rolls around and in.\n", true},
     {"The %s free throw by %s rolls around and out.\n", false}},
    {{"%s tosses in the %s free throw.\n", true}, {"%s takes and misses the %s free throw.\n", true}},
    {{"%s's %s free throw is up and in.\n", true}, {"%s's %s free throw is in and out.\n", true}},
    {{"The %s free throw goes in for %s.\n", false}, {"Tough roll as %s barely misses the %s free throw.\n", true}},
    {{"%s free throw attempt by %s is good.\n", false}, {"%s free throw by %s is no good.\n", false}},
};

const char* const kTurnover[kBands] = {
    "Turnover by %s.\n",
    "That's a turnover by %s.\n",
    "%s turns it over.\n",
    "Bad play by %s.\n",
    "Thrown away by %s.\n",
    "%s is charged with traveling.\n",
    "Violation by %s.\n",
    "%s is charged with a turnover.\n",
    "Poor decision by %s leads to a turnover.\n",
    "Turnover by %s.\n",
};

// Column 0 when a put-back follows, column 1 otherwise.
const char* const kOffensiveRebound[kBands][2] = {
    {"Rebounded by %s.\n", "Offensive Board by %s.\n"},
    {"%s with the offensive board.\n", "%s snares the offensive board.\n"},
    {"%s gets the offensive board.\n", "%s grabs the offensive board.\n"},
    {"Offensive rebound by %s.\n", "%s crashes in for the offensive board.\n"},
    {"Offensive board by %s.\n", "Offensive Rebound deflected then controlled by %s.\n"},
    {"%s working the offensive glass.\n", "Offensive Rebound by %s.\n"},
    {"%s gets a hand on the offensive board.\n", "Credit %s with an offensive rebound.\n"},
    {"%s the offensive rebound.\n", "Tough offensive Rebound by %s.\n"},
    {"%s gets the ball off the backboard.\n", "Ball grabbed off the offensive glass by %s.\n"},
    {"Offensive Rebound in traffic by %s.\n", "Offensive Rebound somehow controlled by %s.\n"},
};

const char* const kDefensiveRebound[kBands] = {
    "Rebounded by %s.\n",
    "%s with the board.\n",
    "%s gets the rebound.\n",
    "Rebound by %s.\n",
    "Defensive board by %s.\n",
    "%s with the rebound.\n",
    "%s gets the board.\n",
    "%s tracks down the rebound.\n",
    "%s grabs the rebound.\n",
    "Rebound in traffic by %s.\n",
};

// Band 0 is [0, 0.1), ..., band 9 is [0.9, 1). Every remark window is one
// such band, so remarks are chosen by band too. b / 10.0 is the same double
// as the literal 0.b, so the thresholds are exact.
int band(double draw) {
    for (int b = 1; b < kBands; ++b) {
        if (draw < b / 10.0) {
            return b - 1;
        }
    }
    return kBands - 1;
}

// Inserts the arguments in order for each %s or %d; a name is inserted
// unchanged, so a '%' in it is harmless. The text between the markers is
// copied in one piece.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(pattern.size() + 32);
    auto next = args.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
        if (at + 1 >= pattern.size() || (pattern[at + 1] != 's' && pattern[at + 1] != 'd')) continue;
        text.append(pattern.substr(from, at - from));
        if (next != args.end()) text.append(*next++);
        from = at + 2;
        at += 1;
    }
    text.append(pattern.substr(from));
    return text;
}

std::string number(int value) { return std::to_string(value); }

int fieldGoalsMade(const CRemarkPlayer& p) { return p.fgm2 + p.fgm3; }
int fieldGoalAttempts(const CRemarkPlayer& p) { return p.fga2 + p.fga3; }
int gamePoints(const CRemarkPlayer& p) { return 3 * p.fgm3 + 2 * p.fgm2 + p.ftm; }
double twoBaskets48(const CRemarkPlayer& p) { return p.twoPct / 1000.0 * p.twoAttempts48; }
double threeBaskets48(const CRemarkPlayer& p) { return p.threePct / 1000.0 * p.threeAttempts48; }

bool fieldGoalPctAbove(const CRemarkPlayer& p, double pct) {
    return fieldGoalAttempts(p) > 0 && static_cast<double>(fieldGoalsMade(p)) / fieldGoalAttempts(p) > pct;
}

bool fieldGoalPctBelow(const CRemarkPlayer& p, double pct) {
    return fieldGoalAttempts(p) > 0 && static_cast<double>(fieldGoalsMade(p)) / fieldGoalAttempts(p) < pct;
}

// A ballhandler who never turns it over has a ratio above every threshold;
// one who also never assists has none (NaN compares false everywhere).
double assistToTurnoverRatio(const CRemarkPlayer& p) {
    if (p.turnovers48 != 0.0) {
        return p.assists48 / p.turnovers48;
    }
    return p.assists48 != 0.0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

// The fixed wording of a shot right after an offensive rebound.
const char* reboundShotLine(bool made, bool putBack, bool tipVariant, bool followUp) {
    if (putBack) {
        return made ? "Put back up and in.\n" : "Put back up and no good.\n";
    }
    if (!tipVariant) {
        return made ? "Tipped up and in.\n" : "The tip in is no good.\n";
    }
    if (!followUp) {
        return made ? "Tipped up and in.\n" : "The tip in misses.\n";
    }
    return made ? "Put back up and in.\n" : "The follow up shot is no good.\n";
}

}  // namespace

// A silent object never formats, so it does not copy the names.
CPlayByPlay::CPlayByPlay(CRandom& random, const std::string& teamName, const std::string& playerName, bool telling)
    : teamName(telling ? teamName : std::string()),
      playerName(telling ? playerName : std::string()),
      random(random),
      telling(telling) {
    variantDraw = draw();
    remarkDraw = draw();
}

double CPlayByPlay::draw() { return random.next() / 32768.0; }

void CPlayByPlay::redraw() {
    variantDraw = draw();
    remarkDraw = draw();
}

std::string CPlayByPlay::tipText() const {
    if (!telling) return {};
    return fill("The %s win the tip.\nIt's Controlled by %s.", {teamName, playerName});
}

std::string CPlayByPlay::twoPointShotText(bool made, int shotKind, bool afterOffensiveRebound, bool putBack,
                                          bool tipVariant, bool followUp, bool andOne,
                                          const CRemarkPlayer& player) {
    if (!telling) {
        if (made && andOne) draw();
        return {};
    }
    std::string text;
    if (afterOffensiveRebound) {
        text = reboundShotLine(made, putBack, tipVariant, followUp);
    } else if (!made) {
        text = fill(kTwoPointMissed[band(variantDraw)], {playerName});
    } else if (shotKind >= 1 && shotKind <= 3) {
        text = fill(kTwoPointMade[band(variantDraw)][shotKind - 1], {playerName});
    }
    if (!made) {
        return text;
    }
    if (andOne) {
        text += draw() >= 0.5 ? "Count the bucket!\n" : "Count the basket!\n";
    }
    return text + twoPointRemark(player);
}

std::string CPlayByPlay::twoPointRemark(const CRemarkPlayer& player) const {
    switch (band(remarkDraw)) {
    case 0:
        return fill("%s is %d for %d from the field.\n",
                    {playerName, number(fieldGoalsMade(player)), number(fieldGoalAttempts(player))});
    case 1:
        return twoBaskets48(player) < 5 ? fill("A rare bucket for %s.\n", {playerName}) : "";
    case 2:
        return fieldGoalAttempts(player) >= 4 && fieldGoalPctAbove(player, 0.6)
                   ? fill("%s is shooting well from the field.\n", {playerName})
                   : "";
    case 3:
        return twoBaskets48(player) > 10 ? fill("%s showing why he's a big time scorer.\n", {playerName}) : "";
    case 5:
        return fill("%s has %d points.\n", {playerName, number(gamePoints(player))});
    default:
        return "";
    }
}

std::string CPlayByPlay::threePointShotText(bool made, bool fourPointPlay, const CRemarkPlayer& player) const {
    if (!telling) return {};
    if (!made) {
        return fill(kThreePoint[band(variantDraw)][1], {playerName});
    }
    const char* wording = fourPointPlay ? kFourPointPlay : kThreePoint[band(variantDraw)][0];
    return fill(wording, {playerName}) + threePointRemark(player);
}

std::string CPlayByPlay::threePointRemark(const CRemarkPlayer& player) const {
    switch (band(remarkDraw)) {
    case 1:
        return threeBaskets48(player) < 0.25 ? fill("A rare three for %s.\n", {playerName}) : "";
    case 3:
        return threeBaskets48(player) > 1 && player.threePct > 375
                   ? fill("%s is so dangerous from beyond the arc.\n", {playerName})
                   : "";
    case 5:
        // The three is counted on the line only after it is told.
        return fill("%s has scored %d points.\n", {playerName, number(gamePoints(player) + 3)});
    default:
        return "";
    }
}

std::string CPlayByPlay::freeThrowText(bool made, const std::string& ordinal, const CRemarkPlayer& player) {
    redraw();
    if (!telling) return {};
    const CFreeThrowWording& wording = kFreeThrow[band(variantDraw)][made ? 0 : 1];
    std::string text = wording.nameFirst ? fill(wording.text, {playerName, ordinal})
                                         : fill(wording.text, {ordinal, playerName});
    return text + freeThrowRemark(made, ordinal, player);
}

std::string CPlayByPlay::freeThrowRemark(bool made, const std::string& ordinal,
                                         const CRemarkPlayer& player) const {
    const int remarkBand = band(remarkDraw);
    const bool greatShooter = player.ftPct > 875;
    if (!made) {
        return remarkBand == 3 && greatShooter ? fill("A rare miss by %s.\n", {playerName}) : "";
    }
    if (remarkBand == 3 && greatShooter && ordinal == "1st") {
        return fill("%s is an outstanding free throw shooter.\n", {playerName});
    }
    if (remarkBand == 5) {
        return fill("%s has scored %d points.\n", {playerName, number(gamePoints(player) + 1)});
    }
    return "";
}

std::string CPlayByPlay::foulText(bool shootingFoul, bool overTheBack, bool beforeShot, int teamFouls,
                                  const std::string& foulingTeamName) const {
    if (!telling) return {};
    if (shootingFoul) {
        return "";
    }
    std::string text = overTheBack  ? "Over the back foul.\n"
                       : beforeShot ? "Foul called before the shot.\n"
                                    : "Foul called away from the ball.\n";
    if (teamFouls == 5) {
        text += fill("The %s are over the limit.\n", {foulingTeamName});
    }
    return text;
}

std::string CPlayByPlay::turnoverText(bool offensiveFoul, const CRemarkPlayer& player) const {
    if (!telling) return {};
    if (offensiveFoul) {
        return fill("Offensive foul by %s.\n", {playerName});
    }
    return fill(kTurnover[band(variantDraw)], {playerName}) + turnoverRemark(player);
}

std::string CPlayByPlay::turnoverRemark(const CRemarkPlayer& player) const {
    const double ratio = assistToTurnoverRatio(player);
    switch (band(remarkDraw)) {
    case 3:
        return ratio < 1 ? fill("%s is not much of a ballhandler.\n", {playerName}) : "";
    case 4:
        return ratio > 3 ? fill("%s usually doesn't make those types of mistakes.\n", {playerName}) : "";
    case 5:
        return ratio > 2 && player.turnovers48 < 2 ? fill("%s with a rare turnover.\n", {playerName}) : "";
    case 6:
        return player.tov > 5 ? fill("%s with turnover number %d.\n", {playerName, number(player.tov)}) : "";
    case 7:
        return player.tov > player.turnovers48 + 2
                   ? fill("%s has struggled with turnovers tonight.\n", {playerName})
                   : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::injuryText(int gamesOut) const {
    if (!telling) return {};
    const char* wording = nullptr;
    if (gamesOut == 1) {
        wording = "%s is injured.\n";
    } else if (gamesOut <= 3) {
        wording = "%s suffers an injury.\n";
    } else if (gamesOut <= 10) {
        wording = "%s is injured and it could be pretty serious.\n";
    } else if (gamesOut <= 20) {
        wording = "%s is injured and it looks pretty serious.\n";
    } else if (gamesOut <= 40) {
        wording = "%s suffers a serious injury.\n";
    } else if (gamesOut <= 82) {
        wording = "%s is badly hurt and it doesn't look good.\n";
    } else if (gamesOut <= 99) {
        wording = "%s is injured. From the looks of it, that could be a season ender.\n";
    } else {
        return "";
    }
    return fill(wording, {playerName});
}

std::string CPlayByPlay::offensiveReboundText(const std::string& rebounderName, bool ownShot, bool looseBall,
                                              bool putBackFollows, const CRemarkPlayer& player) {
    redraw();
    if (!telling) return {};
    std::string text;
    if (ownShot && !looseBall) {
        text = fill("%s rebounds his own shot.\n", {rebounderName});
    } else if (looseBall) {
        text = fill("%s recovers the loose ball.\n", {rebounderName});
    } else {
        text = fill(kOffensiveRebound[band(variantDraw)][putBackFollows ? 0 : 1], {rebounderName});
    }
    if (putBackFollows) {
        return text;
    }
    return text + offensiveReboundRemark(rebounderName, player);
}

std::string CPlayByPlay::offensiveReboundRemark(const std::string& rebounderName,
                                                const CRemarkPlayer& player) const {
    // This rebound is not on the line yet.
    const int offensive = player.orb + 1;
    const int rebounds = offensive + player.drb;
    switch (band(remarkDraw)) {
    case 0:
        return player.offRebounds48 > 4
                   ? fill("%s is such an outstanding offensive rebounder.\n", {rebounderName})
                   : "";
    case 1:
        return offensive > 3 && offensive > 2 * player.offRebounds48
                   ? fill("%s has been sensational on the offensive board.\n", {rebounderName})
                   : "";
    case 2:
        return offensive > 1 ? fill("%s with %d offensive rebounds.\n", {rebounderName, number(offensive)}) : "";
    case 3:
        return rebounds > 1 ? fill("%s with %d rebounds.\n", {rebounderName, number(rebounds)}) : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::defensiveReboundText(const std::string& rebounderName, const CRemarkPlayer& player) {
    redraw();
    if (!telling) return {};
    return fill(kDefensiveRebound[band(variantDraw)], {rebounderName}) +
           defensiveReboundRemark(rebounderName, player);
}

std::string CPlayByPlay::defensiveReboundRemark(const std::string& rebounderName,
                                                const CRemarkPlayer& player) const {
    // The thresholds read the defensive rebounds before this one; the total
    // counts it.
    const int rebounds = player.orb + player.drb + 1;
    switch (band(remarkDraw)) {
    case 0:
        return player.defRebounds48 > 8 ? fill("%s is tough on the defensive glass.\n", {rebounderName}) : "";
    case 1:
        return player.drb > 6 && player.drb > 2 * player.defRebounds48
                   ? fill("%s has been terrific on the defensive board.\n", {rebounderName})
                   : "";
    case 2:
        return rebounds > 1 ? fill("%s with %d rebounds.\n", {rebounderName, number(rebounds)}) : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::shootingSlumpText(const std::string& shooterLastName, const CRemarkPlayer& shooter) const {
    if (!telling) return {};
    const int made = fieldGoalsMade(shooter);
    const int attempts = fieldGoalAttempts(shooter);
    switch (band(remarkDraw)) {
    case 0:
        return attempts >= 1
                   ? fill("%s is %d for %d from the field.\n", {shooterLastName, number(made), number(attempts)})
                   : "";
    case 2:
        return attempts > 3 && fieldGoalPctBelow(shooter, 0.4)
                   ? fill("%s is just %d for %d from the field.\n", {shooterLastName, number(made), number(attempts)})
                   : "";
    case 3:
        return made == 0 && (attempts == 5 || attempts == 10)
                   ? fill("%s is struggling with his shot.\n", {shooterLastName})
                   : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::passText(const std::string& passerName, const std::string& receiverName) const {
    if (!telling) return {};
    const char* wording = "%s passes to %s.\n";
    switch (band(variantDraw)) {
    case 0:
        wording = "Pass from %s to %s.\n";
        break;
    case 1:
        wording = "Feed from %s to %s.\n";
        break;
    case 2:
        wording = "%s with a pass to %s.\n";
        break;
    default:
        break;
    }
    return fill(wording, {passerName, receiverName});
}

std::string CPlayByPlay::assistText(const std::string& passerName, const CRemarkPlayer& player) const {
    if (!telling) return {};
    switch (band(remarkDraw)) {
    case 0:
        return fill("%s set that up with a fine pass.\n", {passerName});
    case 1:
        return fill("Credit the assist to %s.\n", {passerName});
    case 2:
        return fill("The assist to %s.\n", {passerName});
    case 3:
        return player.assists48 > 9 ? fill("%s showing off his passing skills.\n", {passerName}) : "";
    case 4:
        return player.assists48 < 3 ? fill("%s is usually not much of a passer.\n", {passerName}) : "";
    case 5:
        return player.ast > 2 ? fill("%s has %d assists.\n", {passerName, number(player.ast)}) : "";
    case 6:
        return player.ast > 4 && player.ast >= 2 * player.assists48
                   ? fill("%s is racking up the assists today.\n", {passerName})
                   : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::stealText(const std::string& stealerName, const std::string& victimName,
                                   const CRemarkPlayer& player) {
    redraw();
    if (!telling) return {};
    return fill("%s steals the ball from %s.\n", {stealerName, victimName}) + stealRemark(stealerName, player);
}

std::string CPlayByPlay::stealRemark(const std::string& stealerName, const CRemarkPlayer& player) const {
    switch (band(remarkDraw)) {
    case 0:
        return player.steals48 > 4 ? fill("%s is one dangerous theif.\n", {stealerName}) : "";
    case 1:
        return player.stl > 3 && player.stl > 2 * player.steals48
                   ? fill("%s has been all over the passing lanes defensively.\n", {stealerName})
                   : "";
    case 2:
        return player.stl > 1 ? fill("%s with %d steals.\n", {stealerName, number(player.stl)}) : "";
    default:
        return "";
    }
}

std::string CPlayByPlay::blockText(const std::string& shooterName, const std::string& blockerName) const {
    if (!telling) return {};
    return fill("%s's shot is blocked by %s.\n", {shooterName, blockerName});
}

std::string CPlayByPlay::threeBlockedText(const std::string& shooterName, const std::string& blockerName) const {
    if (!telling) return {};
    return fill("%s's three is blocked by %s.\n", {shooterName, blockerName});
}

std::string CPlayByPlay::fouledText(bool andOne, bool shootingFoul, bool offensiveFoul, const std::string& foulerName,
                                    int foulerFouls) const {
    if (!telling) return {};
    std::string text;
    if (!andOne && shootingFoul) {
        text = fill("%s draws the foul.\n", {playerName});
    } else if (!andOne && !shootingFoul && !offensiveFoul) {
        text = fill("%s is fouled on the play.\n", {playerName});
    }
    return text + foulCountLine(foulerName, foulerFouls);
}

std::string CPlayByPlay::foulCountLine(const std::string& foulerName, int foulerFouls) {
    const char* wording = nullptr;
    switch (foulerFouls) {
    case 1:
        wording = "%s's %dst.\n";
        break;
    case 2:
        wording = "%s's %dnd.\n";
        break;
    case 3:
        wording = "%s's %drd.\n";
        break;
    case 4:
    case 5:
        wording = "%s's %dth.\n";
        break;
    case 6:
        return fill(" %s has fouled out.\n", {foulerName});
    default:
        return "";
    }
    return fill(wording, {foulerName, number(foulerFouls)});
}

std::string CPlayByPlay::outOfBoundsReboundText(const std::string& teamName) {
    variantDraw = draw();
    if (!telling) return {};
    const char* wording = variantDraw >= 0.5 ? "Rebound out of bounds. Ball goes to the %s.\n"
                                             : "Rebound batted out of bounds. Ball goes to the %s.\n";
    return fill(wording, {teamName});
}

int CPlayByPlay::randomUpTo(int n) { return static_cast<int>(n * draw()) + 1; }

}  // namespace brellion
