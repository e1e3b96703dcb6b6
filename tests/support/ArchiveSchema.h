#pragma once

// What the archive's fourth schema step added, dropped again: an archive of
// the third schema, as an older program left it (user_version to be set).
namespace brellion::test {

constexpr const char* kDropSeasonTables =
    "DROP TABLE seasons; DROP TABLE season_standings; DROP TABLE season_playoffs; DROP TABLE season_players;"
    " DROP TABLE season_leaders; DROP TABLE season_lines;";

}  // namespace brellion::test
