/*
 * Plans who starts at each of a team's five positions, who relieves him and how the minutes are
 * shared. The planner gathers the dressed slots once, then fills the team's rows step by step:
 * starters, primary players, benches, spares, minutes. Each step reads what earlier ones left
 * there, so their order matters. A slot or minutes of 0 means not set yet, which is why the rows
 * must be cleared beforehand.
 */
#include "engine/Rotation.h"

#include <utility>

namespace brellion {


int depthAt(const CPlayer& player, int position) {
    switch (position) {
    case 1: return player.depthPG;
    case 2: return player.depthSG;
    case 3: return player.depthSF;
    case 4: return player.depthPF;
    case 5: return player.depthC;
    default: return 0;
    }
}

void setDepthAt(CPlayer& player, int position, int value) {
    switch (position) {
    case 1: player.depthPG = value; break;
    case 2: player.depthSG = value; break;
    case 3: player.depthSF = value; break;
    case 4: player.depthPF = value; break;
    case 5: player.depthC = value; break;
    default: break;
    }
}

namespace {

constexpr int kLastBenchEntry = 8;
// Players who qualify only by roster position stop at entry 5, which leaves 6 to 8 to those on the
// depth chart.
constexpr int kLastListedBenchEntry = 5;

// Builds one team's rows; the steps run in the order the plan depends on.
class CRotationPlanner {
public:
    CRotationPlanner(const CGame& game, ESide team, CRotationTable& rotation)
        : game(game), rows(rotation[team].data()) {
        const int first = firstSlotOf(team);
        for (int slot = first; slot < first + kDressed; ++slot) {
            if (game.players[slot].isEmpty()) continue;
            candidates[candidateCount++] = slot;
            listed[slot] = listedPosition(game.players[slot].position);
        }
    }

    void plan() {
        chooseStarters();
        choosePrimaries();
        // Each position is sorted before the next is filled, because primaryElsewhere reads entry
        // 1 and sorting can change it. Splitting this into two loops could change later keys.
        for (int f = 1; f <= kPositions; ++f) {
            fillBench(f);
            sortBench(f);
        }
        chooseSpares();
        planMinutes();
    }

private:
    const CGame& game;
    CPositionRotation* rows;
    int candidates[kDressed] = {};
    int candidateCount = 0;
    int benchEnd[kPositions + 1] = {};  // g: one past the last bench entry of each position
    int listed[kGameSlots + 1] = {};    // each candidate's roster position, read once

    const CPlayer& player(int slot) const { return game.players[slot]; }
    double mpg(int slot) const { return game.rates(slot).minutesPerGame; }
    bool listedAt(int slot, int f) const { return listed[slot] == f; }
    bool onChart(int slot, int f) const { return depthAt(player(slot), f) > 0; }

    bool primaryElsewhere(int slot, int f) const {
        for (int v = 1; v <= kPositions; ++v)
            if (v != f && rows[v][1].slot == slot) return true;
        return false;
    }

    bool starterOrPrimaryAnywhere(int slot) const {
        for (int v = 1; v <= kPositions; ++v)
            if (rows[v][0].slot == slot || rows[v][1].slot == slot) return true;
        return false;
    }

    // The highest rating among players with depth value 1 wins. A tie keeps the earlier slot; a
    // rating of 0 or less leaves the position to choosePrimaries.
    void chooseStarters() {
        for (int f = 1; f <= kPositions; ++f) {
            double best = 0.0;
            for (int i = 0; i < candidateCount; ++i) {
                const int slot = candidates[i];
                const double rating = player(slot).trueRating;
                if (depthAt(player(slot), f) != 1 || !(rating > best)) continue;
                rows[f][0].slot = slot;
                rows[f][0].key = rating + 240;
                best = rating;
            }
        }
    }

    void choosePrimaries() {
        for (int f = 1; f <= kPositions; ++f) {
            double best = 0.0;
            for (int i = 0; i < candidateCount; ++i) {
                const int slot = candidates[i];
                if (!listedAt(slot, f)) continue;
                const double key = mpg(slot) + 240;
                // With no starter from the chart, the first candidate listed here starts, whatever
                // his minutes, and may become the primary even off the chart.
                if (rows[f][0].slot == 0) {
                    rows[f][0].slot = slot;
                    rows[f][0].key = key;
                }
                if (key > best && (rows[f][0].slot == slot || onChart(slot, f))) {
                    rows[f][1].slot = slot;
                    rows[f][1].key = key;
                    best = key;
                }
            }
        }
    }

    void fillBench(int f) {
        int g = 2;
        for (int i = 0; i < candidateCount; ++i) {
            const int slot = candidates[i];
            // Only a starter at his own roster position is left out. One starting out of position,
            // or a primary who doesn't start, gets a bench entry as well.
            if (rows[f][0].slot == slot && listedAt(slot, f)) continue;
            const bool elsewhere = primaryElsewhere(slot, f);
            const double minutes = mpg(slot);
            if (onChart(slot, f) && g <= kLastBenchEntry) {
                CRotationEntry& entry = rows[f][g++];
                entry.slot = slot;
                entry.listed = depthAt(player(slot), f) != 5;
                // The added constants form tiers. With 30 minutes a chart player gets 222, or 126
                // if he is primary elsewhere; with 10 minutes he gets 154. A player listed only by
                // position gets 78 for 30 minutes.
                entry.key = elsewhere ? minutes + 96 : minutes >= 12 ? minutes + 192 : minutes + 144;
            } else if (listedAt(slot, f) && !elsewhere && g <= kLastListedBenchEntry) {
                CRotationEntry& entry = rows[f][g++];
                entry.slot = slot;
                entry.key = minutes >= 12 ? minutes + 48 : minutes;
            }
        }
        benchEnd[f] = g;
    }

    // Two exchange passes over entries 1..g-1: by key, then by depth-chart place.
    void sortBench(int f) {
        CPositionRotation& row = rows[f];
        const int g = benchEnd[f];
        for (int h = 1; h < g; ++h)
            for (int i = 1; i < h; ++i)
                if (row[i].key < row[h].key) std::swap(row[i], row[h]);
        // Only pairs both on the chart are exchanged, so the others keep their places. Entry 1
        // takes part: a primary with depth value 3 falls behind a player with 1.
        for (int h = 1; h < g; ++h)
            for (int i = 1; i < h; ++i)
                if (onChart(row[i].slot, f) && onChart(row[h].slot, f) &&
                    depthAt(player(row[h].slot), f) < depthAt(player(row[i].slot), f))
                    std::swap(row[i], row[h]);
    }

    // The last bench entry who neither starts nor is entry 1 anywhere, and is not marked used,
    // becomes the spare; failing that, the starter does. The mark goes to the row's last entry,
    // whether or not he was picked.
    void chooseSpares() {
        bool used[kGameSlots + 1] = {};
        for (int f = 1; f <= kPositions; ++f) {
            const int g = benchEnd[f];
            int spare = 0;
            for (int h = 2; h < g; ++h) {
                const int slot = rows[f][h].slot;
                if (slot != 0 && !starterOrPrimaryAnywhere(slot) && !used[slot]) spare = slot;
            }
            rows[f][kSpareEntry].slot = spare ? spare : rows[f][0].slot;
            if (g > 2) used[rows[f][g - 1].slot] = true;
        }
    }

    void planMinutes() {
        double m[kGameSlots + 1] = {};
        for (int f = 1; f <= kPositions; ++f) {
            m[rows[f][0].slot] = mpg(rows[f][0].slot);
            m[rows[f][1].slot] = mpg(rows[f][1].slot);
        }
        // The cut is made per role: a player with 36 minutes who is both starter and entry 1 loses
        // 16 and keeps 20.
        for (int f = 1; f <= kPositions; ++f) {
            m[rows[f][0].slot] -= 8;
            m[rows[f][1].slot] -= 8;
        }
        for (int f = 1; f <= kPositions; ++f) {
            const int s = rows[f][2].slot;
            // What the starter leaves open of the 32. If his relief starts elsewhere, that is
            // taken from the relief's own position: a starter at 20 leaves 12, so a relief with 24
            // starts for 12.
            const double r = 32 - m[rows[f][0].slot];
            for (int v = 1; v <= kPositions; ++v)
                if (rows[v][0].slot == s) rows[v][0].minutes = m[s] - r;
        }
        for (int f = 1; f <= kPositions; ++f) {
            if (rows[f][0].minutes == 0) rows[f][0].minutes = m[rows[f][0].slot];
            rows[f][2].minutes = 32 - rows[f][0].minutes;
        }
        // Weighted minutes already planned for each slot at earlier positions, so later positions
        // give way. A relief given 12 at position 1 who starts at position 2 with 20 drops to 8,
        // or to 12.8 when h is 0.6. Only starter minutes are cut here.
        double u[kGameSlots + 1] = {};
        for (int f = 1; f <= kPositions; ++f) {
            CRotationEntry& starter = rows[f][0];
            CRotationEntry& relief = rows[f][2];
            const double h = rows[f][3].listed ? 0.6 : 1.0;
            if (u[starter.slot] > 0)
                starter.minutes -= u[starter.slot] * h;
            else if (u[relief.slot] > 0)
                starter.minutes -= u[relief.slot] * h;
            u[starter.slot] += starter.minutes * h;
            u[relief.slot] += relief.minutes * h;
        }
    }
};

}  // namespace

void buildRotation(const CGame& game, ESide team, CRotationTable& rotation) {
    CRotationPlanner(game, team, rotation).plan();
}

void buildRotations(const CGame& game, CRotationTable& rotation) {
    rotation = CRotationTable{};
    for (const ESide team : kBothSides) buildRotation(game, team, rotation);
}

}  // namespace brellion
