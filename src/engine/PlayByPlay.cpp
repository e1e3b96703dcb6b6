/*
 * Builds the English commentary for single game events by choosing wordings and remarks from
 * tables and appending them to the caller's string. Two stored draws steer it: variantDraw picks
 * the row of a wording table and remarkDraw picks a remark, which is often withheld by a condition
 * on the player's figures. The public methods share one path: take any draws due, stop if there is
 * no buffer, note the buffer's length, fill in the wording, add the remark, and return a view of
 * what was added. Draws come before the buffer test, because silent and told games must consume
 * the same random numbers.
 */
#include "engine/PlayByPlay.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brellion {

namespace {

// Row count of the wording tables and the number of results band() can give. The case labels of
// the remark switches are band numbers too, and band() divides by a literal 10, so this value
// can't be changed alone.
constexpr int kBands = 10;
// The field goal line with a name, makes and attempts needs all three.
constexpr int kMostMarkers = 3;

// A wording whose %s and %d markers are found when the program is compiled,
// so telling it only copies its pieces and the inserted texts.
struct CWording {
    // Being consteval, this accepts literals known at compile time and nothing built at run time.
    // In "%s's %s free throw is up and in.\n" it records markers at 0 and 5.
    consteval CWording(const char* literal) : text(literal) {
        // Stopping one short of the end keeps the look at the following character in range.
        for (std::size_t at = 0; at + 1 < text.size(); ++at) {
            if (text[at] == '%' && (text[at + 1] == 's' || text[at + 1] == 'd')) {
                markers[count++] = at;  // more than kMostMarkers does not compile
                // Steps over the marker's letter as well, so the scan resumes behind the pair.
                ++at;
            }
        }
    }

    // Views the literal, which lives as long as the program, so a CWording can be copied and
    // returned by value freely.
    std::string_view text;
    std::size_t markers[kMostMarkers] = {};
    int count = 0;
};

// The row is the band of variantDraw, the column is shotKind - 1: outside, drive, post. A draw of
// 0.25 with kind 2 gives row 2, column 1, the layin.
constexpr CWording kTwoPointMade[kBands][3] = {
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

// Misses are told alike for all shot kinds. The first and last rows hold the same text, so that
// wording comes up in two bands of ten.
constexpr CWording kTwoPointMissed[kBands] = {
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
constexpr CWording kThreePoint[kBands][2] = {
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

// Replaces the made column of kThreePoint in every band, so variantDraw has no effect on a made
// three with a foul.
constexpr CWording kFourPointPlay = "Three point shot by %s is good.\nCount it! A chance for a rare four point play.";

// The wordings name the free throw and the shooter in either order.
struct CFreeThrowWording {
    CWording text;
    // Must agree with the order of the markers in text, as fill() inserts by position. Where a
    // wording has a single marker, the first argument alone is used: "The free shot by %s rolls
    // around and in.\n" is marked true so that the name is inserted and the ordinal dropped.
    bool nameFirst;
};

// Column 0 made, column 1 missed.
constexpr CFreeThrowWording kFreeThrow[kBands][2] = {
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

// Used for turnovers other than offensive fouls, which have a fixed line in turnoverText. The
// first and last rows are equal here too.
constexpr CWording kTurnover[kBands] = {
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
constexpr CWording kOffensiveRebound[kBands][2] = {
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

constexpr CWording kDefensiveRebound[kBands] = {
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
    // Returns the band below the first threshold that exceeds the draw. For 0.25 the tests against
    // 0.1 and 0.2 fail, 0.3 succeeds at b = 3, and the result is 2. A draw of exactly 0.2 belongs
    // to band 2, since the comparison is strict.
    for (int b = 1; b < kBands; ++b) {
        if (draw < b / 10.0) {
            return b - 1;
        }
    }
    // Whatever reaches 0.9 or more ends here, so the result stays a valid table row even for a
    // draw of 1.
    return kBands - 1;
}

// Appends the wording with the arguments inserted in order for its markers;
// a name is inserted unchanged, so a '%' in it is harmless. The text grows
// once, then the pieces are copied into place.
void fill(std::string& out, const CWording& wording, std::initializer_list<std::string_view> args = {}) {
    // Arguments beyond the last marker are ignored. The free throw wordings rely on this, since
    // the caller passes both name and ordinal even where the text has room for one.
    const std::size_t inserted = std::min(args.size(), static_cast<std::size_t>(wording.count));
    // Each marker takes two characters out of the text, whether or not an argument replaces it.
    // The field goal line has 32 characters and three markers: 32 - 6 = 26, and a five-letter name
    // with 7 and 12 adds 8, so 34 are reserved. This sum must match the copying below exactly, or
    // the copy would overrun the string or leave stray null characters.
    std::size_t size = wording.text.size() - 2 * static_cast<std::size_t>(wording.count);
    for (std::size_t i = 0; i < inserted; ++i) size += args.begin()[i].size();
    const std::size_t start = out.size();
    // Growing may move the string's storage, so the arguments must not be views into out itself,
    // such as the text an earlier call returned. The write pointer is taken after this step for
    // the same reason.
    out.resize(start + size);
    char* to = out.data() + start;
    const char* text = wording.text.data();
    std::size_t from = 0;
    for (int i = 0; i < wording.count; ++i) {
        to = std::copy(text + from, text + wording.markers[i], to);
        // A marker without an argument is left out of the result, with nothing in its place.
        if (static_cast<std::size_t>(i) < inserted) to = std::copy(args.begin()[i].begin(), args.begin()[i].end(), to);
        // Continues behind both characters of the marker.
        from = wording.markers[i] + 2;
    }
    // The tail after the last marker, or the entire text when there are no markers.
    std::copy(text + from, text + wording.text.size(), to);
}

// A whole number in decimal, held by the caller's expression while a text is filled.
struct CDecimal {
    // Room for the longest 32-bit int, the 11 characters of -2147483648. No terminating null is
    // written, so size is needed to read it.
    char digits[12];
    std::size_t size;
    // The view points into this object, so it may be used only while the object lives. A temporary
    // from number() in a fill() call lasts until that call is complete; a view kept from one
    // beyond its statement would dangle.
    operator std::string_view() const { return {digits, size}; }
};

CDecimal number(int value) {
    CDecimal text;
    // The end pointer that to_chars returns, less the start, is the number of characters written:
    // 3 for 125. Its error code needs no test because the buffer holds any int.
    text.size = static_cast<std::size_t>(std::to_chars(text.digits, text.digits + sizeof text.digits, value).ptr -
                                         text.digits);
    return text;
}

int fieldGoalsMade(const CRemarkPlayer& p) { return p.fgm2 + p.fgm3; }
int fieldGoalAttempts(const CRemarkPlayer& p) { return p.fga2 + p.fga3; }
// Twos and threes are kept apart in the line, so each has its own weight: 4 threes, 5 twos and 3
// free throws make 12 + 10 + 3 = 25.
int gamePoints(const CRemarkPlayer& p) { return 3 * p.fgm3 + 2 * p.fgm2 + p.ftm; }
// Expected made twos per 48 minutes. The percentage is in thousandths, so 500 with 18 attempts
// gives 0.5 * 18 = 9, which is neither rare (below 5) nor big time (above 10) in twoPointRemark.
double twoBaskets48(const CRemarkPlayer& p) { return p.twoPct / 1000.0 * p.twoAttempts48; }
double threeBaskets48(const CRemarkPlayer& p) { return p.threePct / 1000.0 * p.threeAttempts48; }

bool fieldGoalPctAbove(const CRemarkPlayer& p, double pct) {
    // The attempts are tested first to avoid dividing by zero, so a player without a shot is
    // neither above nor below any percentage. The cast prevents integer division, which would turn
    // 3 of 5 into 0. The bound itself doesn't count: 3 of 5 is not above 0.6.
    return fieldGoalAttempts(p) > 0 && static_cast<double>(fieldGoalsMade(p)) / fieldGoalAttempts(p) > pct;
}

bool fieldGoalPctBelow(const CRemarkPlayer& p, double pct) {
    return fieldGoalAttempts(p) > 0 && static_cast<double>(fieldGoalsMade(p)) / fieldGoalAttempts(p) < pct;
}

// A ballhandler who never turns it over has a ratio above every threshold;
// one who also never assists has none (NaN compares false everywhere).
double assistToTurnoverRatio(const CRemarkPlayer& p) {
    // Uses the profile rates, not tonight's figures: 6 assists and 2 turnovers per 48 minutes give
    // 3, which fails the "ratio > 3" test in turnoverRemark.
    if (p.turnovers48 != 0.0) {
        return p.assists48 / p.turnovers48;
    }
    return p.assists48 != 0.0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

// The fixed wording of a shot right after an offensive rebound.
CWording reboundShotLine(bool made, bool afterBlock) {
    if (afterBlock) {
        // Each literal becomes a CWording before the choice is made. Choosing between bare
        // literals with a run-time condition would leave a pointer that the consteval constructor
        // can't accept.
        return made ? CWording("Put back up and in.\n") : CWording("Put back up and no good.\n");
    }
    return made ? CWording("Tipped up and in.\n") : CWording("The tip in is no good.\n");
}

// The wording of an injury shorter than 100 games.
CWording injuryWording(int gamesOut) {
    // The limits rise, so each test needs just an upper bound and their order matters: 15 games
    // fail the tests for 1, 3 and 10 and stop at 20. The last line serves 83 to 99, as injuryText
    // turns away longer injuries.
    if (gamesOut == 1) return "%s is injured.\n";
    if (gamesOut <= 3) return "%s suffers an injury.\n";
    if (gamesOut <= 10) return "%s is injured and it could be pretty serious.\n";
    if (gamesOut <= 20) return "%s is injured and it looks pretty serious.\n";
    if (gamesOut <= 40) return "%s suffers a serious injury.\n";
    if (gamesOut <= 82) return "%s is badly hurt and it doesn't look good.\n";
    return "%s is injured. From the looks of it, that could be a season ender.\n";
}

CWording passWording(double variantDraw) {
    // Three bands have a wording of their own and the other seven share the default, so "passes
    // to" is told for draws from 0.3 up.
    switch (band(variantDraw)) {
    case 0:
        return "Pass from %s to %s.\n";
    case 1:
        return "Feed from %s to %s.\n";
    case 2:
        return "%s with a pass to %s.\n";
    default:
        return "%s passes to %s.\n";
    }
}

}  // namespace

// The start is the buffer's length before the operation. If nothing was appended, it equals the
// present length and the result is an empty view. Requires a buffer, which callers check before
// they get here.
std::string_view CPlayByPlay::toldSince(std::size_t start) const { return std::string_view(*out).substr(start); }

// Const although it appends: the object holds a pointer to the buffer, and constness covers the
// pointer, not the string behind it. The other const text methods depend on this as well.
std::string_view CPlayByPlay::tipText() const {
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, "The %s win the tip.\nIt's Controlled by %s.", {teamName, playerName});
    return toldSince(start);
}

std::string_view CPlayByPlay::twoPointShotText(const CTwoPointShot& shot, const CRemarkPlayer& player) {
    if (!out) {
        // Takes the draw that the telling path spends on the bucket or basket line. Without it, a
        // silent game would run out of step with a told one after the first such shot.
        if (shot.made && shot.andOne) draw();
        return {};
    }
    const std::size_t start = out->size();
    // A put-back comes first and ignores shotKind and variantDraw; its line names no player.
    if (shot.putBack) {
        fill(*out, reboundShotLine(shot.made, shot.afterBlock));
    } else if (!shot.made) {
        fill(*out, kTwoPointMissed[band(variantDraw)], {playerName});
    } else if (shot.shotKind >= 1 && shot.shotKind <= 3) {
        fill(*out, kTwoPointMade[band(variantDraw)][shot.shotKind - 1], {playerName});
    }
    if (shot.made) {
        // This draw is used on the spot and not stored, so the remark that follows still depends
        // on the remarkDraw the object already had.
        if (shot.andOne) fill(*out, draw() >= 0.5 ? CWording("Count the bucket!\n") : CWording("Count the basket!\n"));
        twoPointRemark(player);
    }
    return toldSince(start);
}

void CPlayByPlay::twoPointRemark(const CRemarkPlayer& player) const {
    // Bands 4 and 6 to 9 add nothing, so at least half of the range passes without a remark. No
    // case takes a draw, so a condition can be altered without shifting the random sequence.
    switch (band(remarkDraw)) {
    case 0:
        fill(*out, "%s is %d for %d from the field.\n",
             {playerName, number(fieldGoalsMade(player)), number(fieldGoalAttempts(player))});
        break;
    case 1:
        if (twoBaskets48(player) < 5) fill(*out, "A rare bucket for %s.\n", {playerName});
        break;
    case 2:
        // Four attempts are the least for this praise: 3 of 4 is told, while 2 of 2 is too few to
        // count.
        if (fieldGoalAttempts(player) >= 4 && fieldGoalPctAbove(player, 0.6))
            fill(*out, "%s is shooting well from the field.\n", {playerName});
        break;
    case 3:
        if (twoBaskets48(player) > 10) fill(*out, "%s showing why he's a big time scorer.\n", {playerName});
        break;
    case 5:
        fill(*out, "%s has %d points.\n", {playerName, number(gamePoints(player))});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::threePointShotText(bool made, bool fourPointPlay, const CRemarkPlayer& player) const {
    if (!out) return {};
    const std::size_t start = out->size();
    if (!made) {
        fill(*out, kThreePoint[band(variantDraw)][1], {playerName});
    } else {
        // fourPointPlay is looked at for a made three alone; a miss has been handled above.
        fill(*out, fourPointPlay ? kFourPointPlay : kThreePoint[band(variantDraw)][0], {playerName});
        threePointRemark(player);
    }
    return toldSince(start);
}

void CPlayByPlay::threePointRemark(const CRemarkPlayer& player) const {
    switch (band(remarkDraw)) {
    case 1:
        if (threeBaskets48(player) < 0.25) fill(*out, "A rare three for %s.\n", {playerName});
        break;
    case 3:
        // Asks for volume as well as accuracy: 380 thousandths on 3 attempts per 48 minutes gives
        // 1.14 baskets and passes, but on 2 attempts it gives 0.76 and doesn't.
        if (threeBaskets48(player) > 1 && player.threePct > 375)
            fill(*out, "%s is so dangerous from beyond the arc.\n", {playerName});
        break;
    case 5:
        // The three is counted on the line only after it is told.
        fill(*out, "%s has scored %d points.\n", {playerName, number(gamePoints(player) + 3)});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::freeThrowText(bool made, std::string_view ordinal, const CRemarkPlayer& player) {
    // Every free throw gets fresh draws, so one object can tell a whole trip to the line with
    // varying words. It stands before the buffer test so that a silent object spends them too.
    redraw();
    if (!out) return {};
    const std::size_t start = out->size();
    const CFreeThrowWording& wording = kFreeThrow[band(variantDraw)][made ? 0 : 1];
    if (wording.nameFirst) {
        fill(*out, wording.text, {playerName, ordinal});
    } else {
        fill(*out, wording.text, {ordinal, playerName});
    }
    freeThrowRemark(made, ordinal, player);
    return toldSince(start);
}

void CPlayByPlay::freeThrowRemark(bool made, std::string_view ordinal, const CRemarkPlayer& player) const {
    const int remarkBand = band(remarkDraw);
    // In thousandths, so the shooter must be better than 87.5 percent; exactly 875 isn't enough.
    const bool greatShooter = player.ftPct > 875;
    if (!made) {
        if (remarkBand == 3 && greatShooter) fill(*out, "A rare miss by %s.\n", {playerName});
    } else if (remarkBand == 3 && greatShooter && ordinal == "1st") {
        fill(*out, "%s is an outstanding free throw shooter.\n", {playerName});
    } else if (remarkBand == 5) {
        // Adds the point of this throw, taking the line as it stood before it: 11 points are told
        // as 12.
        fill(*out, "%s has scored %d points.\n", {playerName, number(gamePoints(player) + 1)});
    }
}

std::string_view CPlayByPlay::foulText(const CFoulCall& call, int teamFouls,
                                       std::string_view foulingTeamName) const {
    // A shooting foul gets no text here; fouledText has the line for the player who drew it.
    if (!out || call.shootingFoul) return {};
    const std::size_t start = out->size();
    // overTheBack is asked first and so wins if afterPass is set as well; with neither, the foul
    // is told as away from the ball.
    fill(*out, call.overTheBack ? CWording("Over the back foul.\n")
         : call.afterPass       ? CWording("Foul called before the shot.\n")
                      : CWording("Foul called away from the ball.\n"));
    // Equality tells this once, as the count reaches five; a sixth foul doesn't bring it up again.
    if (teamFouls == 5) fill(*out, "The %s are over the limit.\n", {foulingTeamName});
    return toldSince(start);
}

std::string_view CPlayByPlay::turnoverText(bool offensiveFoul, const CRemarkPlayer& player) const {
    if (!out) return {};
    const std::size_t start = out->size();
    if (offensiveFoul) {
        fill(*out, "Offensive foul by %s.\n", {playerName});
    } else {
        fill(*out, kTurnover[band(variantDraw)], {playerName});
        turnoverRemark(player);
    }
    return toldSince(start);
}

void CPlayByPlay::turnoverRemark(const CRemarkPlayer& player) const {
    // May be infinite or NaN. An infinite ratio passes the tests above 3 and above 2, while NaN
    // fails every ratio test, so such a player can get just the remarks on tonight's turnovers.
    const double ratio = assistToTurnoverRatio(player);
    switch (band(remarkDraw)) {
    case 3:
        if (ratio < 1) fill(*out, "%s is not much of a ballhandler.\n", {playerName});
        break;
    case 4:
        if (ratio > 3) fill(*out, "%s usually doesn't make those types of mistakes.\n", {playerName});
        break;
    case 5:
        if (ratio > 2 && player.turnovers48 < 2) fill(*out, "%s with a rare turnover.\n", {playerName});
        break;
    case 6:
        if (player.tov > 5) fill(*out, "%s with turnover number %d.\n", {playerName, number(player.tov)});
        break;
    case 7:
        // Measures tonight against the player's own rate: at 2.5 per 48 minutes the bound is 4.5,
        // so the fifth turnover is the first to qualify.
        if (player.tov > player.turnovers48 + 2) fill(*out, "%s has struggled with turnovers tonight.\n", {playerName});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::injuryText(int gamesOut) const {
    if (!out || gamesOut >= 100) return {};
    const std::size_t start = out->size();
    fill(*out, injuryWording(gamesOut), {playerName});
    return toldSince(start);
}

std::string_view CPlayByPlay::offensiveReboundText(std::string_view rebounderName, const COffensiveRebound& rebound,
                                                   const CRemarkPlayer& player) {
    // Overwrites both draws of the object's creation. Anything that should still use those, such
    // as shootingSlumpText, needs a copy made before this call.
    redraw();
    if (!out) return {};
    const std::size_t start = out->size();
    // looseBall outranks ownShot: a shooter who recovers his own blocked shot is told as
    // recovering the loose ball.
    if (rebound.ownShot && !rebound.looseBall) {
        fill(*out, "%s rebounds his own shot.\n", {rebounderName});
    } else if (rebound.looseBall) {
        fill(*out, "%s recovers the loose ball.\n", {rebounderName});
    } else {
        fill(*out, kOffensiveRebound[band(variantDraw)][rebound.putBackFollows ? 0 : 1], {rebounderName});
    }
    // With a put-back to follow, the remark is left out and the rebound line stands alone.
    if (!rebound.putBackFollows) offensiveReboundRemark(rebounderName, player);
    return toldSince(start);
}

void CPlayByPlay::offensiveReboundRemark(std::string_view rebounderName, const CRemarkPlayer& player) const {
    // This rebound is not on the line yet.
    const int offensive = player.orb + 1;
    // Built on the raised offensive count, so this rebound is included once: 2 offensive and 4
    // defensive on the line become 3 and 7.
    const int rebounds = offensive + player.drb;
    switch (band(remarkDraw)) {
    case 0:
        if (player.offRebounds48 > 4) fill(*out, "%s is such an outstanding offensive rebounder.\n", {rebounderName});
        break;
    case 1:
        // Needs four offensive rebounds with this one, and more than twice the player's rate: 4
        // passes at 1.5 per 48 minutes but not at 2, where the bound is 4.
        if (offensive > 3 && offensive > 2 * player.offRebounds48)
            fill(*out, "%s has been sensational on the offensive board.\n", {rebounderName});
        break;
    case 2:
        // Starting at two keeps the plural right.
        if (offensive > 1) fill(*out, "%s with %d offensive rebounds.\n", {rebounderName, number(offensive)});
        break;
    case 3:
        if (rebounds > 1) fill(*out, "%s with %d rebounds.\n", {rebounderName, number(rebounds)});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::defensiveReboundText(std::string_view rebounderName, const CRemarkPlayer& player) {
    redraw();
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, kDefensiveRebound[band(variantDraw)], {rebounderName});
    defensiveReboundRemark(rebounderName, player);
    return toldSince(start);
}

void CPlayByPlay::defensiveReboundRemark(std::string_view rebounderName, const CRemarkPlayer& player) const {
    // The thresholds read the defensive rebounds before this one; the total
    // counts it.
    const int rebounds = player.orb + player.drb + 1;
    switch (band(remarkDraw)) {
    case 0:
        if (player.defRebounds48 > 8) fill(*out, "%s is tough on the defensive glass.\n", {rebounderName});
        break;
    case 1:
        // More than six earlier ones are needed, so this is at least his eighth defensive rebound
        // of the game. At a rate of 3.5 the second bound is 7 and an eighth isn't enough; the
        // ninth is.
        if (player.drb > 6 && player.drb > 2 * player.defRebounds48)
            fill(*out, "%s has been terrific on the defensive board.\n", {rebounderName});
        break;
    case 2:
        if (rebounds > 1) fill(*out, "%s with %d rebounds.\n", {rebounderName, number(rebounds)});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::shootingSlumpText(std::string_view shooterLastName, const CRemarkPlayer& shooter) const {
    if (!out) return {};
    const std::size_t start = out->size();
    const int made = fieldGoalsMade(shooter);
    const int attempts = fieldGoalAttempts(shooter);
    switch (band(remarkDraw)) {
    case 0:
        // Keeps "0 for 0" from being told.
        if (attempts >= 1)
            fill(*out, "%s is %d for %d from the field.\n", {shooterLastName, number(made), number(attempts)});
        break;
    case 2:
        // Below 40 percent on at least four shots: 1 of 4 qualifies, 2 of 5 is exactly 0.4 and
        // doesn't.
        if (attempts > 3 && fieldGoalPctBelow(shooter, 0.4))
            fill(*out, "%s is just %d for %d from the field.\n", {shooterLastName, number(made), number(attempts)});
        break;
    case 3:
        // Exact counts, so a scoreless shooter can hear this at five and at ten attempts but not
        // on each miss between.
        if (made == 0 && (attempts == 5 || attempts == 10))
            fill(*out, "%s is struggling with his shot.\n", {shooterLastName});
        break;
    default:
        break;
    }
    return toldSince(start);
}

std::string_view CPlayByPlay::passText(std::string_view passerName, std::string_view receiverName) const {
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, passWording(variantDraw), {passerName, receiverName});
    return toldSince(start);
}

std::string_view CPlayByPlay::assistText(std::string_view passerName, const CRemarkPlayer& player) const {
    if (!out) return {};
    const std::size_t start = out->size();
    // Here remarkDraw selects the whole text, not an addition to one. Bands 7 to 9 tell nothing
    // and bands 3 to 6 depend on the figures, so an assist may return an empty view.
    switch (band(remarkDraw)) {
    case 0:
        fill(*out, "%s set that up with a fine pass.\n", {passerName});
        break;
    case 1:
        fill(*out, "Credit the assist to %s.\n", {passerName});
        break;
    case 2:
        fill(*out, "The assist to %s.\n", {passerName});
        break;
    case 3:
        if (player.assists48 > 9) fill(*out, "%s showing off his passing skills.\n", {passerName});
        break;
    case 4:
        if (player.assists48 < 3) fill(*out, "%s is usually not much of a passer.\n", {passerName});
        break;
    case 5:
        if (player.ast > 2) fill(*out, "%s has %d assists.\n", {passerName, number(player.ast)});
        break;
    case 6:
        // Twice the rate is enough here, unlike the strict tests for rebounds: 5 assists at 2.5
        // per 48 minutes qualify.
        if (player.ast > 4 && player.ast >= 2 * player.assists48)
            fill(*out, "%s is racking up the assists today.\n", {passerName});
        break;
    default:
        break;
    }
    return toldSince(start);
}

std::string_view CPlayByPlay::stealText(std::string_view stealerName, std::string_view victimName,
                                        const CRemarkPlayer& player) {
    // The steal line is fixed, so the new variantDraw goes unused, but it must still be taken to
    // keep the sequence of draws.
    redraw();
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, "%s steals the ball from %s.\n", {stealerName, victimName});
    stealRemark(stealerName, player);
    return toldSince(start);
}

void CPlayByPlay::stealRemark(std::string_view stealerName, const CRemarkPlayer& player) const {
    switch (band(remarkDraw)) {
    case 0:
        if (player.steals48 > 4) fill(*out, "%s is one dangerous theif.\n", {stealerName});
        break;
    case 1:
        if (player.stl > 3 && player.stl > 2 * player.steals48)
            fill(*out, "%s has been all over the passing lanes defensively.\n", {stealerName});
        break;
    case 2:
        if (player.stl > 1) fill(*out, "%s with %d steals.\n", {stealerName, number(player.stl)});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::blockText(std::string_view shooterName, std::string_view blockerName) const {
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, "%s's shot is blocked by %s.\n", {shooterName, blockerName});
    return toldSince(start);
}

std::string_view CPlayByPlay::threeBlockedText(std::string_view shooterName, std::string_view blockerName) const {
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, "%s's three is blocked by %s.\n", {shooterName, blockerName});
    return toldSince(start);
}

std::string_view CPlayByPlay::fouledText(const CFoulCall& call, std::string_view foulerName,
                                         int foulerFouls) const {
    if (!out) return {};
    const std::size_t start = out->size();
    // A foul on a made shot and an offensive foul skip both lines and get the foul count alone.
    if (!call.andOne && call.shootingFoul) {
        fill(*out, "%s draws the foul.\n", {playerName});
    } else if (!call.andOne && !call.shootingFoul && !call.offensiveFoul) {
        fill(*out, "%s is fouled on the play.\n", {playerName});
    }
    foulCountLine(foulerName, foulerFouls);
    return toldSince(start);
}

void CPlayByPlay::foulCountLine(std::string_view foulerName, int foulerFouls) const {
    // Counts outside 1 to 6 add nothing. The sixth foul is told as fouling out in place of a
    // count.
    switch (foulerFouls) {
    case 1:
        // The marker is the two characters "%d" alone, so the "st" behind it stays in the text and
        // 1 becomes "1st".
        fill(*out, "%s's %dst.\n", {foulerName, number(foulerFouls)});
        break;
    case 2:
        fill(*out, "%s's %dnd.\n", {foulerName, number(foulerFouls)});
        break;
    case 3:
        fill(*out, "%s's %drd.\n", {foulerName, number(foulerFouls)});
        break;
    case 4:
    case 5:
        fill(*out, "%s's %dth.\n", {foulerName, number(foulerFouls)});
        break;
    case 6:
        fill(*out, " %s has fouled out.\n", {foulerName});
        break;
    default:
        break;
    }
}

std::string_view CPlayByPlay::outOfBoundsReboundText(std::string_view teamName) {
    // Stores the draw in variantDraw and leaves remarkDraw as it was. It comes before the buffer
    // test so that a silent object takes it too.
    variantDraw = draw();
    if (!out) return {};
    const std::size_t start = out->size();
    fill(*out, variantDraw >= 0.5 ? CWording("Rebound out of bounds. Ball goes to the %s.\n")
                            : CWording("Rebound batted out of bounds. Ball goes to the %s.\n"),
         {teamName});
    return toldSince(start);
}

// The cast drops the fraction, and adding 1 moves the range from 0..n-1 to 1..n. With n = 10 a
// draw of 0.37 gives 3.7, then 3, then 4. An n of zero still takes its draw and returns 1.
int CPlayByPlay::randomUpTo(int n) { return static_cast<int>(n * draw()) + 1; }

}  // namespace brellion
