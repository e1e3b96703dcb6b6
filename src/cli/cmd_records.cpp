/*
 * Prints an archive's record book as a CLI subcommand. The callback opens the archive, builds a
 * CRecordsModel for the chosen season and throws when it is empty; otherwise the model becomes
 * nested JSON (sections, lists, entries) or its own text lines, one per row.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Archive.h"
#include "season/ArchiveRecords.h"
#include "season/ArchiveViews.h"

#include <memory>
#include <ostream>

// brellion-cli records: the archive's record book, single-game highs by
// season and over every season, and the career leaders.
namespace brellion::cli {

namespace {

struct CRecordsOptions {
    // Stays 0 when --season is absent; the option's check rejects 0 and negatives, so a typed
    // value cannot be mistaken for it.
    int season = 0;
};

// A career figure belongs to no single game, so it carries a game count and returns before the
// game fields are touched.
CJson entryJson(const CArchivedFigure& entry, bool career) {
    CJson json{{"name", entry.name}, {"value", entry.value}};
    if (career) {
        json["games"] = entry.games;
        return json;
    }
    json["game"] = entry.game.id;
    json["season"] = entry.game.season;
    json["date"] = archivedDateText(entry.game);
    json["home"] = entry.side == 1;
    // The two sides are indexed 0 and 1, with 1 at home: a home entry reads sides[0], a visitor's
    // reads sides[1].
    json["opponent"] = entry.game.sides[1 - entry.side].team;
    return json;
}

CJson recordsJson(const CRecordsModel& model) {
    CJson sections = CJson::array();
    for (const CRecordSection& section : model.sections) {
        CJson lists = CJson::array();
        for (const CRecordList& list : section.lists) {
            CJson entries = CJson::array();
            for (const CArchivedFigure& entry : list.entries) entries.push_back(entryJson(entry, list.career));
            lists.push_back(CJson{{"category", list.title}, {"entries", entries}});
        }
        sections.push_back(CJson{{"title", section.title}, {"lists", lists}});
    }
    return CJson{{"sections", sections}};
}

void runRecords(CCliContext& context, const CRecordsOptions& options) {
    const CArchive archive(context.files().archive());
    const CRecordsModel model(archive, options.season);
    if (model.empty()) throw CCliError("No archived league game in the league \"" + context.leagueName + "\".");
    if (context.json) return printJson(context, recordsJson(model));
    for (const std::string& line : model.lines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // Parsing fills the options after this lambda has returned, so the callback's shared_ptr keeps
    // them alive.
    auto options = std::make_shared<CRecordsOptions>();
    CLI::App* command = root.add_subcommand("records", "Single-game highs by season and overall, and career leaders");
    command->add_option("--season", options->season, "Only this archived season's highs")->check(CLI::PositiveNumber);
    command->callback([&context, options] { runRecords(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
