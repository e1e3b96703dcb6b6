#include "data/AsPlayedFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/league_option.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace brellion {

namespace {

constexpr const char* kKey = "asPlayed";

std::optional<CPlayerMove> moveOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    for (const char* key : {"player", "from", "to"})
        if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    if (!entry.contains("after") || !entry["after"].is_number_integer()) return std::nullopt;
    return CPlayerMove{entry["player"].get<std::string>(), entry["from"].get<std::string>(),
                       entry["to"].get<std::string>(), entry["after"].get<int>()};
}

}  // namespace

bool readAsPlayedOption(const std::string& dataFolder, const std::string& leagueName) {
    return readLeagueOption(CLeagueFiles(dataFolder, leagueName).asPlayed(), kKey);
}

void writeAsPlayedOption(CLeagueTransaction& tx, bool on) {
    const std::string path = tx.files().asPlayed();
    writeAsPlayed(tx, on, tx.exists(path) ? decodePlayerMoves(tx.image(path)) : std::vector<CPlayerMove>{});
}

std::vector<CPlayerMove> readPlayerMoves(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).asPlayed();
    return fileExists(path) ? decodePlayerMoves(readAll(path)) : std::vector<CPlayerMove>{};
}

std::vector<CPlayerMove> decodePlayerMoves(std::string_view text) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond any type
        return {};
    }
    std::vector<CPlayerMove> moves;
    if (!settings.is_object() || !settings.contains("moves") || !settings["moves"].is_array()) return moves;
    for (const nlohmann::json& entry : settings["moves"])
        if (const std::optional<CPlayerMove> move = moveOf(entry)) moves.push_back(*move);
    return moves;
}

void writeAsPlayed(CLeagueTransaction& tx, bool on, const std::vector<CPlayerMove>& moves) {
    if (moves.empty()) return writeLeagueOption(tx, tx.files().asPlayed(), kKey, on);
    nlohmann::json list = nlohmann::json::array();
    for (const CPlayerMove& move : moves)
        list.push_back({{"player", move.player}, {"from", move.from}, {"to", move.to}, {"after", move.after}});
    const nlohmann::json settings = {{kKey, on}, {"moves", list}};
    tx.replace(tx.files().asPlayed(), settings.dump(2) + "\n");
}

}  // namespace brellion
