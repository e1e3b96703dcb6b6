/*
 * Reads and writes a league's as-played settings, a JSON file holding an on/off option and two
 * lists, player moves and player starts. The option goes through the shared league-option code,
 * while both lists go through decodeList, which takes a key and a function that checks one entry.
 * Every write ends in writeAsPlayed, which composes the whole file from its arguments, so a caller
 * changing one part must pass the others along.
 */
#include "data/AsPlayedFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/league_option.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace brellion {

namespace {

constexpr const char* kKey = "asPlayed";

// Each key is tested before it is read because indexing a const JSON object with a missing key is
// undefined. `after` must be written as an integer: 10 is read, 10.0 or "10" refuses the entry.
std::optional<CPlayerMove> moveOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    for (const char* key : {"player", "from", "to"})
        if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    if (!entry.contains("after") || !entry["after"].is_number_integer()) return std::nullopt;
    return CPlayerMove{entry["player"].get<std::string>(), entry["from"].get<std::string>(),
                       entry["to"].get<std::string>(), entry["after"].get<int>()};
}

std::optional<CPlayerStarts> startsOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    for (const char* key : {"player", "team"})
        if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    // Unlike a move's `after`, a negative count refuses the entry; 0 is kept.
    if (!entry.contains("started") || !entry["started"].is_number_integer() || entry["started"].get<int>() < 0)
        return std::nullopt;
    return CPlayerStarts{entry["player"].get<std::string>(), entry["team"].get<std::string>(),
                         entry["started"].get<int>()};
}

// The entries of the file's list `key` that `entryOf` reads; none from a damaged file.
template <typename TEntry>
std::vector<TEntry> decodeList(std::string_view text, const char* key,
                               std::optional<TEntry> (*entryOf)(const nlohmann::json&)) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond any type
        return {};
    }
    std::vector<TEntry> entries;
    if (!settings.is_object() || !settings.contains(key) || !settings[key].is_array()) return entries;
    // An unreadable entry costs just itself: the others are still returned, in the file's order.
    for (const nlohmann::json& entry : settings[key])
        if (const std::optional<TEntry> read = entryOf(entry)) entries.push_back(*read);
    return entries;
}

// A missing file becomes empty text, which is no valid JSON, so decodeList gives no entries for
// it.
std::string asPlayedText(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).asPlayed();
    return fileExists(path) ? readAll(path) : std::string();
}

}  // namespace

bool readAsPlayedOption(const std::string& dataFolder, const std::string& leagueName) {
    return readLeagueOption(CLeagueFiles(dataFolder, leagueName).asPlayed(), kKey);
}

void writeAsPlayedOption(CLeagueTransaction& tx, bool on) {
    const std::string path = tx.files().asPlayed();
    // Both lists are decoded and handed back because writeAsPlayed drops whatever it is not given.
    const std::string text = tx.exists(path) ? tx.image(path) : std::string();
    writeAsPlayed(tx, on, decodePlayerMoves(text), decodePlayerStarts(text));
}

std::vector<CPlayerMove> readPlayerMoves(const std::string& dataFolder, const std::string& leagueName) {
    return decodePlayerMoves(asPlayedText(dataFolder, leagueName));
}

std::vector<CPlayerMove> decodePlayerMoves(std::string_view text) { return decodeList(text, "moves", moveOf); }

std::vector<CPlayerStarts> readPlayerStarts(const std::string& dataFolder, const std::string& leagueName) {
    return decodePlayerStarts(asPlayedText(dataFolder, leagueName));
}

std::vector<CPlayerStarts> decodePlayerStarts(std::string_view text) { return decodeList(text, "starts", startsOf); }

void writeAsPlayed(CLeagueTransaction& tx, bool on, const std::vector<CPlayerMove>& moves,
                   const std::vector<CPlayerStarts>& starts) {
    // With nothing to list, the option alone is written, by the shared league-option code.
    if (moves.empty() && starts.empty()) return writeLeagueOption(tx, tx.files().asPlayed(), kKey, on);
    nlohmann::json settings = {{kKey, on}};
    if (!moves.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const CPlayerMove& move : moves)
            list.push_back({{"player", move.player}, {"from", move.from}, {"to", move.to}, {"after", move.after}});
        settings["moves"] = list;
    }
    // An empty list gets no key at all, which decodeList reads back as an empty list.
    if (!starts.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const CPlayerStarts& entry : starts)
            list.push_back({{"player", entry.player}, {"team", entry.team}, {"started", entry.started}});
        settings["starts"] = list;
    }
    // dump throws on a name that is not valid UTF-8; that happens before replace is called.
    tx.replace(tx.files().asPlayed(), settings.dump(2) + "\n");
}

}  // namespace brellion
