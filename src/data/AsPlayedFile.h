#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether a league plays its seasons as they were played: each player in at
// most his real games, at his real minutes per game. Our own small settings
// file beside the league's files, `<league>.asp`, holding {"asPlayed": true}.
// No file means off. The same file lists the moves of the players who played
// for several teams, each due once the team he leaves has played `after` games:
// {"asPlayed": true, "moves": [{"player": "Jimmy Butler", "from": "Timberwolves",
// "to": "76ers", "after": 10}, ...]}. And, where the season's file has them,
// the games each player started for each of his teams:
// "starts": [{"player": "Jimmy Butler", "team": "76ers", "started": 55}, ...].
namespace brellion {

class CLeagueTransaction;

// Throws CFileError naming the file when it cannot be read or is damaged.
bool readAsPlayedOption(const std::string& dataFolder, const std::string& leagueName);

// Part of the transaction: the file with the option; its moves stay.
void writeAsPlayedOption(CLeagueTransaction& tx, bool on);

// A player leaving one team for the next he played for: due once the team he
// leaves has played `after` games of its schedule.
struct CPlayerMove {
    std::string player;
    std::string from;  // team names
    std::string to;
    int after = 0;

    bool operator==(const CPlayerMove&) const = default;
};

// A missing file, or one without moves, has none; a move it cannot read is left out.
std::vector<CPlayerMove> readPlayerMoves(const std::string& dataFolder, const std::string& leagueName);
std::vector<CPlayerMove> decodePlayerMoves(std::string_view text);

// The games a player started for one team (of those his record there played).
struct CPlayerStarts {
    std::string player;
    std::string team;
    int started = 0;

    bool operator==(const CPlayerStarts&) const = default;
};

// A missing file, or one without starts, has none; an entry it cannot read is left out.
std::vector<CPlayerStarts> readPlayerStarts(const std::string& dataFolder, const std::string& leagueName);
std::vector<CPlayerStarts> decodePlayerStarts(std::string_view text);

// Part of the transaction: the whole file.
void writeAsPlayed(CLeagueTransaction& tx, bool on, const std::vector<CPlayerMove>& moves,
                   const std::vector<CPlayerStarts>& starts = {});

}  // namespace brellion
