/*
 * Lists the league leaders of one category as text or JSON, or the categories themselves.
 * runLeaders translates the option words through lookup tables, builds a CLeadersModel for the
 * league, applies category and position to it and prints the model's lines. The request for the
 * category list is answered first and needs no league.
 */
#include "cli/cli_command.h"
#include "cli/leaders_options.h"

#include "document/KovDoc.h"
#include "reports/LeadersModel.h"
#include "document/report_commands.h"
#include "data/stat_format.h"

#include <map>
#include <memory>
#include <ostream>

// brellion-cli leaders: the League Leaders list as the dialog shows it.
namespace brellion::cli {

namespace {

// The words are kept as typed because leadersJson repeats them in its output; runLeaders
// translates them only when it sets up the model.
struct CLeadersOptions {
    std::string source = "simulated";
    std::string mode = "players";
    std::string category = "points per game";
    std::string position = "all";
    bool listCategories = false;
};

// The number is used as an index without a check, so callers must pass one below
// kLeaderCategoryCount.
CJson categoryJson(int number) { return CJson{{"number", number}, {"text", leaderCategoryTexts()[number]}}; }

void printCategories(const CCliContext& context) {
    if (!context.json) {
        const auto& texts = leaderCategoryTexts();
        std::ostream& out = *context.out;
        // The width of two lines the texts up: 5 is printed with a leading space, 12 without.
        for (int i = 0; i < kLeaderCategoryCount; ++i) out << formatText("%2d %s", i, texts[i].c_str()) << "\n";
        return;
    }
    CJson categories = CJson::array();
    for (int i = 0; i < kLeaderCategoryCount; ++i) categories.push_back(categoryJson(i));
    printJson(context, CJson{{"categories", categories}});
}

// Gives the list twice: "lines" as the text output prints it, "rows" split into fields. The
// category is read back from the model, so a category typed as text still appears with its number.
CJson leadersJson(const CCliContext& context, const CLeadersOptions& options, const CLeadersModel& model) {
    CJson rows = CJson::array();
    for (const CLeaderRow& row : model.rows())
        rows.push_back(CJson{{"rank", row.rank}, {"name", row.name}, {"team", row.team}, {"value", row.value}});
    return CJson{{"league", context.leagueName},
                 {"source", options.source},
                 {"mode", options.mode},
                 {"category", categoryJson(model.selectedCategory())},
                 {"position", options.position},
                 {"lines", model.lines()},
                 {"rows", rows}};
}

void runLeaders(CCliContext& context, const CLeadersOptions& options) {
    if (options.listCategories) return printCategories(context);
    // Resolved before the league is looked at, so the category text is dealt with even where no
    // league exists.
    const int category = categoryNumber(options.category);
    context.requireLeagueFile();
    CKovDoc doc;
    doc.dataFolder = context.dataFolder;
    doc.leagueName = context.leagueName;
    CLeadersSettings settings = leadersSettings(doc);
    // Source and mode go into the settings and must be set before the model is built from them.
    // Category and position are applied to the finished model.
    settings.initialSource = kSources.at(options.source);
    settings.initialMode = kModes.at(options.mode);
    CLeadersModel model(settings);
    model.selectCategory(category);
    // The at() lookups here and above count on the IsMember checks below: both use the same
    // tables, so a parsed word has an entry.
    model.clickPosition(kPositions.at(options.position));
    if (context.json) return printJson(context, leadersJson(context, options, model));
    for (const std::string& line : model.lines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CLeadersOptions>();
    CLI::App* command = root.add_subcommand("leaders", "League leaders in one category");
    command->add_option("--source", options->source, "Statistics: actual, simulated or playoff")
        ->check(CLI::IsMember(keysOf(kSources)));
    command->add_option("--mode", options->mode, "List: players, offense (team totals) or defense (opponents)")
        ->check(CLI::IsMember(keysOf(kModes)));
    // No check during parsing, unlike the options around it, because the value may be a number or
    // text; categoryNumber interprets it.
    command->add_option("--category", options->category, "Category number (0-30) or text");
    command->add_option("--position", options->position, "Position filter: all, PG, SG, SF, PF or C")
        ->check(CLI::IsMember(keysOf(kPositions)));
    command->add_flag("--categories", options->listCategories, "List the categories with their numbers");
    command->callback([&context, options] { runLeaders(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
