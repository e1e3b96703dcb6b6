#pragma once

namespace brellion {

// The kind of the next game, as the Choose play type dialog sets it and the
// league driver changes it at the turn to the playoffs.
enum class EPlayType { Exhibition = 1, League = 2, SingleTeam = 3, Playoff = 4 };

// League, single-team and playoff games are chosen by the league driver and recorded.
inline bool isLeaguePlay(EPlayType type) { return type != EPlayType::Exhibition; }

}  // namespace brellion
