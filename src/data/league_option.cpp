/*
 * Keeps one boolean under a key in a JSON file. Decoding accepts only an object whose key holds a
 * real boolean, and reports everything else as the same CFileError. Setting an option runs the
 * caller's reader first, then its writer inside a transaction that ends with the commit.
 */
#include "data/league_option.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"

#include <nlohmann/json.hpp>

namespace brellion {

bool readLeagueOption(const std::string& path, const std::string& key) {
    if (!fileExists(path)) return false;
    return decodeLeagueOption(readAll(path), path, key);
}

bool decodeLeagueOption(std::string_view text, const std::string& path, const std::string& key) {
    const CFileError damaged(path + ": damaged " + key + " settings (expected {\"" + key + "\": true or false})");
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond any type
        throw damaged;
    }
    // The order matters: contains needs the object check, and operator[] would insert a missing
    // key.
    if (!settings.is_object() || !settings.contains(key) || !settings[key].is_boolean()) throw damaged;
    return settings[key].get<bool>();
}

void writeLeagueOption(CLeagueTransaction& tx, const std::string& path, const std::string& key, bool on) {
    const nlohmann::json settings = {{key, on}};
    tx.replace(path, settings.dump(2) + "\n");
}

void setLeagueOption(const std::string& dataFolder, const std::string& leagueName, CLeagueOptionReader read,
                     CLeagueOptionWriter write, bool on) {
    // The result is dropped; the call is made for its exception, which leaves before a transaction
    // is opened.
    read(dataFolder, leagueName);
    CLeagueTransaction tx(dataFolder, leagueName);
    write(tx, on);
    tx.commit();
}

}  // namespace brellion
