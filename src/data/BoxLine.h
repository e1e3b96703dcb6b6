#pragma once

#include <string>

namespace brellion {

// The personal foul that puts a player out of the game.
constexpr int kFouledOut = 6;

// A player's box-score line of the game in progress; slots 15 and 30 of a game
// are the team lines.
struct CBoxLine {
    std::string name;
    int gameInjury = 0;  // games of an injury suffered in this game
    int secondsPlayed = 0;
    int fgm2 = 0;
    int fga2 = 0;
    int ftm = 0;
    int fta = 0;
    int fgm3 = 0;
    int fga3 = 0;
    int orb = 0;
    int drb = 0;
    int ast = 0;
    int stl = 0;
    int tov = 0;
    int blk = 0;
    int pf = 0;
    int energy = 0;  // seconds of rest in hand

    int points() const { return 2 * fgm2 + 3 * fgm3 + ftm; }
    int minutes() const { return (secondsPlayed + 29) / 60; }  // to the nearest, as the box score shows
    bool operator==(const CBoxLine&) const = default;
};

}  // namespace brellion
